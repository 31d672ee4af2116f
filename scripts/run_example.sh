#!/usr/bin/env bash
# Builds Tulvo and runs the example analysis given (default: the steel pipe
# pile in soft clay); prints the outcome and the paths of the files written.
set -euo pipefail
cd "$(dirname "$0")/.."
example="${1:-examples/pipe_pile_soft_clay_us.dat}"
bash scripts/install_deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j2 --target tulvo_cli tulvo
exec ./build/tulvo --output-dir "build/example_run" "$example"
