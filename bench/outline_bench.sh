#!/usr/bin/env bash
# tocbatch outline and the numbering check over a whole archive, against tocbatch scan on
# the same files, warm cache, every core. Two archives of generated documents: one converted
# to the new form (the outline and the check read the blocks), and one without any table
# of contents (the engine runs on every document, for scan as for the check).
#   bench/outline_bench.sh [FILES (20000)] [BYTES per document (16384)]
# BUILD=folder picks the build (default build-rel).
set -euo pipefail
cd "$(dirname "$0")/.."
files=${1:-20000}
bytes=${2:-16384}
build=${BUILD:-build-rel}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target tocbatch make_corpus >/dev/null
tocbatch="$build/bin/tocbatch"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. bench/best_time.sh
seconds() { best_seconds 3 "$@"; }  # best of three runs, in seconds

"$build/bin/make_corpus" "$work/none" "$files" "$bytes" 1 none
find "$work/none" -name '*.rla' | sort >"$work/none.list"
"$tocbatch" convert --settings samples/Tocvert.ini --output "$work/converted" "$work/none" \
    >/dev/null 2>&1 || true
find "$work/converted" -name '*.rla' | sort >"$work/converted.list"

printf '%-26s %-34s %8s %8s\n' archive command seconds 'x scan'
for archive in converted none; do
    list="$work/$archive.list"
    scan_s=$(seconds "$tocbatch" scan --settings samples/Tocvert.ini --files-from "$list")
    printf '%-26s %-34s %8.2f %8.2f\n' "$archive ($(wc -l <"$list") files)" "scan" "$scan_s" 1
    commands=("outline" "outline --json" "outline --check-numbering" "scan --check-numbering")
    [ "$archive" = none ] && commands+=("outline --recognize")
    for command in "${commands[@]}"; do
        # shellcheck disable=SC2086
        took=$(seconds "$tocbatch" $command --settings samples/Tocvert.ini --files-from "$list")
        ratio=$(awk -v a="$took" -v b="$scan_s" 'BEGIN { print a / b }')
        printf '%-26s %-34s %8.2f %8.2f\n' "" "$command" "$took" "$ratio"
    done
done
