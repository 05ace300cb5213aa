#!/usr/bin/env bash
# Draws scan.gif, the looping animation of the scan's progress window: a magnifying glass
# passing over the lines of a page. Needs ImageMagick; run it from this folder.
set -euo pipefail
frames=()
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for i in $(seq 0 11); do
    x=$((14 + (i < 6 ? i : 11 - i) * 6))
    y=$((14 + (i % 6) * 3))
    convert -size 64x48 xc:none \
        -fill '#fdfdf8' -stroke '#4a5568' -strokewidth 1.5 -draw "rectangle 6,3 42,45" \
        -stroke '#2b6cb0' -strokewidth 2 \
        -draw "line 11,10 30,10" -draw "line 11,16 36,16" -draw "line 11,22 33,22" \
        -draw "line 11,28 36,28" -draw "line 11,34 27,34" -draw "line 11,40 32,40" \
        -fill '#bee3f880' -stroke '#c05621' -strokewidth 3 -draw "circle $x,$y $((x + 8)),$y" \
        -strokewidth 4 -draw "line $((x + 6)),$((y + 6)) $((x + 13)),$((y + 13))" \
        "$tmp/$i.png"
    frames+=("$tmp/$i.png")
done
convert -delay 12 -loop 0 -dispose background "${frames[@]}" scan.gif
