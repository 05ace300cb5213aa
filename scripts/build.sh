#!/usr/bin/env bash
# Configures and builds the project into build/ (programs land in build/bin).
#   scripts/build.sh [TARGET...]   every target when none is named; `programs` is the three
#                                  programs and the Tocvert.ini beside them
# JOBS=N builds N files at a time (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
build_type=${BUILD_TYPE:-Release}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build -j "${JOBS:-$(nproc)}" "${targets[@]}"
