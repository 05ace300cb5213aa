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
    std::string text = Trim(Join(item.text.begin() + 1, item.text.end(), ' '));
    CollapseSpacesInPlace(text);
    const int width = kLineWidth - static_cast<int>(column);
    // An empty text is one empty word. It fits any width but a negative one (a column
    // beyond the line), where it comes out as an empty line, so the prefix is padded to the
    // column; the wrapping, which counts widths from 0, would let it fit.
    const Lines wrapped = text.empty() && width < 0
                              ? Lines{std::string()}
                              : WrapWords(Words(text), {width, 0, HangingNumber::Always});

    item.text.resize(1);
    if (wrapped.empty()) {
        item.text.push_back(prefix);
        return;
    }
    const long target = wrapped.size() >= 2 ? kLineWidth - static_cast<long>(wrapped[0].size())
                                            : static_cast<long>(column);
    const long gap = std::max(target - static_cast<long>(prefix.size()), 0L);
    const auto push = [&](std::string_view head, std::size_t spaces, const std::string& rest) {
        std::string& line = item.text.emplace_back();
        line.reserve(head.size() + spaces + rest.size());
        line.append(head).append(spaces, ' ').append(rest);
    };
    push(prefix, static_cast<std::size_t>(gap), wrapped[0]);
    for (std::size_t i = 1; i < wrapped.size(); ++i) push({}, column, wrapped[i]);
}

}  // namespace toc
