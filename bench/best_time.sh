# Sourced by the benchmark scripts: best_seconds RUNS COMMAND... prints the best wall-clock
# time of RUNS runs of the command, in seconds, its output discarded.
best_seconds() {
    local runs=$1
    shift
    local best=""
    for _ in $(seq "$runs"); do
        local start end took
        start=$(date +%s.%N)
        "$@" >/dev/null 2>&1 || true
        end=$(date +%s.%N)
        took=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
        if [ -z "$best" ] || awk -v a="$took" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$took; fi
    done
    echo "$best"
}
