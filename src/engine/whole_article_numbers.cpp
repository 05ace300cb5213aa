#include "engine/whole_article_numbers.h"

#include <algorithm>
#include <vector>

#include "engine/heading_classifier.h"

namespace toc {
namespace {

// While hidden, a dot of the number stands as a byte that no converted item holds (the
// clean-up blanks control bytes), and that neither words, widths nor letter case treat
// otherwise.
constexpr char kNumberDot = '\x01';

bool HoldsNumberDot(const TocItem& item) {
    return std::any_of(item.text.begin(), item.text.end(), [](const std::string& line) {
        return line.find(kNumberDot) != std::string::npos;
    });
}

// Returns whether the item's number had dots to hide.
bool HideNumberDots(TocItem& item) {
    if (item.kind != KindArticle || item.text.empty())
        return false;
    // A TOC block edited by hand may hold the byte already: showing the dots would turn it
    // into a full stop, so such a block is laid out as it stands.
    if (HoldsNumberDot(item))
        return false;
    std::string& line = item.text.front();
    // Most numbers end at the first full stop ("Статья 12. Права"): nothing to hide.
    const std::size_t first = line.find('.');
    if (first == std::string::npos || first + 1 == line.size() || line[first + 1] == ' ')
        return false;
    const std::size_t stop = ArticleNumberStop(line, true);
    if (stop == std::string::npos)
        return false;
    bool hidden = false;
    for (std::size_t i = 0; i < stop; ++i)
        if (line[i] == '.') {
            line[i] = kNumberDot;
            hidden = true;
        }
    return hidden;
}

void ShowNumberDots(TocItem& item) {
    for (std::string& line : item.text) std::replace(line.begin(), line.end(), kNumberDot, '.');
}

}  // namespace

void WithWholeArticleNumbers(TocItems& items, bool extended,
                             const std::function<void(TocItems&)>& step) {
    if (!extended)
        return step(items);
    std::vector<bool> hidden(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) hidden[i] = HideNumberDots(items[i]);
    step(items);
    for (std::size_t i = 0; i < items.size() && i < hidden.size(); ++i)
        if (hidden[i])
            ShowNumberDots(items[i]);
}

}  // namespace toc
