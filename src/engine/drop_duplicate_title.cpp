// A document-kind title ("ЗАКОН") directly followed by a heading that starts with it
// ("ЗАКОН О ПЕЧАТИ") is one heading found twice: the longer of the two goes.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/item_cleanup.h"
#include "engine/text.h"

namespace toc {
namespace {

// The second item stands at most this many body lines below the first.
constexpr std::int64_t kTitleDistance = 20;

const std::string& FirstLine(const TocItem& item) {
    static const std::string empty;
    return item.text.empty() ? empty : item.text.front();
}

}  // namespace

void DropDuplicateTitle(const Lines& kindTitles, TocItems& items) {
    if (items.size() < 2)
        return;
    const TocItem& first = items[0];
    const TocItem& second = items[1];
    if (first.kind != KindTitle && first.kind != KindAnnex)
        return;
    if (std::int64_t{second.line} - std::int64_t{first.line} > kTitleDistance)
        return;

    const std::string& a = FirstLine(first);
    const std::string& b = FirstLine(second);
    const bool firstIsShorter = a.size() < b.size();
    const std::string& shorter = firstIsShorter ? a : b;
    const std::string& longer = firstIsShorter ? b : a;
    if (!BeginsWith(longer, shorter))
        return;
    if (std::ranges::find(kindTitles, shorter) == kindTitles.end())
        return;
    items.erase(items.begin() + (firstIsShorter ? 1 : 0));
}

}  // namespace toc
