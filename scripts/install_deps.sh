#!/usr/bin/env bash
# Installs, from Debian's packages, what building and testing Tulvo needs,
# when it is not on the machine already. Safe to run again.
set -euo pipefail
need=()
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
command -v g++ >/dev/null || need+=(g++)
[ -f /usr/lib/x86_64-linux-gnu/libgtest.a ] || need+=(libgtest-dev libgmock-dev)
[ -f /usr/lib/x86_64-linux-gnu/libbenchmark.so ] || need+=(libbenchmark-dev)
# The HTML page inlines Chart.js; its browser test opens it in headless Chromium.
[ -f /usr/share/javascript/chart.js/chart.min.js ] || need+=(libjs-chart.js)
command -v chromium >/dev/null || need+=(chromium)
command -v pkg-config >/dev/null || need+=(pkg-config)
# The Python package and its tests, with Debian's own Python (/usr/bin/python3).
[ -f /usr/lib/cmake/pybind11/pybind11Config.cmake ] || need+=(pybind11-dev)
for pkg in python3-dev python3-pybind11 python3-numpy python3-pandas python3-pytest python3-distributed python3-tqdm \
           python3-matplotlib python3-setuptools python3-wheel python3-pip; do
  dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
if [ "${1:-}" = "--fuzz" ]; then
  command -v clang++ >/dev/null || need+=(clang)
  ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 || need+=(libclang-rt-dev)
fi
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}"
fi
