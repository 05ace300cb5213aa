#!/usr/bin/env bash
# The main job on the samples: builds the programs, converts samples/*.rla into out/ (the
# samples themselves stay as they are) and shows the new table of contents of one of them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# A quiet build: its log is shown only when it fails.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! scripts/build.sh >"$log" 2>&1; then
    cat "$log" >&2
    echo "run-samples: the build failed" >&2
    exit 1
fi
tocbatch=build/bin/tocbatch

rm -rf out
echo "== tocbatch convert --settings samples/Tocvert.ini --output out/ samples/*.rla"
status=0
"$tocbatch" convert --settings samples/Tocvert.ini --output out samples/*.rla 2>out.log || status=$?
sed 's/^/   /' out.log
rm -f out.log
for sample in samples/*.rla; do
    name=$(basename "$sample")
    if [ -f "out/$name" ]; then
        echo "converted: $sample -> out/$name"
    else
        echo "not written: $sample (already in the new form, nothing to convert, or failed)"
    fi
done
echo "(exit status $status: 0 every document converted or left as it was, 1 some failed)"

show=out/federal_law.rla
echo
echo "== the table of contents of $show (its TOC blocks, in UTF-8)"
iconv -f cp866 -t utf-8 "$show" | tr -d '\r' | awk '
    /^\x04\x04ОГЛ/ { inside = 1; next }
    /^\x04\x04КОН/ { inside = 0; print "    ----"; next }
    inside { print "    " $0 }'

echo
echo "== tocbatch scan samples/"
"$tocbatch" scan --settings samples/Tocvert.ini samples || true
