#pragma once
// The number of a heading as the numbering check sees it: which kind of heading it is
// (article, chapter, section, part, point ...) and its number, with the insertions that
// amendments make ("12.1", "12-1", "5а").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/article_number.h"  // Number, ParseNumber: one parser with the engine

namespace toc {

// From the outermost to the innermost; an appendix starts a numbering of its own.
enum class HeadingKind {
    Appendix,    // "Приложение"
    Part,        // "Часть 1", "Часть первая"
    Section,     // "Раздел IV"
    Subsection,  // "Подраздел 2"
    Chapter,     // "Глава 3"
    Paragraph,   // "§ 2"
    Article,     // "Статья 12.1"
    RomanPoint,  // "IV. Заключение"
    Point,       // "1. Общие положения", "1.2. Цели" (depth 2)
};

struct HeadingNumber {
    HeadingKind kind = HeadingKind::Point;
    int depth = 1;  // points: how many numbers ("1.2." is 2); 1 for every other kind
    // A heading for several at once ("Статьи 15 - 17. Утратили силу") covers first..last.
    Number first, last;
    std::string firstText, lastText;  // as the heading writes them, code page 1251
};

// The kind and number of a heading line (code page 1251), or nothing when it is no
// numbered heading of a kind the check follows. An appendix needs no number.
std::optional<HeadingNumber> ParseHeadingNumber(std::string_view heading);

}  // namespace toc
