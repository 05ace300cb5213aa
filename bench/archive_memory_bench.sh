#!/usr/bin/env bash
# Peak memory of tocbatch over a whole archive, against the same command on the archive's
# largest document alone: an archive of GIGABYTES made of hard links to a few hundred
# generated documents (16 KB to 1 MB, two of three with old-form TOC blocks) and the
# samples, so that it costs no disk. Each command's peak over the archive should stay
# within 64 MB of its peak on the largest document, whatever the archive's size.
#   bench/archive_memory_bench.sh [GIGABYTES (10)] [COMMAND...]
# COMMAND is any of scan-report scan-documents convert outline (default: all four). convert
# writes the whole archive converted into the work folder (then removed): as many bytes of
# disk as the archive. The work folder is in TOC_BENCH_WORK (default /tmp); the build in
# TOC_BENCH_BUILD (default build-rel).
set -euo pipefail
cd "$(dirname "$0")/.."
gigabytes=${1:-10}
shift || true
commands=("$@")
[ ${#commands[@]} -eq 0 ] && commands=(scan-report scan-documents convert outline)
build=${TOC_BENCH_BUILD:-build-rel}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target tocbatch make_corpus >/dev/null
tocbatch=$(realpath "$build/bin/tocbatch")

work=$(mktemp -d "${TOC_BENCH_WORK:-/tmp}/archive-memory.XXXXXX")
trap 'rm -rf "$work"' EXIT
distinct="$work/distinct"
"$build/bin/make_corpus" "$distinct/16k" 120 16384 1 mixed
"$build/bin/make_corpus" "$distinct/64k" 80 65536 2 mixed
"$build/bin/make_corpus" "$distinct/256k" 30 262144 3 mixed
"$build/bin/make_corpus" "$distinct/1m" 8 1048576 4 mixed
mkdir -p "$distinct/samples"
cp samples/*.rla "$distinct/samples/"

# Folders of a few hundred links each, every name of its own (convert --output writes the
# documents under their names into one folder).
python3 - "$distinct" "$work/archive" "$gigabytes" <<'EOF'
import os, sys
source, archive, gigabytes = sys.argv[1], sys.argv[2], float(sys.argv[3])
files = sorted(os.path.join(d, f) for d, _, names in os.walk(source) for f in names)
sizes = [os.path.getsize(f) for f in files]
total, count, part = 0, 0, 0
while total < gigabytes * 1e9:
    folder = os.path.join(archive, "part%05d" % part)
    os.makedirs(folder)
    for path, size in zip(files, sizes):
        os.link(path, os.path.join(folder, "%07d_%s" % (count, os.path.basename(path))))
        total, count = total + size, count + 1
    part += 1
EOF
list="$work/list"
find "$work/archive" -name '*.rla' -print0 >"$list"
largest=$(find "$distinct" -name '*.rla' -printf '%s %p\n' | sort -n | tail -n 1 | cut -d' ' -f2)
printf '%s\n' "$largest" >"$work/largest.list"
count=$(tr -cd '\0' <"$list" | wc -c)
bytes=$(find "$work/archive" -name '*.rla' -printf '%s\n' | awk '{ s += $1 } END { print s }')
printf 'archive: %d documents, %.2f GB (largest %.2f MB); %d cores, load %s\n' "$count" \
    "$(awk -v b="$bytes" 'BEGIN { print b / 1e9 }')" \
    "$(awk -v b="$(stat -c %s "$largest")" 'BEGIN { print b / 1e6 }')" "$(nproc)" \
    "$(cut -d' ' -f1-3 /proc/loadavg)"

# "peak_kb seconds" of tocbatch with the arguments, standard output discarded.
measure() {
    /usr/bin/time -f '%M %e' -o "$work/time" "$tocbatch" "$@" >/dev/null 2>"$work/stderr" || true
    tail -n 1 "$work/time"
}
# Arguments of a command over a path list, the written file in $2.
arguments() {
    case $1 in
        scan-report) echo scan --report "$2" ;;
        scan-documents) echo scan --documents "$2" ;;
        convert) echo convert --no-backup --output "$2" ;;
        outline) echo outline --json ;;
    esac
}

printf '%-16s %14s %14s %10s %12s %10s\n' command 'largest doc' archive 'growth' 'written' seconds
for command in "${commands[@]}"; do
    output="$work/output"
    rm -rf "$output"
    read -r one_kb _ < <(measure $(arguments "$command" "$output") --files-from "$work/largest.list")
    rm -rf "$output"
    read -r all_kb seconds < <(measure $(arguments "$command" "$output") --files-from "$list" -0)
    written=$( [ -e "$output" ] && du -sb "$output" | cut -f1 || echo 0)
    rm -rf "$output"
    awk -v c="$command" -v one="$one_kb" -v all="$all_kb" -v w="$written" -v s="$seconds" \
        'BEGIN { printf "%-16s %10.1f MiB %10.1f MiB %6.1f MiB %9.1f MB %10.1f\n", c, one / 1024,
                 all / 1024, (all - one) / 1024, w / 1e6, s }'
    tail -n 1 "$work/stderr" | sed 's/^/    /'
done
