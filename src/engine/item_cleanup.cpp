// The clean-up passes that work on the item list as a whole. The per-item text repairs,
// the text merge, the placement of appendix items and the title de-duplication live in
// files of their own.
#include "engine/item_cleanup.h"

#include <algorithm>
#include <utility>

#include "engine/text.h"

namespace toc {

void SortItems(TocItems& items) {
    // Stable, so that items on the same line keep the order in which they were found.
    std::ranges::stable_sort(items, {}, &TocItem::line);
}

void DropBlankText(TocItems& items) {
    for (TocItem& item : items)
        std::erase_if(item.text, [](const std::string& line) { return IsBlankLine(line); });
    std::erase_if(items, [](const TocItem& item) { return item.text.empty(); });
}

void RemoveMarked(TocItems& items, const std::vector<char>& removed) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (removed[i])
            continue;
        if (out != i)
            items[out] = std::move(items[i]);
        ++out;
    }
    items.resize(out);
}

}  // namespace toc
