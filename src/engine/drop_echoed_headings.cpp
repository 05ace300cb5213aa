#include <string>
#include <string_view>

#include "engine/item_cleanup.h"
#include "engine/text.h"

namespace toc {
namespace {

// The heading without the full stop at its end, upper-cased, runs of spaces reduced.
std::string Comparable(const TocItem& item) {
    std::string text = UpperCase(TrimView(item.text.front()));
    if (text.ends_with('.'))
        text.pop_back();
    CollapseSpacesInPlace(text);
    return TrimSpaces(text);
}

bool EndsWithFullStop(const TocItem& item) {
    return TrimView(item.text.front()).ends_with('.');
}

}  // namespace

// An old-form block copies the heading that follows it, and the article pass finds that
// heading again: a titleless article is then "Статья 20." once and "Статья 20" once. Of two
// neighbours that differ only so, the one with the full stop goes.
void DropEchoedHeadings(TocItems& items) {
    for (std::size_t a = 0; a + 1 < items.size();) {
        TocItem& first = items[a];
        TocItem& second = items[a + 1];
        if (first.text.empty() || second.text.empty() || Comparable(first) != Comparable(second)) {
            ++a;
            continue;
        }
        const bool dropFirst = EndsWithFullStop(first) && !EndsWithFullStop(second);
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(dropFirst ? a : a + 1));
    }
}

}  // namespace toc
