#!/usr/bin/env bash
# Regenerates the whole-document golden files in tests/data from the samples: each is what
# `tocbatch convert --stdout --no-dates` writes for one sample. Review the diff before
# committing: a changed golden file is a changed result.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
if [ -z "${BUILD_DIR:-}" ]; then
    scripts/build.sh
fi
tocbatch="$build_dir/bin/tocbatch"
mkdir -p tests/data
for sample in samples/*.rla; do
    name=$(basename "$sample" .rla)
    golden="tests/data/$name.golden"
    # A document left as it is (already in the new form) has no golden file: --stdout gives
    # its own bytes back.
    if "$tocbatch" convert --stdout --no-dates --settings samples/Tocvert.ini "$sample" \
        >"$golden.tmp" 2>/dev/null && ! cmp -s "$golden.tmp" "$sample"; then
        mv "$golden.tmp" "$golden"
        echo "updated $golden"
    else
        rm -f "$golden.tmp" "$golden"
        echo "skipped $sample (not converted)"
    fi
done
git --no-pager diff --stat -- tests/data || true
