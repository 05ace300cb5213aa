#!/usr/bin/env bash
# The cost of tocbatch convert beside cat, warm cache, best of RUNS wall-clock runs:
#  1. convert --stdout of one generated document of MB megabytes on one core;
#  2. convert --output over an archive of FILES generated documents of 50 KB on every core;
#  3. peak memory (maximum resident set) against the file size: the same document, one of
#     20 MB of empty lines, and scan --json of one made of nothing but old-form TOC blocks.
#   bench/convert_bench.sh [MB (16)] [FILES (2000)] [RUNS (5)]
# BUILD names the build folder (default build-rel, configured here as Release).
set -euo pipefail
cd "$(dirname "$0")/.."
mb=${1:-16}
files=${2:-2000}
runs=${3:-5}
build=${BUILD:-build-rel}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" \
    --target tocbatch make_corpus make_bench_document convert_stages >/dev/null
bin=$build/bin

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. bench/best_time.sh
seconds() { best_seconds "$runs" "$@"; }  # best of RUNS runs, in seconds

peak_kb() {  # maximum resident set of a command, in kilobytes
    /usr/bin/time -f '%M' -o "$work/time" "$@" >/dev/null 2>&1 || true
    tail -1 "$work/time"
}

bytes_of() { stat -c %s "$1"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), best of $runs runs"

# 1. One large document on one core.
doc=$work/laws.rla
"$bin/make_bench_document" "$doc" laws "$mb"
size=$(bytes_of "$doc")
cat "$doc" >/dev/null
cat_s=$(seconds cat "$doc")
convert_s=$(seconds "$bin/tocbatch" convert --jobs 1 --no-dates --stdout "$doc")
printf '\n1. convert --stdout, %s MB document, one core\n' "$(ratio "$size" 1048576)"
printf '   cat %.3f s, convert %.3f s = %.0f MB/s, %s x cat\n' "$cat_s" "$convert_s" \
    "$(awk -v s="$size" -v t="$convert_s" 'BEGIN { print s / 1048576 / t }')" \
    "$(ratio "$convert_s" "$cat_s")"
"$bin/convert_stages" "$doc" "$runs" | sed 's/^/   /'

# 2. An archive on every core.
"$bin/make_corpus" "$work/archive" "$files" 51200 1 mixed
list=$work/archive.list
find "$work/archive" -name '*.rla' | sort >"$list"
archive_mb=$(du -sm "$work/archive" | cut -f1)
xargs -a "$list" cat >/dev/null
sync  # the archive just written is on disk before the timed runs sync their output
cat_s=$(seconds sh -c "xargs -a '$list' cat >'$work/cat.out'")
# Each run writes into a folder of its own (named after its shell), so that removing the
# previous run's files is not timed.
convert_s=$(seconds sh -c "'$bin/tocbatch' convert --no-dates --output '$work/out/'\$\$ '$work/archive'")
printf '\n2. convert --output, %s documents, %s MB, %s cores\n' "$files" "$archive_mb" "$(nproc)"
printf '   cat %.3f s, convert %.3f s, %s x cat\n' "$cat_s" "$convert_s" "$(ratio "$convert_s" "$cat_s")"

# 3. Peak memory against the file size.
empty=$work/empty.rla
blocks=$work/blocks.rla
"$bin/make_bench_document" "$empty" empty 20
"$bin/make_bench_document" "$blocks" blocks "$mb"
printf '\n3. peak memory / file size\n'
for row in "convert --stdout|$doc|convert --no-dates --stdout" \
    "convert, empty lines|$empty|convert --no-dates --stdout" \
    "scan --json, old blocks|$blocks|scan --json"; do
    IFS='|' read -r label file command <<<"$row"
    # shellcheck disable=SC2086
    kb=$(peak_kb "$bin/tocbatch" $command "$file")
    printf '   %-24s %6s MB file, %7.0f MB peak, %5s x\n' "$label" \
        "$(ratio "$(bytes_of "$file")" 1048576)" "$(ratio "$kb" 1024)" \
        "$(ratio "$((kb * 1024))" "$(bytes_of "$file")")"
done
