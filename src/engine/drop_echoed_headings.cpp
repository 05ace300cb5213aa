#include <string>
#include <string_view>

#include "engine/item_cleanup.h"
#include "engine/text.h"

namespace toc {
namespace {

// The one line of a merged item (trimmed, runs of spaces reduced), without its full stop.
std::string_view WithoutFullStop(std::string_view text) {
    if (text.ends_with('.'))
        text.remove_suffix(1);
    return text;
}

bool EqualUpper(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && ToUpper1251(a[i]) != ToUpper1251(b[i]))
            return false;
    return true;
}

// The longer heading is the shorter one, a full stop and more ("Статья 4.1. Утратила силу.").
bool CutToNumber(std::string_view longer, std::string_view shorter) {
    return longer.size() > shorter.size() + 1 && longer[shorter.size()] == '.' &&
           EqualUpper(longer.substr(0, shorter.size()), shorter);
}

// The one of the two to drop, or npos: the copy with the full stop the other has not, or,
// at the same place, the whole title that the article pass cut to its number as a sentence.
std::size_t Echo(const TocItems& items, std::size_t a) {
    const TocItem& first = items[a];
    const TocItem& second = items[a + 1];
    if (first.text.empty() || second.text.empty())
        return std::string::npos;
    const std::string_view x = first.text.front();
    const std::string_view y = second.text.front();
    if (EqualUpper(WithoutFullStop(x), WithoutFullStop(y)))
        return x.ends_with('.') && !y.ends_with('.') ? a : a + 1;
    if (first.line != second.line || first.kind != KindArticle || second.kind != KindArticle)
        return std::string::npos;
    if (CutToNumber(x, y))
        return a;
    if (CutToNumber(y, x))
        return a + 1;
    return std::string::npos;
}

}  // namespace

// An old-form block copies the heading that follows it, and the article pass finds that
// heading again: a titleless article is then "Статья 20." once and "Статья 20" once, and a
// repealed one "Статья 4.1. Утратила силу." once and "Статья 4.1" once. Of two such
// neighbours only the article pass's stays. Runs after the merge, which leaves each item one
// trimmed line with single spaces.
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
