#!/usr/bin/env bash
# The main job on the samples: builds tocbatch, converts samples/*.rla into out/ (the
# samples themselves stay as they are) and shows the new table of contents of one of them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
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
        echo "refused or failed: $sample"
    fi
done
echo "(exit status $status: 0 all converted, 1 some refused or failed)"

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
