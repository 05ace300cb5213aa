/*
 * Checks the per-line repair passes of the item cleanup. Most tests use a table of input and
 * expected lines in code page 1251, and each row marks one edge of a rule: what counts as a
 * number, how far a pass looks, and where a length limit falls.
 */
#include <gtest/gtest.h>

#include "cleanup_test_items.h"
#include "engine/item_cleanup.h"
#include "store/marker_line.h"

namespace toc {
namespace {

using testing::Item;
using testing::L;

struct LineCase {
    std::string_view in;
    std::string_view out;
};

// Runs a per-item pass on a one-line item and returns that line.
template <typename Pass>
std::string OnLine(Pass pass, std::string_view line) {
    TocItems items{Item(0, {line})};
    pass(items);
    return items.front().text.front();
}

TEST(CutArticleReferences, CutsARangeOrAPlainNumberAfterTheFirstReference) {
    // The reference and one space before it are cut when nothing, a number, or a number with a
    // dash and anything after it follows. A bare letter suffix like 12а, a second reference, or no
    // space after the stop keeps the line.
    const LineCase cases[] = {
        {"Глава 2. Права ст. 5-9"_cp, "Глава 2. Права"_cp},
        {"Глава 2. Права ст. 12"_cp, "Глава 2. Права"_cp},
        {"Глава 2. Права ст. 12а"_cp, "Глава 2. Права ст. 12а"_cp},
        {"Глава 2. Права ст. 12а-в"_cp, "Глава 2. Права"_cp},  // any dash after it cuts
        {"Права  ст. 7 "_cp, "Права "_cp},                     // the text before stays as is
        {"Права ст. "_cp, "Права"_cp},                       // nothing after it counts as a number
        {"Права ст. 1а ст. 5"_cp, "Права ст. 1а ст. 5"_cp},  // only the first reference
        {"Права ст.5"_cp, "Права ст.5"_cp},
    };
    for (const LineCase& c : cases) EXPECT_EQ(OnLine(CutArticleReferences, c.in), c.out) << c.in;
}

// Only the last line of an item is cut, and an item with no lines stays empty.
TEST(CutArticleReferences, LooksOnlyAtTheLastLine) {
    TocItems items{Item(0, {"Глава 2 ст. 5"_cp, "Права ст. 6"_cp}), Item(1, {})};
    CutArticleReferences(items);
    EXPECT_EQ(items[0].text, L({"Глава 2 ст. 5"_cp, "Права"_cp}));
    EXPECT_TRUE(items[1].text.empty());
}

// A line of three or more bytes that ends in a hyphen right after a letter is joined to the next
// line, and that line's leading spaces are dropped. Joins chain, so По- ло- жение becomes one
// word, while a spaced dash, a two-byte 1- or a hyphen on the last line stays.
TEST(JoinHyphenatedLines, JoinsWordBreaksOnly) {
    const struct {
        Lines in;
        Lines out;
    } cases[] = {
        {L({"Положе-"_cp, "  ние о порядке"_cp}), L({"Положение о порядке"_cp})},
        {L({"По-"_cp, "ло-"_cp, "жение"_cp, "Цели-"_cp}), L({"Положение"_cp, "Цели-"_cp})},
        {L({"Раздел 1 -"_cp, "Общие"_cp}), L({"Раздел 1 -"_cp, "Общие"_cp})},
        {L({"1-"_cp, "2"_cp}), L({"1-"_cp, "2"_cp})},  // two bytes are too short
        {L({"абв-"_cp, ""}), L({"абв"_cp})},
    };
    for (const auto& c : cases) {
        TocItems items{TocItem{KindOther, 0, -1, c.in}};
        JoinHyphenatedLines(items);
        EXPECT_EQ(items.front().text, c.out) << c.in.front();
    }
}

// The marker line goes as a whole, and each control byte becomes one space; the long line of plain
// letters passes unchanged.
TEST(DropMarkerLinesAndBlankControlCharacters, CleanEachLine) {
    const std::string marker = MarkerLine(Marker::Right);
    const std::string wide(66, 'x');
    TocItems items{TocItem{KindOther,
                           0,
                           -1,
                           {marker,
                            "a\x01"
                            "b\x02"
                            "c\x03",
                            wide}}};
    DropMarkerLines(items);
    BlankControlCharacters(items);
    EXPECT_EQ(items.front().text, L({"a b c ", wide}));
}

// A keyword heading gets a full stop only when it has none and is at most 39 bytes long once its
// leading spaces are trimmed. Статья is not among the keywords.
TEST(AddFullStopToKeywordHeadings, ShortUnstoppedKeywordHeadings) {
    const LineCase cases[] = {
        {"Глава 1"_cp, "Глава 1."_cp},
        {"  РАЗДЕЛ II"_cp, "РАЗДЕЛ II."_cp},
        {"Частью первой"_cp, "Частью первой."_cp},  // no space needed after the keyword
        {"ГЛАВА 1. ОБЩИЕ"_cp, "ГЛАВА 1. ОБЩИЕ"_cp},
        {"Статья 1"_cp, "Статья 1"_cp},
        {"Глава 1 о порядке рассмотрения обращений"_cp,
         "Глава 1 о порядке рассмотрения обращений"_cp},  // 40 bytes
        {"Глава 1 о порядке рассмотрения обращени"_cp,
         "Глава 1 о порядке рассмотрения обращени."_cp},  // 39 bytes
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(OnLine(AddFullStopToKeywordHeadings, c.in), c.out) << c.in;
}

// Only Приложение, then a number with or without N, then a final stop loses that stop. The first
// stop after the keyword goes, so 1.1. becomes 11.
TEST(TrimAnnexNumber, DropsTheFullStopOfABareAppendixNumber) {
    const LineCase cases[] = {
        {"Приложение 1."_cp, "Приложение 1"_cp},
        {"Приложение N 1."_cp, "Приложение N 1"_cp},
        {"Приложение 1. Форма"_cp, "Приложение 1. Форма"_cp},
        {"Приложение N 1 Форма."_cp, "Приложение N 1 Форма."_cp},
        {"Приложение 1.1."_cp, "Приложение 11."_cp},  // the first full stop goes
        {"Приложения 1."_cp, "Приложения 1."_cp},
        {"Таблица 1."_cp, "Таблица 1."_cp},
    };
    for (const LineCase& c : cases) EXPECT_EQ(OnLine(TrimAnnexNumber, c.in), c.out) << c.in;
}

// A word made only of digits and dashes has each dash spaced, even a trailing one. A word with a
// letter or a stop, like 1-Общие or 4-5., is left as it is, and the spaces between words keep
// their widths.
TEST(SpaceNumberRanges, SpacesTheDashesOfNumberWords) {
    const LineCase cases[] = {
        {"Статьи 12-15"_cp, "Статьи 12 - 15"_cp},
        {"Глава 1-Общие положения"_cp, "Глава 1-Общие положения"_cp},
        {"1-3"_cp, "1 - 3"_cp},
        {"Пункты 1-2-3 и 4-5."_cp, "Пункты 1 - 2 - 3 и 4-5."_cp},
        {"  7-8  и 9-"_cp, "  7 - 8  и 9 - "_cp},
    };
    for (const LineCase& c : cases) EXPECT_EQ(OnLine(SpaceNumberRanges, c.in), c.out) << c.in;
}

}  // namespace
}  // namespace toc
