#include "engine/toc_extraction.h"

#include <iterator>

#include "engine/heading_classifier.h"
#include "store/marker_line.h"

namespace toc {

bool HasNewFormToc(const Lines& lines) {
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

// Removing each block where it stands would shift the rest of the document once per block, so
// the kept lines are moved down in one sweep instead. An item's line is then the index the
// block had once the earlier blocks were gone: the number of lines kept so far. A kept line
// is swapped down, not move-assigned: an assignment would copy a short line into the
// storage a marker line left behind, so that lines at the end of a long document would hold
// storage from its start, and its memory could not go back as the text is packed in order.
void ExtractTocBlocks(Lines& lines, TocItems& items) {
    std::size_t kept = 0;
    ForEachOldTocBlock(
        lines,
        [&](std::size_t from, std::size_t to) {
            for (std::size_t k = from; k < to; ++k, ++kept)
                if (kept != k)
                    lines[kept].swap(lines[k]);
        },
        [&](std::size_t open, std::size_t close) {
            TocItem item;
            item.line = static_cast<std::int32_t>(kept);
            item.text.assign(std::make_move_iterator(lines.begin() + open + 1),
                             std::make_move_iterator(lines.begin() + close));
            item.kind = ClassifyBlock(item.text);
            items.push_back(std::move(item));
        });
    lines.resize(kept);
}

}  // namespace toc
