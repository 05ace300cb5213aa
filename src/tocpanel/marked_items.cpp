#include "tocpanel/marked_items.h"

#include <algorithm>

namespace toc {

CurrentMarks RebuildAndRevalidate(const MarkedItemsInput& in) {
    CurrentMarks current{RebuildTocList(in.lines, in.filter), {}};
    current.marked = RevalidateMarks(in.shown, current.list, in.marked);
    return current;
}

std::optional<LineReplacement> InnerTextReplacement(const Lines& lines, const TocListEntry& entry,
                                                    std::string_view text) {
    const int first = entry.firstLine + 1;
    const int count = entry.lastLine - first;
    if (count <= 0 || static_cast<std::size_t>(entry.lastLine) >= lines.size())
        return std::nullopt;
    Lines replacement = SplitAtEveryLineFeed(text);
    if (std::equal(replacement.begin(), replacement.end(), lines.begin() + first,
                   lines.begin() + first + count))
        return std::nullopt;
    return LineReplacement{first, count, std::move(replacement)};
}

}  // namespace toc
