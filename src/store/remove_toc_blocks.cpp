/*
 * Drops table-of-contents blocks, marker lines included, by running a stateful filter over the
 * lines and moving kept lines forward in place.
 */
#include "store/remove_toc_blocks.h"

#include <utility>

#include "store/marker_line.h"

namespace toc {

bool TocBlockFilter::Keeps(std::string_view line) {
    if (insideBlock_) {
        // The closing marker is dropped too, and an opening marker inside a block is dropped like
        // any block line.
        if (IsMarker(line, Marker::TocClose))
            insideBlock_ = false;
        return false;
    }
    if (IsMarker(line, Marker::TocOpen)) {
        insideBlock_ = true;
        return false;
    }
    return true;
}

void RemoveTocBlocks(Lines& lines) {
    TocBlockFilter filter;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!filter.Keeps(lines[i]))
            continue;
        // Lines before the first removed one stay put, and later ones move down over the gap.
        if (kept != i)
            lines[kept] = std::move(lines[i]);
        ++kept;
    }
    lines.resize(kept);
}

}  // namespace toc
