#!/usr/bin/env bash
# scripts/fuzz.sh [SECONDS]: builds the fuzz targets with clang into build-fuzz (the libraries
# and the targets only), replays every seed and regression input through each target, then
# fuzzes each target for SECONDS (default 300; 0 only replays). New inputs go to
# build-fuzz/corpus/TARGET, an input that breaks a target to build-fuzz/crashes/. Each replay
# and each fuzzing run ends in one line "fuzz: TARGET: replay passed|FAILED ..." or
# "fuzz: TARGET: fuzzing passed|FAILED ..." on standard error (CI counts them). JOBS (default:
# the number of cores) bounds the build's jobs and the targets fuzzed at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
parallel=${JOBS:-$(nproc)}
targets=(document_round_trip_fuzzer conversion_fuzzer settings_archive_fuzzer
         scan_numbering_fuzzer panel_commands_fuzzer)

scripts/setup.sh --fuzz
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-19 -DTOC_FUZZ=ON -DTOC_BUILD_TESTS=OFF -DTOC_BUILD_BENCH=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON >/dev/null
cmake --build build-fuzz -j "$parallel" --target "${targets[@]}"

# The targets write their files (a document, a settings archive) under the temporary folder.
export TMPDIR=$PWD/build-fuzz/tmp
rm -rf "$TMPDIR" && mkdir -p "$TMPDIR"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Every input of every target: a document is a fine settings archive to reject, and so on.
mapfile -d '' inputs < <(find fuzz/corpus fuzz/regressions -type f -print0 | sort -z)
mkdir -p build-fuzz/crashes
replay_failed=0
for target in "${targets[@]}"; do
    if build-fuzz/bin/"$target" -runs=1 "${inputs[@]}" >build-fuzz/"$target".replay.log 2>&1
    then
        echo "fuzz: $target: replay passed (${#inputs[@]} inputs)" >&2
    else
        tail -n 40 build-fuzz/"$target".replay.log >&2
        echo "fuzz: $target: replay FAILED (log: build-fuzz/$target.replay.log)" >&2
        replay_failed=1
    fi
done
[ "$replay_failed" = 0 ] || exit 1
[ "$seconds" -gt 0 ] || exit 0

# One target for the given time; its log is shown when it finds something.
fuzz_one() {
    local target=$1 seeds=() folder
    for folder in fuzz/corpus/"$target" fuzz/regressions/"$target"; do
        [ -d "$folder" ] && seeds+=("$folder")
    done
    mkdir -p build-fuzz/corpus/"$target"
    if ! build-fuzz/bin/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=16384 -print_final_stats=1 -artifact_prefix=build-fuzz/crashes/"$target"- \
        build-fuzz/corpus/"$target" "${seeds[@]}" >build-fuzz/"$target".log 2>&1; then
        tail -n 60 build-fuzz/"$target".log >&2
        echo "fuzz: $target: fuzzing FAILED (log: build-fuzz/$target.log)" >&2
        return 1
    fi
    local runs
    runs=$(grep -oP '^stat::number_of_executed_units:\s*\K\d+' build-fuzz/"$target".log || true)
    echo "fuzz: $target: fuzzing passed (${seconds} s, $runs runs)" >&2
}

# As many targets at a time as JOBS; each leaves its status in a file.
for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
    rm -f build-fuzz/"$target".status
    { if fuzz_one "$target"; then echo 0; else echo 1; fi >build-fuzz/"$target".status; } &
done
wait
failed=0
for target in "${targets[@]}"; do
    [ "$(cat build-fuzz/"$target".status)" = 0 ] || failed=1
done
exit "$failed"
