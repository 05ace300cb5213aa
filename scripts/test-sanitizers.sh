#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan and
# runs every test there (the random-document test of the engine among them). JOBS=N: N build
# jobs and N tests at a time (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOC_SANITIZE=ON -DTOC_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j "${JOBS:-$(nproc)}"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
scripts/run-ctest.sh build-asan
