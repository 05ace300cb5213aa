#!/usr/bin/env bash
# Installs every Debian package the project needs. Quiet and quick when all is there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    libcli11-dev nlohmann-json3-dev libjemalloc-dev
    qt6-base-dev qt6-translations-l10n libqt6svg6 libx11-dev fonts-liberation
    ccache  # rebuilds and other checkouts reuse compiled objects
    dpkg-dev file  # scripts/package.sh: cpack -G DEB with dpkg-shlibdeps
    clang-19 libclang-rt-19-dev llvm-19  # scripts/fuzz.sh: libFuzzer, the sanitizers, symbols
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "setup: missing packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
fi
echo "setup: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
