#!/usr/bin/env bash
# Fuzzes the input reader and run driver for a bounded time (seconds, default 120).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-120}"
bash scripts/install_deps.sh --fuzz
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTULVO_FUZZ=ON -DTULVO_TESTS=OFF -DTULVO_SANITIZE=ON
cmake --build build-fuzz -j2 --target tulvo_input_fuzzer
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp fuzz/corpus/* "$work/" 2>/dev/null || true
cp examples/*.dat "$work/" 2>/dev/null || true
./build-fuzz/fuzz/tulvo_input_fuzzer "$work" -max_total_time="$seconds" -max_len=8192 -timeout=20 -rss_limit_mb=4096 \
  -print_final_stats=1
