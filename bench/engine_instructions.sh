#!/usr/bin/env bash
# Instructions the engine spends per megabyte of body text at growing sizes, counted by
# callgrind: a flat column means no pass grows faster than the document. The rows "+ext" are
# the extended recognition (--extended), which should cost at most 5% more.
#   bench/engine_instructions.sh [SIZES (1 4 16)]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-rel
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target run_engine_once >/dev/null
out=$(mktemp)
trap 'rm -f "$out"' EXIT
printf '%8s %8s %18s %14s\n' MB variant instructions 'per MB'
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1 4 16)
for mb in ${sizes[*]}; do  # "1 4 16" as one word or as three
    for variant in convert convert+ext scan scan+ext; do
        valgrind --tool=callgrind --callgrind-out-file="$out" \
            --toggle-collect='toc::TocRecognizer::Run*' \
            "$build/bin/run_engine_once" "$mb" "${variant%+ext}" \
            "$([[ $variant == *+ext ]] && echo extended)" >/dev/null 2>&1
        total=$(grep -E '^(summary|totals):' "$out" | head -1 | awk '{print $2}')
        printf '%8s %8s %18s %14.0f\n' "$mb" "$variant" "$total" "$(awk -v t="$total" -v m="$mb" 'BEGIN { print t / m }')"
    done
done
