#!/usr/bin/env bash
# Runs the examples of README.md and compares what they print with the README's text.
#   readme_examples_test.sh SOURCE BIN
# An example is a code block (indented or fenced) right after a mark:
#   <!-- example -->          the block's lines "$ COMMAND" are run, one after the other, and
#                             each is followed by what it prints
#   <!-- example: COMMAND --> the block is what COMMAND prints
# A command runs with bash on a terminal of its own (script(1)), so that its standard output
# and error come in the order a user sees them.
# A line "..." in a block stands for any number of lines. Each example runs with bash in a
# fresh folder as it is after scripts/run-samples.sh: samples/ (a copy), out/ (the converted
# samples), build/bin (the programs of BIN) and scripts/run-samples.sh. Every example that
# differs is shown: its command, the README's text and what the command printed.
set -euo pipefail
command -v script >/dev/null || { echo "FAIL: script(1) (util-linux) is missing" >&2; exit 1; }
source=$(realpath "$1") bin=$(realpath "$2")
readme=$source/README.md

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prepared=$work/prepared
mkdir -p "$prepared/build" "$prepared/scripts" "$work/home"
cp -r "$source/samples" "$prepared/"
cp "$source/scripts/run-samples.sh" "$prepared/scripts/"
ln -s "$bin" "$prepared/build/bin"
export HOME=$work/home LANG=C.UTF-8 LC_ALL=C.UTF-8
unset XDG_CONFIG_HOME XDG_CONFIG_DIRS
(cd "$prepared" && scripts/run-samples.sh --no-build >/dev/null 2>&1) ||
    { echo "FAIL: scripts/run-samples.sh --no-build failed" >&2; exit 1; }

# The examples, split by awk into files: NUMBER.mark (the mark's command, empty for
# "$ " blocks), NUMBER.text (the block), NUMBER.line (the mark's line in README.md); and in
# "unmarked" the lines of commands "$ ..." shown in a block without a mark, which no test runs.
awk -v dir="$work" '
    function finish() {
        if (open) close(dir "/" n ".text")
        open = 0
    }
    /^<!-- example(: .*)? -->$/ {
        finish()
        n = sprintf("%03d", NR)
        mark = $0
        sub(/^<!-- example:? ?/, "", mark)
        sub(/ ?-->$/, "", mark)
        printf "%s", mark > (dir "/" n ".mark"); close(dir "/" n ".mark")
        print NR > (dir "/" n ".line"); close(dir "/" n ".line")
        printf "" > (dir "/" n ".text")
        state = "before"
        next
    }
    state == "before" && /^$/ { next }
    state == "before" && /^```/ { state = "fenced"; open = 1; next }
    state == "before" && /^    / { state = "indented"; open = 1 }
    state == "before" { state = ""; next }
    state == "fenced" && /^```/ { finish(); state = ""; next }
    state == "fenced" { print > (dir "/" n ".text"); next }
    state == "indented" && (/^    / || /^$/) {
        line = $0
        sub(/^    /, "", line)
        print line > (dir "/" n ".text")
        next
    }
    state == "indented" { finish(); state = "" }
    state == "" && /^```/ { fence = !fence; next }
    state == "" && ((fence && /^\$ /) || (!fence && /^    \$ /)) { print NR > (dir "/unmarked") }
    END { finish() }' "$readme"

# Whether the actual lines match the expected ones, where "..." takes any number of lines.
matches() {
    awk '
        FNR == NR { want[++w] = $0; next }
        { got[++g] = $0 }
        function match_from(i, j,    k) {
            if (i > w) return j > g
            if (want[i] == "...") {
                for (k = j; k <= g + 1; k++) if (match_from(i + 1, k)) return 1
                return 0
            }
            return j <= g && want[i] == got[j] && match_from(i + 1, j + 1)
        }
        END { exit match_from(1, 1) ? 0 : 1 }' "$1" "$2"
}

# Runs a command in the example's folder as on a terminal; its lines without the terminal's CR.
run() {
    (cd "$work/run" && SHELL=/bin/bash script -qec "$1" /dev/null </dev/null) | tr -d '\r' || true
}

# Drops the trailing empty lines of a file (a block ends where the text goes on).
trim() { sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' "$1"; }

failed=0 count=0
for text in "$work"/*.text; do
    n=$(basename "$text" .text)
    line=$(cat "$work/$n.line")
    mark=$(cat "$work/$n.mark")
    trim "$text" >"$work/want"
    rm -rf "$work/run" && cp -a "$prepared" "$work/run"
    if [[ -n $mark ]]; then
        commands=("$mark")
        run "$mark" >"$work/got"
    else
        mapfile -t commands < <(sed -n 's/^\$ //p' "$work/want")
        : >"$work/got"
        for command in "${commands[@]}"; do
            printf '$ %s\n' "$command" >>"$work/got"
            run "$command" >>"$work/got"
        done
    fi
    count=$((count + 1))
    if [[ ${#commands[@]} == 0 ]]; then
        echo "FAIL: README.md:$line: the example names no command" >&2
        failed=1
        continue
    fi
    trim "$work/got" >"$work/got.trimmed"
    if ! matches "$work/want" "$work/got.trimmed"; then
        failed=1
        {
            echo "FAIL: README.md:$line: the example differs"
            printf 'command: %s\n' "${commands[@]}"
            echo "--- README.md"
            cat "$work/want"
            echo "--- printed"
            cat "$work/got.trimmed"
            echo "---"
            if ! grep -qx '[.][.][.]' "$work/want"; then
                diff -u --label README.md --label printed "$work/want" "$work/got.trimmed" || true
            fi
        } >&2
    fi
done
if [[ -s $work/unmarked ]]; then
    failed=1
    echo "FAIL: README.md: commands shown without the mark <!-- example --> in front of their" \
        "block, lines: $(tr '\n' ' ' <"$work/unmarked")" >&2
fi
[[ $count -gt 0 ]] || { echo "FAIL: no example found in README.md" >&2; exit 1; }
[[ $failed == 0 ]] || exit 1
echo "README examples: $count, all as shown"
