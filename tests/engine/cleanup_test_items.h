#pragma once
// Small builders for the tests of the clean-up passes: items and lines from UTF-8 literals
// already turned into code page 1251 with _cp.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/toc_item.h"
#include "store/cp1251_literal.h"
#include "store/lines.h"

namespace toc::testing {

inline Lines L(std::initializer_list<std::string_view> lines) {
    return Lines(lines.begin(), lines.end());
}

inline TocItem Item(std::int32_t line, std::initializer_list<std::string_view> text,
                    std::int32_t kind = KindOther) {
    return TocItem{kind, line, -1, L(text)};
}

// The first text line of every item, in list order.
inline Lines FirstLines(const TocItems& items) {
    Lines out;
    for (const TocItem& item : items) out.push_back(item.text.empty() ? "" : item.text.front());
    return out;
}

}  // namespace toc::testing
