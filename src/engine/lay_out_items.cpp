#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/heading_classifier.h"
#include "engine/write_toc.h"

namespace toc {
namespace {

bool HasNumberedFirstLine(const TocItem& item) {
    return item.text.size() >= 2 && IsNumberedText(item.text[1]);
}

// Numbered items of one level and kind between two kind-1 items share the column where
// their text starts: one after the widest number of the group.
void AlignGroupsBetween(TocItems& items, std::size_t begin, std::size_t end) {
    std::map<std::pair<int, int>, std::vector<std::size_t>> groups;
    for (std::size_t i = begin; i < end; ++i)
        if (HasNumberedFirstLine(items[i]))
            groups[{items[i].level, items[i].kind}].push_back(i);
    for (const auto& [key, members] : groups) {
        std::size_t widest = 0;
        for (std::size_t i : members) widest = std::max(widest, NumberEnd(items[i].text[1]));
        for (std::size_t i : members) AlignNumbers(items[i], widest + 1);
    }
}

}  // namespace

void LayOutItems(TocItems& items) {
    for (std::size_t i = items.size(); i-- > 0;) LayOutItem(items[i]);
    // A group reaches from its first member up to the next kind-1 item, and a kind-1 item
    // can itself lead one; so the groups are those of (level, kind) within each stretch
    // that a kind-1 item opens.
    for (std::size_t begin = 0; begin < items.size();) {
        std::size_t end = begin + 1;
        while (end < items.size() && items[end].kind != KindAnnex) ++end;
        AlignGroupsBetween(items, begin, end);
        begin = end;
    }
    for (TocItem& item : items) CapitaliseKeyword(item);
}

}  // namespace toc
