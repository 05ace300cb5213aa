/*
 * Checks, table by table, that ParseNumber reads one number token and that ParseHeadingNumber
 * reads a heading's kind, depth and first and last number texts. Every Cyrillic string is written
 * in UTF-8 and turned into CP1251 before the call. The first table fixes which tokens give a
 * Number and which give none. The other two fix which headings count as numbered.
 */
#include "outline/heading_number.h"

#include <gtest/gtest.h>

#include "store/code_page.h"

namespace toc {
namespace {

// Builds a Number whose parts all carry false, so a row can write N({12, 1}) when no part is a
// letter suffix. Rows with letters build their Number by hand and mark the letter part true.
Number N(std::initializer_list<int> values) {
    Number number;
    for (int v : values) number.push_back({v, false});
    return number;
}

TEST(ParseNumberTest, ArabicRomanInsertionsAndLetters) {
    struct Row {
        const char* token;
        std::optional<Number> number;
    };
    // A letter suffix becomes its place in the alphabet with й not counted, so а gives 1, Б gives
    // 2 and к gives 10. A seven-digit token already gives no number even though it fits an int.
    // Doubled dots, two letters or a trailing hyphen also give none.
    const Row rows[] = {
        {"12", N({12})},
        {"12.", N({12})},
        {"12.1", N({12, 1})},
        {"12-1", N({12, 1})},
        {"7.1.2", N({7, 1, 2})},
        {"IV", N({4})},
        {"XIV.", N({14})},
        {"ХI", N({11})},  // Cyrillic Х
        {"5а", Number{{5, false}, {1, true}}},
        {"5Б", Number{{5, false}, {2, true}}},
        {"5к", Number{{5, false}, {10, true}}},  // й is never a suffix
        {"", std::nullopt},
        {"а", std::nullopt},
        {"12аб", std::nullopt},
        {"12..1", std::nullopt},
        {"1234567", std::nullopt},
        {"12345678901", std::nullopt},  // more digits than an int holds
        {"1.12345678901", std::nullopt},
        {"IIV-", std::nullopt},
    };
    // Rows stay in UTF-8 so they can be read. The conversion hands ParseNumber CP1251 bytes, and
    // the streamed token names the row that fails.
    for (const Row& row : rows)
        EXPECT_EQ(ParseNumber(Utf8ToCp1251(row.token)), row.number) << row.token;
}

TEST(ParseHeadingNumberTest, KindsAndTexts) {
    struct Row {
        const char* heading;
        HeadingKind kind;
        int depth;
        const char* first;
        const char* last;
    };
    // depth counts the parts of a Point number, so 1.2 gives 2. A heading that names several
    // articles keeps its first and last numbers apart, whether joined by a hyphen, и or a comma. A
    // spaced 12 - 1 comes back as 12-1, ordinal words become digits, and an appendix has a kind
    // but empty number texts.
    const Row rows[] = {
        {"Статья 12.1. Права", HeadingKind::Article, 1, "12.1", "12.1"},
        {"  СТАТЬЯ 5а", HeadingKind::Article, 1, "5а", "5а"},
        {"Статья 12 - 1", HeadingKind::Article, 1, "12-1", "12-1"},
        {"Статьи 15 - 17. Утратили силу", HeadingKind::Article, 1, "15", "17"},
        {"Статьи 15 и 16", HeadingKind::Article, 1, "15", "16"},
        {"Статьи 15, 16", HeadingKind::Article, 1, "15", "16"},
        {"Глава 3. Сфера", HeadingKind::Chapter, 1, "3", "3"},
        {"РАЗДЕЛ IV. ОСОБЫЕ", HeadingKind::Section, 1, "IV", "IV"},
        {"Подраздел 2", HeadingKind::Subsection, 1, "2", "2"},
        {"Часть третья", HeadingKind::Part, 1, "3", "3"},
        {"§ 2. Цели", HeadingKind::Paragraph, 1, "2", "2"},
        {"IV. Заключение", HeadingKind::RomanPoint, 1, "IV", "IV"},
        {"1.2. Цели", HeadingKind::Point, 2, "1.2", "1.2"},
        {"3. Сроки", HeadingKind::Point, 1, "3", "3"},
        {"ПРИЛОЖЕНИЕ N 1", HeadingKind::Appendix, 1, "", ""},
    };
    for (const Row& row : rows) {
        const auto heading = ParseHeadingNumber(Utf8ToCp1251(row.heading));
        ASSERT_TRUE(heading) << row.heading;
        EXPECT_EQ(heading->kind, row.kind) << row.heading;
        EXPECT_EQ(heading->depth, row.depth) << row.heading;
        EXPECT_EQ(Cp1251ToUtf8(heading->firstText), row.first) << row.heading;
        EXPECT_EQ(Cp1251ToUtf8(heading->lastText), row.last) << row.heading;
    }
}

// Each of these is rejected: a keyword with no number, an ordinal with a suffix, a bare year, a
// point with no space after its dot, a Roman part inside an Arabic point, the plural РАЗДЕЛЫ, a
// word of a kind that is not followed, and numbers with too many digits at any depth.
TEST(ParseHeadingNumberTest, NoNumberedHeading) {
    for (const char* heading : {"", "Общие положения", "Статья", "Глава седьмая-бис", "2003 год",
                                "1.Общие", "1.I. Итоги", "РАЗДЕЛЫ", "Таблица 1",
                                "12345678901. Итоги", "1.12345678901. Итоги", "Статья 12345678901"})
        EXPECT_FALSE(ParseHeadingNumber(Utf8ToCp1251(heading))) << heading;
}

}  // namespace
}  // namespace toc
