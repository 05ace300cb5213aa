#!/usr/bin/env bash
# Builds the Debian package of the three programs: a Release build for the prefix /usr (so
# that the system-wide dictionaries go to /etc/xdg/Tocvert) in build-package/, then cpack.
# Prints the path of the .deb.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DTOC_BUILD_TESTS=OFF -DTOC_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"${JOBS:-2}"
(cd "$build" && cpack -G DEB >/dev/null) || { echo "package: cpack failed" >&2; exit 1; }
ls -1 "$PWD/$build"/*.deb
