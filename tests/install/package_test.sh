#!/usr/bin/env bash
# The Debian package as an administrator and a user meet it (needs root; changes the system
# while it runs, and purges the package at the end):
#   tests/install/package_test.sh build-package/tocvert_VERSION_ARCH.deb
# lintian finds nothing to say; the package installs; tocbatch gives the package's version and
# reads the system-wide dictionaries, not a file beside /usr/bin; `man` answers in English and
# in Russian; our MIME type is known and opens in Tocvert; removal keeps the administrator's
# dictionaries and a purge leaves nothing behind. Installs what it needs when missing (lintian,
# gio, and update-desktop-database, which lists the programs for each MIME type, as a desktop has).
set -euo pipefail
deb=$(realpath "$1")
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ $(id -u) == 0 ]] || fail "run as root"
"$(dirname "$0")"/../../scripts/setup.sh --package-test
! dpkg -s tocvert >/dev/null 2>&1 || fail "tocvert is installed already: purge it first"

work=$(mktemp -d)
trap 'dpkg -P tocvert >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

lintian --tag-display-limit 0 --display-info "$deb" 2>/dev/null | grep -E '^[EWI]: ' >"$work/lintian" || true
[[ ! -s $work/lintian ]] || fail "lintian:"$'\n'"$(cat "$work/lintian")"

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null 2>&1 ||
    fail "the package does not install"
version=$(dpkg-query -W -f='${Version}' tocvert)
[[ $(tocbatch --version) == "tocbatch $version" ]] || fail "tocbatch --version is not $version"

mkdir -p "$work/home"
env -i PATH=/usr/bin:/bin HOME="$work/home" tocbatch --help | tr '\n' ' ' >"$work/help"
grep -qF "Словари берутся из файла /etc/xdg/Tocvert/Tocvert.ini" "$work/help" ||
    fail "the installed tocbatch does not read /etc/xdg/Tocvert/Tocvert.ini"
! grep -qF "/usr/bin/Tocvert.ini" "$work/help" || fail "tocbatch looks beside /usr/bin"

if command -v man >/dev/null; then
    [[ $(man -L C -w tocbatch) == /usr/share/man/man1/tocbatch.1.gz ]] ||
        fail "man tocbatch: no English page"
    [[ $(man -L ru -w tocbatch) == /usr/share/man/ru/man1/tocbatch.1.gz ]] ||
        fail "man tocbatch: no Russian page"
fi
if [[ -d /usr/share/mime/application ]]; then
    [[ -f /usr/share/mime/application/x-tocvert-rla.xml ]] || fail "the MIME type is not known"
fi
# A double click on a document starts Tocvert; Tocscan is offered beside it.
env -i PATH=/usr/bin:/bin HOME="$work/home" gio mime application/x-tocvert-rla >"$work/gio" ||
    fail "gio mime application/x-tocvert-rla failed"
head -1 "$work/gio" | grep -q ': org\.tocvert\.Tocvert\.desktop$' ||
    fail "Tocvert does not open our documents:"$'\n'"$(cat "$work/gio")"
grep -q 'org\.tocvert\.Tocscan\.desktop' "$work/gio" ||
    fail "Tocscan is not offered for our documents:"$'\n'"$(cat "$work/gio")"

dpkg -L tocvert | while read -r path; do [[ -d $path ]] || echo "$path"; done >"$work/files"
dpkg -r tocvert >/dev/null
[[ -f /etc/xdg/Tocvert/Tocvert.ini ]] || fail "removal took the administrator's dictionaries"
dpkg -P tocvert >/dev/null
while read -r path; do
    [[ ! -e $path ]] || fail "the purge left $path"
done <"$work/files"
[[ ! -e /etc/xdg/Tocvert ]] || fail "the purge left /etc/xdg/Tocvert"
echo "package: ok"
