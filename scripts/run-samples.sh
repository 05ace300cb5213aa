#!/usr/bin/env bash
# The main job on the samples: builds the three programs (not the tests nor the benchmarks),
# converts samples/*.rla into out/ (the samples themselves stay as they are) and shows the
# new table of contents of one of them.
#   scripts/run-samples.sh [--no-build]   --no-build: with the programs already in build/bin
set -euo pipefail
cd "$(dirname "$0")/.."
build=1
case ${1:-} in
    "") ;;
    --no-build) build=0 ;;
    *) echo "run-samples: неизвестный параметр $1; есть --no-build" >&2; exit 2 ;;
esac

# The build's log is kept and shown only when it fails; on a terminal its progress stands in
# one line that is overwritten.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
show_progress() {
    local line width=80
    if [ -t 1 ]; then
        width=$(tput cols 2>/dev/null || echo 80)
    fi
    while IFS= read -r line; do
        printf '%s\n' "$line" >>"$log"
        if [ -t 1 ] && [[ $line == \[*/*\]* ]]; then
            printf '\r\033[K%s' "${line:0:width-1}"
        fi
    done
    if [ -t 1 ]; then
        printf '\r\033[K'
    fi
}
if [[ $build == 1 ]]; then
    echo "сборка программ…"
    scripts/setup.sh
    if ! scripts/build.sh programs 2>&1 | show_progress; then
        cat "$log" >&2
        echo "run-samples: сборка не удалась" >&2
        exit 1
    fi
    echo "сборка закончена: build/bin"
fi
tocbatch=build/bin/tocbatch

rm -rf out
echo
echo "== tocbatch convert --settings samples/Tocvert.ini --output out/ samples/*.rla"
status=0
"$tocbatch" convert --settings samples/Tocvert.ini --output out samples/*.rla 2>out.log || status=$?
sed 's/^/   /' out.log
rm -f out.log
for sample in samples/*.rla; do
    name=$(basename "$sample")
    if [ -f "out/$name" ]; then
        echo "преобразован: $sample -> out/$name"
    else
        echo "не записан:   $sample (уже в новой форме, нечего преобразовать или ошибка: см. выше)"
    fi
done
echo "(код завершения $status: 0 - все документы преобразованы или оставлены как есть," \
    "1 - какой-то не удалось)"

show=out/federal_law.rla
echo
echo "== оглавление $show (его блоки ОГЛ, в UTF-8)"
iconv -f cp866 -t utf-8 "$show" | tr -d '\r' | awk '
    /^\x04\x04ОГЛ/ { inside = 1; next }
    /^\x04\x04КОН/ { inside = 0; print "    ----"; next }
    inside { print "    " $0 }'

echo
echo "== tocbatch scan --settings samples/Tocvert.ini samples"
"$tocbatch" scan --settings samples/Tocvert.ini samples || true
