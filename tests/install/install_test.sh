#!/usr/bin/env bash
# Installs the build tree into a staging folder (DESTDIR, no root needed) and checks it.
#   install_test.sh layout|tocbatch BUILD SOURCE PREFIX SYSCONFDIR DOCDIR DESKTOP(0|1)
# layout: exactly the files of the install rules, in their places, each sound.
# tocbatch: the installed tocbatch finds the system-wide dictionaries through XDG_CONFIG_DIRS
# and converts the samples to the same bytes as the build tree's with --settings.
set -euo pipefail
mode=$1 build=$2 source=$3 prefix=$4 sysconfdir=$5 docdir=$6 desktop=$7

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/stage
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$stage cmake --install "$build" >/dev/null
root=$stage$prefix

check_layout() {
    local expected=(
        "$prefix/bin/tocbatch"
        "$prefix/share/man/man1/tocbatch.1.gz"
        "$prefix/share/man/ru/man1/tocbatch.1.gz"
        "$prefix/share/bash-completion/completions/tocbatch"
        "$prefix/share/mime/packages/org.tocvert.rla.xml"
        "$docdir/copyright"
        "$docdir/changelog.gz"
        "$sysconfdir/xdg/Tocvert/Tocvert.ini"
    )
    if [[ $prefix == /usr ]]; then
        expected+=("$prefix/share/doc-base/tocvert")
    fi
    if [[ $desktop == 1 ]]; then
        local program id
        for program in tocvert tocscan; do
            id=org.tocvert.${program^}
            expected+=(
                "$prefix/bin/$program"
                "$prefix/share/applications/$id.desktop"
                "$prefix/share/metainfo/$id.metainfo.xml"
                "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
                "$prefix/share/man/man1/$program.1.gz"
                "$prefix/share/man/ru/man1/$program.1.gz"
                "$docdir/$program.html"
            )
        done
        expected+=("$prefix/share/applications/mimeapps.list")
    fi
    local want got
    want=$(printf '%s\n' "${expected[@]}" | sort)
    got=$(cd "$stage" && find . -type f -o -type l | sed 's/^\.//' | sort)
    [[ $want == "$got" ]] || fail "installed files differ:"$'\n'"$(diff <(echo "$want") <(echo "$got"))"

    local bin
    for bin in "$stage$prefix"/bin/*; do
        [[ -x $bin ]] || fail "$bin is not executable"
    done
    cmp -s "$stage$sysconfdir/xdg/Tocvert/Tocvert.ini" "$source/samples/Tocvert.ini" ||
        fail "the system-wide dictionaries are not the samples' Tocvert.ini"
    # An English page of each program in man1, the Russian one in ru/man1.
    local page
    for page in "$root"/share/man/man1/*.gz "$root"/share/man/ru/man1/*.gz; do
        gzip -t "$page" || fail "$page is no gzip file"
        zcat "$page" | grep -q '^\.TH ' || fail "$page is no man page"
    done
    for page in "$root"/share/man/man1/*.gz; do
        zcat "$page" | grep -q '^\.SH NAME' || fail "$page is not the English page"
        zcat "$root/share/man/ru/man1/$(basename "$page")" | grep -q '^\.SH ИМЯ' ||
            fail "ru/man1/$(basename "$page") is not the Russian page"
    done
    bash -n "$root/share/bash-completion/completions/tocbatch" || fail "completion: syntax"

    # The package's copyright is our own; its changelog names the version tocbatch gives.
    head -1 "$stage$docdir/copyright" | grep -q '^Format: https://www.debian.org/' ||
        fail "copyright is not in the machine-readable form"
    local version
    version=$("$root/bin/tocbatch" --version | sed 's/^tocbatch //')
    zcat "$stage$docdir/changelog.gz" | head -1 | grep -qF "tocvert ($version) " ||
        fail "changelog does not start with version $version"

    # Our own MIME type, for *.rla in any letter case (a glob without case-sensitive).
    local mime=$root/share/mime/packages/org.tocvert.rla.xml
    grep -q '<mime-type type="application/x-tocvert-rla">' "$mime" || fail "$mime: no type"
    grep -q '<glob pattern="\*\.rla"/>' "$mime" || fail "$mime: no glob *.rla"
    ! grep -q 'case-sensitive="true"' "$mime" || fail "$mime: the glob must ignore letter case"

    [[ $desktop == 1 ]] || return 0
    # Each desktop entry starts an installed program and shows an installed icon; the
    # metainfo names the desktop entry; the program tells the desktop the same name.
    local entry id exec icon
    for entry in "$root"/share/applications/*.desktop; do
        id=$(basename "$entry" .desktop)
        exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
        icon=$(sed -n 's/^Icon=//p' "$entry")
        [[ -x $root/bin/$exec ]] || fail "$entry: Exec=$exec is not installed"
        [[ $icon == "$id" && -f $root/share/icons/hicolor/scalable/apps/$icon.svg ]] ||
            fail "$entry: Icon=$icon is not the installed icon"
        grep -q "<id>$id</id>" "$root/share/metainfo/$id.metainfo.xml" ||
            fail "$id: metainfo id differs"
        grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
            "$root/share/metainfo/$id.metainfo.xml" || fail "$id: metainfo launchable differs"
        grep -rqF "\"$id\"" "$source/src" || fail "$id: no program sets this desktop file name"
        # Offered for our documents only: never for every text file or every folder.
        [[ $(sed -n 's/^MimeType=//p' "$entry") == "application/x-tocvert-rla;" ]] ||
            fail "$entry: MimeType must be our own type alone"
    done
    # Of the two, Tocvert opens a document.
    local defaults=$root/share/applications/mimeapps.list
    defaults=$(sed -n '/^\[Default Applications\]/,/^\[/p' "$defaults")
    grep -qx 'application/x-tocvert-rla=org.tocvert.Tocvert.desktop;' <<<"$defaults" ||
        fail "mimeapps.list: Tocvert is not the default for our MIME type"
}

check_tocbatch() {
    mkdir -p "$work/installed" "$work/built" "$work/home"
    cp "$source"/samples/*.rla "$work/installed/"
    cp "$source"/samples/*.rla "$work/built/"
    local env=(env HOME="$work/home" XDG_CONFIG_HOME= XDG_CONFIG_DIRS="/nonexistent:$stage$sysconfdir/xdg")

    "${env[@]}" "$root/bin/tocbatch" --help >"$work/help" ||
        fail "installed tocbatch --help failed"
    # The help is wrapped at 80 columns: its words are compared, not its lines.
    tr '\n' ' ' <"$work/help" |
        grep -qF "Словари берутся из файла $stage$sysconfdir/xdg/Tocvert/Tocvert.ini" ||
        fail "--help does not name the system-wide file:"$'\n'"$(tail -3 "$work/help")"

    "${env[@]}" "$root/bin/tocbatch" convert "$work/installed" 2>"$work/installed.err" ||
        fail "installed tocbatch convert: $(cat "$work/installed.err")"
    ! grep -q "встроенные" "$work/installed.err" || fail "the built-in dictionaries were used"
    "${env[@]}" "$build/bin/tocbatch" convert --settings "$source/samples/Tocvert.ini" \
        "$work/built" 2>/dev/null || fail "build tree tocbatch convert failed"

    local file converted=0
    for file in "$work/built"/*; do
        cmp -s "$file" "$work/installed/$(basename "$file")" || fail "$(basename "$file") differs"
        cmp -s "$file" "$source/samples/$(basename "$file")" || converted=1
    done
    [[ $(ls "$work/built") == "$(ls "$work/installed")" ]] || fail "different files were written"
    [[ $converted == 1 ]] || fail "nothing was converted: the comparison proves nothing"
}

case $mode in
    layout) check_layout ;;
    tocbatch) check_tocbatch ;;
    *) fail "unknown mode $mode" ;;
esac
echo "install $mode: ok"
