#pragma once
// The entry check and the first pass: old TOC blocks become items and leave the text.
#include <cstddef>

#include "engine/toc_item.h"
#include "store/lines.h"
#include "store/lines_view.h"
#include "store/marker_line.h"
#include "store/packed_lines.h"

namespace toc {

// Some "ОГЛ" block of the lines begins (after any "КОН" lines) with a line starting "*".
bool HasNewFormToc(LinesView lines);

// Every non-empty "ОГЛ".."КОН" block becomes an item and is erased from the lines.
void ExtractTocBlocks(Lines& lines, TocItems& items);
void ExtractTocBlocks(PackedLines& lines, TocItems& items);

// Walks the lines as ExtractTocBlocks takes the old-form blocks out of them: keep(from, to)
// for each stretch of lines that stays (outside the blocks, an unclosed block to the end,
// an empty block with its markers), block(open, close) for each closed block with text,
// at the indices of its two marker lines. The callbacks may move the lines they are given
// away: the walk never looks at them again.
template <typename Keep, typename Block>
void ForEachOldTocBlock(LinesView lines, Keep keep, Block block) {
    const std::size_t n = lines.size();
    std::size_t i = 0;
    while (i < n) {
        if (!BeginsWithMarker(lines[i], Marker::TocOpen)) {
            keep(i, i + 1);
            ++i;
            continue;
        }
        std::size_t close = i + 1;
        while (close < n && !BeginsWithMarker(lines[close], Marker::TocClose)) ++close;
        if (close == n) {
            keep(i, n);
            return;
        }
        if (close == i + 1)
            keep(i, close + 1);
        else
            block(i, close);
        i = close + 1;
    }
}

}  // namespace toc
