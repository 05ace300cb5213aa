/*
 * Rebuilds the TOC list from the current lines and filter and keeps only the marks that
 * RevalidateMarks accepts. It also builds the replacement for a block's inner lines unless that
 * would leave them empty or change nothing.
 */
#include "tocpanel/marked_items.h"

namespace toc {

CurrentMarks RebuildAndRevalidate(const MarkedItemsInput& in) {
    CurrentMarks current{RebuildTocList(in.lines, in.filter), {}};
    current.marked = RevalidateMarks(in.shown, current.list, in.marked);
    return current;
}

std::optional<LineReplacement> InnerTextReplacement(const PackedLines& lines,
                                                    const TocListEntry& entry,
                                                    std::string_view text) {
    const int first = entry.firstLine + 1;
    const int count = entry.lastLine - first;
    if (count <= 0 || static_cast<std::size_t>(entry.lastLine) >= lines.size())
        return std::nullopt;
    Lines replacement = SplitAtEveryLineFeed(text);
    const auto stands = [&] {
        if (replacement.size() != static_cast<std::size_t>(count))
            return false;
        for (std::size_t k = 0; k < replacement.size(); ++k)
            if (DocumentLine(lines[static_cast<std::size_t>(first) + k]) != replacement[k])
                return false;
        return true;
    };
    // Comparison is line by line, after each stored line is turned back into document text.
    if (stands())
        return std::nullopt;
    return LineReplacement{first, count, std::move(replacement)};
}

}  // namespace toc
