#!/usr/bin/env bash
# Installs the Debian packages a task needs, saying which before it installs them. Quiet and
# quick when all is there.
#   scripts/setup.sh              building the programs and running the tests
#   scripts/setup.sh --fuzz       that and the fuzzing toolchain (clang 19, about 330 MB)
#   scripts/setup.sh --package    that and building the Debian package (scripts/package.sh)
#   scripts/setup.sh --package-test   only what tests/install/package_test.sh needs
set -euo pipefail

build=(
    build-essential cmake ninja-build pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    libcli11-dev nlohmann-json3-dev libjemalloc-dev
    qt6-base-dev qt6-translations-l10n libqt6svg6 libx11-dev fonts-liberation
    ccache  # rebuilds and other checkouts reuse compiled objects
    # the editor's test with a screen reader's view: an X server, a session bus and the
    # accessibility bus (it is skipped where they are missing)
    xvfb xauth dbus-daemon at-spi2-core
)
fuzz=(clang-19 libclang-rt-19-dev llvm-19)  # libFuzzer, the sanitizers, symbols
package=(dpkg-dev file lintian)  # cpack -G DEB with dpkg-shlibdeps; lintian checks the result
# lintian; gio, and the desktop's list of the programs for a MIME type that it reads
package_test=(lintian libglib2.0-bin desktop-file-utils)

packages=()
case ${1:-} in
    "") packages=("${build[@]}") ;;
    --fuzz) packages=("${build[@]}" "${fuzz[@]}") ;;
    --package) packages=("${build[@]}" "${package[@]}") ;;
    --package-test) packages=("${package_test[@]}") ;;
    *) echo "setup: неизвестный параметр $1; есть --fuzz, --package и --package-test" >&2
       exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "setup: не хватает пакетов: ${missing[*]}" >&2
    echo "setup: установите их от имени root: sudo scripts/setup.sh${1:+ $1}" >&2
    exit 1
fi
echo "установка пакетов: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
