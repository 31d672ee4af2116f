#!/usr/bin/env bash
# Fuzzes the input reader and run driver for a bounded time (seconds, default 120).
# The whole engine is built with the fuzzer's coverage counters and the
# checked-index build; the seeds are the example decks, the decks in
# fuzz/corpus (among them the decks the tests run) and the dictionary holds the
# keywords of the input data file. Inputs that crash, hang or break a run's
# promises are kept in build-fuzz/findings; each one belongs in
# tests/fixtures/fuzz with a regression test.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-120}"
bash scripts/install_deps.sh --fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTULVO_FUZZ=ON -DTULVO_TESTS=OFF -DTULVO_SANITIZE=ON "${launcher[@]}"
cmake --build build-fuzz -j2 --target tulvo_input_fuzzer
work="$(mktemp -d)"
# The target makes its run directory under TMPDIR: a folder of its own, removed with the corpus copy.
run_tmp="$(mktemp -d)"
trap 'rm -rf "$work" "$run_tmp"' EXIT
cp fuzz/corpus/* "$work/"
cp examples/*.dat "$work/"
mkdir -p build-fuzz/findings
TMPDIR="$run_tmp" ./build-fuzz/fuzz/tulvo_input_fuzzer "$work" -dict=fuzz/tulvo.dict -max_total_time="$seconds" -max_len=8192 \
  -timeout=20 -rss_limit_mb=4096 -artifact_prefix=build-fuzz/findings/ -print_final_stats=1
