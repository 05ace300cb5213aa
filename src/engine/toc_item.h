#pragma once
#include <cstdint>
#include <vector>

#include "store/lines.h"

namespace toc {

// Heading kinds. The numeric order is the hierarchy that level assignment compares: a
// larger value is a deeper heading.
enum TocItemKind : std::int32_t {
    KindTitle = 0,      // document-kind title from the dictionary
    KindAnnex = 1,      // appendix, table, unnumbered heading at the left margin
    KindSection = 2,    // "РАЗДЕЛ ", "ОБЩАЯ ЧАСТЬ", "ОСОБЕННАЯ ЧАСТЬ"
    KindRoman = 3,      // "IV. Заключение"
    KindChapter = 4,    // "ГЛАВА "
    KindNumbered1 = 5,  // "1. ..."
    KindNumbered2 = 6,  // "1.2. ..."
    KindNumbered3 = 7,
    KindNumbered4 = 8,
    KindOther = 9,      // five or more dots, indented unnumbered heading, no text line
    KindArticle = 10,   // "СТАТЬЯ "
};

// One recognised table-of-contents item.
struct TocItem {
    std::int32_t kind = KindOther;
    std::int32_t line = 0;    // the item's block goes in front of this body line
    std::int32_t level = -1;  // 0 = outermost, -1 = not yet assigned
    Lines text;

    int TocLevel() const { return level + 1; }
    friend bool operator==(const TocItem&, const TocItem&) = default;
};

using TocItems = std::vector<TocItem>;

}  // namespace toc
