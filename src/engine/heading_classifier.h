#pragma once
// Pure functions that decide whether a line is a heading, of which kind, and where its
// number ends. None changes its input.
#include <cstddef>
#include <string_view>

#include "engine/toc_item.h"
#include "store/lines.h"

namespace toc {

// A line of exactly 66 bytes whose first byte is 0x04.
bool IsMarkerLine(std::string_view line);
// The whole line equals one of the eight format markers (ЗАГ ЦНТ ПРВ ЛЕВ ЛИП НФТ ТАБ ТТТ).
bool IsFormatMarker(std::string_view line);

bool IsNumberedHeading(std::string_view line);       // "1. Общие", "IV. Итоги"
bool IsNumberedAfterKeyword(std::string_view line);  // also "Глава 1. Общие"
bool IsStructuralHeading(std::string_view line);     // numbered, or РАЗДЕЛ/ГЛАВА/ЧАСТЬ/§
bool IsNumberedText(std::string_view line);
bool IsConvertibleHeading(std::string_view line);
bool IsArticleHeading(std::string_view line);        // "Статья 15. Права"
// With extended, also an article whose number has insertions and ends with its full stop
// ("Статья 12.1. Права", "Статья 12 - 1. Права", "Статья 7.1а. Срок"); extended off is
// IsArticleHeading(line).
bool IsArticleHeading(std::string_view line, bool extended);
// Where the full stop that ends the number of an article heading stands in the line
// ("Статья 12.1. Права" gives 11); npos when the number is no number of ReadArticleNumber
// or has no full stop of its own. With anyCase the keyword may be written in any case
// ("СТАТЬЯ 12.1. ПРАВА", as an old table of contents has it).
std::size_t ArticleNumberStop(std::string_view line, bool anyCase = false);
bool IsDigitsAndDashes(std::string_view word);

TocItemKind ClassifyHeading(std::string_view line);
TocItemKind ClassifyBlock(const Lines& lines);

// 1 plus the number of further structural headings among the non-marker lines.
int CountHeadingLines(const Lines& lines);
// The width of the number prefix: index of the first space after the first full stop.
std::size_t NumberEnd(std::string_view line);

}  // namespace toc
