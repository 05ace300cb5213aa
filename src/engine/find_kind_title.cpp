/*
 * Adds at most one title item: the first line of the document's first title block that, once
 * trimmed, equals one of the given kind titles exactly. The block is read up to its closing
 * marker. The item's position comes from TitlePosition, which scans from the document's start and
 * so may land on a paragraph start above the title marker.
 */
#include <algorithm>

#include "engine/heading_recognizers.h"
#include "engine/text.h"
#include "store/marker_line.h"

namespace toc {
namespace {

// The first line that opens a title block, or the first non-blank line after a blank one.
std::int32_t TitlePosition(LinesView lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (BeginsWithMarker(lines[i], Marker::Title))
            return static_cast<std::int32_t>(i);
        if (i > 0 && !IsBlankLine(lines[i]) && IsBlankLine(lines[i - 1]))
            return static_cast<std::int32_t>(i);
    }
    // Zero when no title marker and no non-blank line after a blank one occur, as in a document
    // with no blank lines.
    return 0;
}

}  // namespace

void FindKindTitle(LinesView lines, const Lines& kindTitles, TocItems& items) {
    const auto isOpen = [](std::string_view line) { return BeginsWithMarker(line, Marker::Title); };
    const auto open = std::find_if(lines.begin(), lines.end(), isOpen);
    if (open == lines.end())
        return;
    for (auto it = open + 1; it != lines.end() && !BeginsWithMarker(*it, Marker::BlockEnd); ++it) {
        std::string title = Trim(*it);
        // Exact byte comparison: a kind title in other letter case, or one with inner double
        // spaces, is not matched.
        if (std::find(kindTitles.begin(), kindTitles.end(), title) == kindTitles.end())
            continue;
        items.push_back({KindTitle, TitlePosition(lines), -1, {std::move(title)}});
        return;
    }
}

}  // namespace toc
