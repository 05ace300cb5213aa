#include <algorithm>

#include "engine/text.h"
#include "engine/word_wrap.h"
#include "engine/write_toc.h"

namespace toc {

namespace {
constexpr int kLineWidth = 66;

std::size_t Count(int n) {
    return static_cast<std::size_t>(std::max(n, 0));
}
}  // namespace

// The asterisk line, then the words wrapped to the width left by the indentation:
// 2 x level spaces in front of the first line, two more in front of every further line.
void LayOutItem(TocItem& item) {
    const std::string joined = JoinWithSpaces(item.text);
    const int level = item.level;
    const std::vector<std::string_view> words = Words(joined);
    const int width = kLineWidth - 2 * level;
    // A blank text is one empty word. It fits any width but a negative one (an item nested
    // deeper than the line is wide), where it comes out as an empty line; the wrapping, which
    // counts widths from 0, would let it fit.
    Lines wrapped = width < 0 && words.front().empty()
                        ? Lines{std::string()}
                        : WrapWords(words, {width, 2, HangingNumber::HeadingStart});
    item.text.clear();
    item.text.reserve(wrapped.size() + 1);
    item.text.emplace_back(Count(level + 1), '*');
    for (std::size_t i = 0; i < wrapped.size(); ++i) {
        const std::size_t indent = Count(i == 0 ? 2 * level : 2 * level + 2);
        std::string& line = item.text.emplace_back();
        line.reserve(indent + wrapped[i].size());
        line.append(indent, ' ').append(wrapped[i]);
    }
}

}  // namespace toc
