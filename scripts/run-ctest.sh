#!/usr/bin/env bash
# scripts/run-ctest.sh BUILD_FOLDER: runs every test of a build folder on every core (JOBS=N:
# N tests at a time).
# ctest's lines are padded to the longest test name (some hundreds of columns); they are
# shortened here to the terminal's width (80 when not a terminal): one line a test, the name
# cut at the end. A failure is shown whole, with its output. The exit status is ctest's.
set -euo pipefail
build=${1:?usage: run-ctest.sh BUILD_FOLDER}

width=80
terminal=0
if [ -t 1 ]; then
    terminal=1
    width=$(tput cols 2>/dev/null || echo 80)
fi
ctest --test-dir "$build" --output-on-failure -j "${JOBS:-$(nproc)}" 2>&1 | awk -v width="$width" \
    -v terminal="$terminal" '
    function cut(text) { return length(text) > width ? substr(text, 1, width - 1) "…" : text }
    # "  Start 12: Name" lines say nothing the result line does not.
    /^ *Start +[0-9]+: / { next }
    # "12/99 Test  #7: Name ......   Passed    0.01 sec"
    /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
        count = $1
        line = $0
        sub(/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: /, "", line)
        at = match(line, / [.][.]+/)
        name = substr(line, 1, at - 1)
        sub(/ +# GetParam\(\) = .*$/, "", name)  # the parameter as bytes, of no use here
        result = substr(line, at + RLENGTH)
        sub(/^ +/, "", result)
        gsub(/ +/, " ", result)
        passed = result ~ /^Passed/
        if (terminal && passed) {
            printf "\r\033[K%s", cut(count " " name)
            shown = 1
            next
        }
        if (shown) { printf "\r\033[K"; shown = 0 }
        print passed ? cut(count " " result "  " name) : count " " result "  " name
        next
    }
    {
        if (shown) { printf "\r\033[K"; shown = 0 }
        print
    }
    END { if (shown) printf "\r\033[K" }'
