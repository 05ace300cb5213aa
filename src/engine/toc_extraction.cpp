#include "engine/toc_extraction.h"

#include <iterator>

#include "engine/heading_classifier.h"
#include "store/marker_line.h"

namespace toc {

bool HasNewFormToc(LinesView lines) {
    const std::size_t n = lines.size();
    std::size_t i = 0;
    while (i < n) {
        if (!BeginsWithMarker(lines[i], Marker::TocOpen)) {
            ++i;
            continue;
        }
        std::size_t next = i + 1;
        while (next < n && BeginsWithMarker(lines[next], Marker::TocClose)) ++next;
        if (next < n && !lines[next].empty() && lines[next][0] == '*')
            return true;
        // The lines skipped were "КОН" lines; the scan goes on with the one that ended the run.
        i = next;
    }
    return false;
}

namespace {

// Removing each block where it stands would shift the rest of the document once per block, so
// the kept lines are moved down in one sweep instead: moveDown(from, to, at) moves lines
// from .. to - 1 to stand from at on, and takeBlock(open, close) gives a block's text lines.
// An item's line is then the index the block had once the earlier blocks were gone: the
// number of lines kept so far.
template <typename MoveDown, typename TakeBlock>
std::size_t ExtractBlocks(LinesView lines, TocItems& items, MoveDown moveDown,
                          TakeBlock takeBlock) {
    std::size_t kept = 0;
    ForEachOldTocBlock(
        lines,
        [&](std::size_t from, std::size_t to) {
            if (kept != from)
                moveDown(from, to, kept);
            kept += to - from;
        },
        [&](std::size_t open, std::size_t close) {
            TocItem item;
            item.line = static_cast<std::int32_t>(kept);
            item.text = takeBlock(open + 1, close);
            item.kind = ClassifyBlock(item.text);
            items.push_back(std::move(item));
        });
    return kept;
}

}  // namespace

// A kept line is swapped down, not move-assigned: an assignment would copy a short line into
// the storage a marker line left behind, so that lines at the end of a long document would
// hold storage from its start, and its memory could not go back as the text is packed in
// order.
void ExtractTocBlocks(Lines& lines, TocItems& items) {
    const std::size_t kept = ExtractBlocks(
        lines, items,
        [&](std::size_t from, std::size_t to, std::size_t at) {
            for (std::size_t k = from; k < to; ++k) lines[at++].swap(lines[k]);
        },
        [&](std::size_t first, std::size_t end) {
            return Lines(std::make_move_iterator(lines.begin() + first),
                         std::make_move_iterator(lines.begin() + end));
        });
    lines.resize(kept);
}

// The packed text keeps the blocks' bytes as waste: only where the lines stand moves.
void ExtractTocBlocks(PackedLines& lines, TocItems& items) {
    const std::size_t kept = ExtractBlocks(
        lines.View(), items,
        [&](std::size_t from, std::size_t to, std::size_t at) { lines.MoveLines(from, to, at); },
        [&](std::size_t first, std::size_t end) { return lines.Copy(first, end - first); });
    lines.Truncate(kept);
}

}  // namespace toc
