#!/usr/bin/env bash
# Whole-archive scan speed: tocbatch scan on every core, warm cache, against cat over the
# same files, for a corpus in which every document has old-form TOC blocks and for one in
# which no document has a TOC (the engine runs on each). Prints both side by side.
#   bench/scan_bench.sh [FILES (20000)] [BYTES per document (16384)]
set -euo pipefail
cd "$(dirname "$0")/.."
files=${1:-20000}
bytes=${2:-16384}
build=build-rel
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target tocbatch make_corpus >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. bench/best_time.sh
seconds() { best_seconds 3 "$@"; }  # best of three runs, in seconds

printf '%-28s %10s %10s %10s %10s %10s\n' corpus files MB 'cat s' 'scan s' 'scan/cat'
for mode in old none; do
    dir="$work/$mode"
    "$build/bin/make_corpus" "$dir" "$files" "$bytes" 1 "$mode"
    list="$work/$mode.list"
    find "$dir" -name '*.rla' | sort >"$list"
    megabytes=$(du -sm "$dir" | cut -f1)
    cat_s=$(seconds xargs -a "$list" cat)
    scan_s=$(seconds "$build/bin/tocbatch" scan --files-from "$list")
    ratio=$(awk -v a="$scan_s" -v b="$cat_s" 'BEGIN { print a / b }')
    rate=$(awk -v a="$megabytes" -v b="$scan_s" 'BEGIN { print a / b }')
    label="every document old-form"
    [ "$mode" = none ] && label="no document with a TOC"
    printf '%-28s %10d %10d %10.2f %10.2f %10.2f   (%.0f MB/s)\n' "$label" "$files" "$megabytes" \
        "$cat_s" "$scan_s" "$ratio" "$rate"
done
