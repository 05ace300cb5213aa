#pragma once
// The structural ranks of a code's headings: part > section > subsection > chapter >
// paragraph > article. With the extended recognition an item's level follows its rank (one
// level below the nearest heading of a higher rank), not the step from its neighbour; items
// of no rank keep the standard rule.
#include <string_view>

#include "engine/toc_item.h"

namespace toc {

enum class HeadingRank {
    None,
    Part,        // "ОБЩАЯ ЧАСТЬ", "ЧАСТЬ ПЕРВАЯ"
    Section,     // "РАЗДЕЛ"
    Subsection,  // "ПОДРАЗДЕЛ"
    Chapter,     // "ГЛАВА"
    Paragraph,   // "§ 1."
    Article,     // "СТАТЬЯ"
};

// The section sign: 0xA7 in code page 1251; a file in code page 866, which has no such
// letter, holds the byte 0x15 that DOS shows as the sign, and the load passes it unchanged.
constexpr bool IsParagraphSign(char c) {
    return c == '\xA7' || c == '\x15';
}

// The rank of a heading line (left-trimmed, any letter case).
HeadingRank RankOf(std::string_view line);

// ClassifyHeading, except that a part, a subsection and a paragraph, which the standard
// classifier takes for plain titles, get the kind of their rank: section and chapter kinds,
// which the layout and the case conversion treat as they treat sections and chapters.
TocItemKind ClassifyRankedHeading(std::string_view line);

// Each item whose first text line has a rank gets the kind of that rank.
void ClassifyRanks(TocItems& items);

// Gives each item of a rank the level one below the nearest item before it of a higher rank
// (the top level without one, or one level deeper under a leading document title); other
// items stay unassigned for the standard rule, which also puts the first item at level 0.
void AssignRankLevels(TocItems& items);

}  // namespace toc
