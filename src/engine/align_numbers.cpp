#include <algorithm>

#include "engine/heading_classifier.h"
#include "engine/text.h"
#include "engine/word_wrap.h"
#include "engine/write_toc.h"

namespace toc {

namespace {
constexpr int kLineWidth = 66;
}  // namespace

// Puts the heading text of a numbered item at the column, with the number (and the
// indentation in front of it) hanging to its left.
void AlignNumbers(TocItem& item, std::size_t column) {
    if (item.text.size() < 2)
        return;
    std::string& first = item.text[1];
    const std::size_t numberEnd = std::min(NumberEnd(first), first.size());
    const std::string prefix = first.substr(0, numberEnd);
    first.erase(0, numberEnd);
    const Lines body(item.text.begin() + 1, item.text.end());
    const std::vector<std::string> words = Words(CollapseSpaces(Trim(JoinWithSpaces(body))));
    const Lines wrapped =
        WrapWords(words, {kLineWidth - static_cast<int>(column), 0, HangingNumber::Always});

    item.text.resize(1);
    if (wrapped.empty()) {
        item.text.push_back(prefix);
        return;
    }
    const long target = wrapped.size() >= 2 ? kLineWidth - static_cast<long>(wrapped[0].size())
                                            : static_cast<long>(column);
    const long gap = std::max(target - static_cast<long>(prefix.size()), 0L);
    item.text.push_back(prefix + std::string(static_cast<std::size_t>(gap), ' ') + wrapped[0]);
    for (std::size_t i = 1; i < wrapped.size(); ++i)
        item.text.push_back(std::string(column, ' ') + wrapped[i]);
}

}  // namespace toc
