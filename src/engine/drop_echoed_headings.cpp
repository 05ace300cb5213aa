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

// The one of the two to drop, or npos: the copy with the full stop the other has not, or,
// at the same place, the whole title that the article pass cut to its number as a sentence
// ("Статья 4.1. Утратила силу." beside "Статья 4.1").
std::size_t Echo(const TocItems& items, std::size_t a) {
    const TocItem& first = items[a];
    const TocItem& second = items[a + 1];
    if (first.text.empty() || second.text.empty())
        return std::string::npos;
    const std::string x = Comparable(first);
    const std::string y = Comparable(second);
    if (x == y)
        return EndsWithFullStop(first) && !EndsWithFullStop(second) ? a : a + 1;
    if (first.line != second.line || first.kind != KindArticle || second.kind != KindArticle)
        return std::string::npos;
    if (x.size() > y.size() + 1 && x.starts_with(y) && x[y.size()] == '.')
        return a;
    if (y.size() > x.size() + 1 && y.starts_with(x) && y[x.size()] == '.')
        return a + 1;
    return std::string::npos;
}

}  // namespace

// An old-form block copies the heading that follows it, and the article pass finds that
// heading again: a titleless article is then "Статья 20." once and "Статья 20" once, and a
// repealed one "Статья 4.1. Утратила силу." once and "Статья 4.1" once. Of two such
// neighbours only the article pass's stays.
void DropEchoedHeadings(TocItems& items) {
    for (std::size_t a = 0; a + 1 < items.size();) {
        const std::size_t drop = Echo(items, a);
        if (drop == std::string::npos) {
            ++a;
            continue;
        }
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(drop));
    }
}

}  // namespace toc
