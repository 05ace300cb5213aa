#!/usr/bin/env bash
# Memory of Tocvert with a large document open, as multiples of the file: the peak during
# the open (VmHWM) and the resting figure once the window has gone idle (VmRSS), for each
# size of the generated document, and an empty window for comparison; then what a save of
# the open document adds at its peak (bench/save_memory.cpp). Runs the real program
# offscreen; each figure is the best and the median of RUNS runs, and a document's own cost
# the medians above the empty window's.
#   bench/tocvert_memory.sh [RUNS (3)] [MEGABYTES... (1 5 10)]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
shift || true
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(1 5 10)
build=${TOC_BENCH_BUILD:-build-rel}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target tocvert make_bench_document save_memory \
    >/dev/null

work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
# The program keeps its settings in the temporary folder, not the user's.
export HOME="$work" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen

status_kb() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Waits until the program has used no processor time for a whole second.
wait_idle() {
    local before after
    after=$(cpu_ticks "$1")
    while :; do
        sleep 1
        before=$after
        after=$(cpu_ticks "$1")
        [ "$before" = "$after" ] && return
    done
}
# "peak resting" in kilobytes of one run of Tocvert on the arguments.
measure() {
    "$build/bin/tocvert" "$@" >/dev/null 2>&1 &
    pid=$!
    wait_idle "$pid"
    echo "$(status_kb "$pid" VmHWM) $(status_kb "$pid" VmRSS)"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}
# "best median" of the numbers on standard input.
best_median() { sort -n | awk '{ v[NR] = $1 } END { print v[1], v[int((NR + 1) / 2)] }'; }
# Megabytes (10^6 bytes) and the multiple of the file for a figure in kilobytes.
figure() {
    awk -v k="$1" -v s="$2" 'BEGIN {
        printf "%6.1f MB", k * 1024 / 1e6
        if (s) printf " %5.2fx", k * 1024 / s
    }'
}

report() {
    local label=$1 size=$2; shift 2
    local peaks=() rests=() run
    for ((run = 0; run < runs; ++run)); do
        read -r peak rest < <(measure "$@")
        peaks+=("$peak")
        rests+=("$rest")
    done
    read -r peak_best peak_median < <(printf '%s\n' "${peaks[@]}" | best_median)
    read -r rest_best rest_median < <(printf '%s\n' "${rests[@]}" | best_median)
    printf '%-14s %8.2f MB | peak best %s median %s | resting best %s median %s\n' "$label" \
        "$(awk -v s="$size" 'BEGIN { print s / 1e6 }')" \
        "$(figure "$peak_best" "$size")" "$(figure "$peak_median" "$size")" \
        "$(figure "$rest_best" "$size")" "$(figure "$rest_median" "$size")"
    if [ "$size" = 0 ]; then
        empty_peak=$peak_median empty_rest=$rest_median
        return
    fi
    # The document's own cost: the medians above those of the empty window.
    printf '%-14s %8s    | peak median %s                 | resting median %s\n' \
        "  its own cost" "" "$(figure "$((peak_median - empty_peak))" "$size")" \
        "$(figure "$((rest_median - empty_rest))" "$size")"
}

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
report "empty window" 0
# The save's peak above the resting figure before it, each run on a fresh copy of the
# document (a saved one is converted already).
report_save() {
    local doc=$1 size=$2 adds=() run copy resting peak
    for ((run = 0; run < runs; ++run)); do
        copy="$work/save$run.rla"
        cp "$doc" "$copy"
        read -r resting peak < <("$build/bin/save_memory" "$copy" 2>/dev/null)
        adds+=("$((peak - resting))")
        rm -f "$copy" "$work/save$run.bak"
    done
    read -r add_best add_median < <(printf '%s\n' "${adds[@]}" | best_median)
    printf '%-14s %8s    | save adds at its peak: best %s median %s\n' "  its save" "" \
        "$(figure "$add_best" "$size")" "$(figure "$add_median" "$size")"
}

for megabytes in "${sizes[@]}"; do
    doc="$work/doc$megabytes.rla"
    "$build/bin/make_bench_document" "$doc" laws "$megabytes"
    report "${megabytes} MB document" "$(stat -c %s "$doc")" "$doc"
    report_save "$doc" "$(stat -c %s "$doc")"
done
