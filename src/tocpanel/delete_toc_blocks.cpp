#include "tocpanel/marked_items.h"

namespace toc {

TocCommandResult DeleteTocBlocks(const MarkedItemsInput& in) {
    const CurrentMarks current = RebuildAndRevalidate(in);
    TocCommandResult result;
    for (int k : current.marked) {
        const TocListEntry& entry = current.list[static_cast<std::size_t>(k)];
        result.replacements.push_back({entry.firstLine, entry.lastLine - entry.firstLine + 1, {}});
    }
    return result;
}

}  // namespace toc
