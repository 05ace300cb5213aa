#include "tocpanel/marked_items.h"

namespace toc {

TocCommandResult DeleteTocBlocks(const MarkedItemsInput& in) {
    const CurrentMarks current = RebuildAndRevalidate(in);
    TocCommandResult result;
    for (int k : current.marked) {
        const TocListEntry& entry = current.list[static_cast<std::size_t>(k)];
        // The whole block runs to the line break after its "КОН" line; a block that ends the
        // text has none, and the line break in front of its "ОГЛ" line stays: the text then
        // ends with it, an empty last line, so that the line before the block is kept.
        const bool endsText = static_cast<std::size_t>(entry.lastLine) + 1 == in.lines.size();
        result.replacements.push_back(
            {entry.firstLine, entry.lastLine - entry.firstLine + 1, endsText ? Lines(1) : Lines{}});
    }
    return result;
}

}  // namespace toc
