#include <algorithm>
#include <vector>

#include "engine/write_toc.h"
#include "store/marker_line.h"

namespace toc {

// Builds the new line list in one sweep. For items sorted by line this is what inserting
// the blocks from the last item to the first gives: items that share a line keep their
// list order, and a line equal to the line count puts the block at the end. Items whose
// line lies outside the list get no block.
void WriteBack(Lines& lines, const TocItems& items) {
    const std::size_t lineCount = lines.size();
    std::vector<const TocItem*> placed;
    placed.reserve(items.size());
    std::size_t added = 0;
    for (const TocItem& item : items) {
        if (item.line < 0 || static_cast<std::size_t>(item.line) > lineCount)
            continue;
        placed.push_back(&item);
        added += item.text.size() + 2;
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const TocItem* a, const TocItem* b) { return a->line < b->line; });

    Lines out;
    out.reserve(lineCount + added);
    auto next = placed.begin();
    for (std::size_t i = 0; i <= lineCount; ++i) {
        for (; next != placed.end() && static_cast<std::size_t>((*next)->line) == i; ++next) {
            out.push_back(MarkerLine(Marker::TocOpen));
            out.insert(out.end(), (*next)->text.begin(), (*next)->text.end());
            out.push_back(MarkerLine(Marker::TocClose));
        }
        if (i < lineCount)
            out.push_back(std::move(lines[i]));
    }
    lines = std::move(out);
}

}  // namespace toc
