#!/usr/bin/env bash
# Builds Tulvo and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install_deps.sh
# Index checks of the model's arrays are on in the test build. The Python
# module is built too: its pytest suite and the install test run under ctest.
cmake -S . -B build-test -G Ninja -DCMAKE_CXX_FLAGS=-DTULVO_CHECKED -DTULVO_PYTHON=ON \
  -DPython3_EXECUTABLE=/usr/bin/python3
cmake --build build-test -j2
ctest --test-dir build-test --output-on-failure -j2
