#include "store/remove_toc_blocks.h"

#include <utility>

#include "store/marker_line.h"

namespace toc {

bool TocBlockFilter::Keeps(std::string_view line) {
    if (insideBlock_) {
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
        if (kept != i)
            lines[kept] = std::move(lines[i]);
        ++kept;
    }
    lines.resize(kept);
}

bool SameTextOutsideTocBlocks(const Lines& text, const Lines& reference) {
    TocBlockFilter filter;
    std::size_t matched = 0;
    for (const std::string& line : text) {
        if (!filter.Keeps(line))
            continue;
        if (matched == reference.size() || line != reference[matched])
            return false;
        ++matched;
    }
    return matched == reference.size();
}

}  // namespace toc
