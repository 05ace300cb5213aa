#!/usr/bin/env bash
# Peak memory of tocbatch on pathological input, as a multiple of the input's size:
# convert and scan of a document of 10 MB of empty lines (LF alone), and the reading of a
# settings archive of 10 million tiny document kinds (half of them "A", half empty). A line
# costs at least one string of the engine's copy (32 bytes), so convert and scan stand near
# 33 times their document; the archive reader keeps each short title once.
#   bench/memory_bench.sh [MEGABYTES (10)] [KINDS (10000000)]
set -euo pipefail
cd "$(dirname "$0")/.."
megabytes=${1:-10}
kinds=${2:-10000000}
build=${TOC_BENCH_BUILD:-build-rel}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target tocbatch >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
doc="$work/empty_lines.rla"
{
    printf '$18  Текст документа\r\n' | iconv -f UTF-8 -t CP866
    head -c $((megabytes * 1000000)) /dev/zero | tr '\0' '\n'
} >"$doc"
archive="$work/Tocvert.ini"
le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))\\x$(printf %02x $(($1 >> 16 & 255)))\\x$(printf %02x $(($1 >> 24 & 255)))"; }
{
    le32 0; le32 1; le32 0; printf '\0'  # the options, an empty folder
    le32 0                               # no upper-case words
    le32 "$kinds"
    head -c $((kinds / 2 * 2)) < <(yes $'\x01A' | tr -d '\n')
    head -c $((kinds - kinds / 2)) /dev/zero
} >"$archive"
: >"$work/empty.rla"

# Peak resident memory in kilobytes of the command.
peak_kb() { /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -n 1; }
report() {
    local label=$1 size=$2 kb=$3
    awk -v l="$label" -v s="$size" -v k="$kb" \
        'BEGIN { printf "%-40s %10.1f MB %10.1f MB %6.1fx\n", l, s / 1e6, k * 1024 / 1e6, k * 1024 / s }'
}
printf '%-40s %13s %13s %7s\n' case input peak ratio
doc_size=$(stat -c %s "$doc")
report "convert --stdout, empty lines" "$doc_size" "$(peak_kb "$build/bin/tocbatch" convert --stdout "$doc")"
report "scan, empty lines" "$doc_size" "$(peak_kb "$build/bin/tocbatch" scan "$doc")"
report "scan --settings, tiny kinds" "$(stat -c %s "$archive")" \
    "$(peak_kb "$build/bin/tocbatch" scan --settings "$archive" "$work/empty.rla")"
