#!/usr/bin/env bash
# Builds the Debian package of the three programs: a Release build for the prefix /usr (so
# that the system-wide dictionaries go to /etc/xdg/Tocvert) in build-package/, with the
# distribution's hardening flags, then cpack. The build's log is shown only when it fails.
# Prints the path of the .deb, relative to the source folder.
#   TOC_MAINTAINER="Name <address>" names the maintainer (default: git's user.name and
#   user.email). JOBS=N builds N files at a time (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --package

maintainer=${TOC_MAINTAINER:-}
if [ -z "$maintainer" ] && git config user.email >/dev/null; then
    maintainer="$(git config user.name) <$(git config user.email)>"
fi
if [ -z "$maintainer" ]; then
    echo "package: name the maintainer: TOC_MAINTAINER='Name <address>' $0" >&2
    exit 1
fi

# What debian/rules would build with: every hardening flag (bind now, fortify, ...).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

build=build-package
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
        -DTOC_BUILD_TESTS=OFF -DTOC_BUILD_BENCH=OFF -DTOC_PACKAGE_MAINTAINER="$maintainer" \
        -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" &&
        cmake --build "$build" -j"${JOBS:-$(nproc)}" &&
        (cd "$build" && rm -f ./*.deb && cpack -G DEB); } >"$log" 2>&1; then
    cat "$log" >&2
    echo "package: the build or cpack failed" >&2
    exit 1
fi
ls -1 "$build"/*.deb
