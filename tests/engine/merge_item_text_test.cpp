/*
 * Checks MergeItemText, which turns each item's lines into one line and drops repeated headings.
 * Whitespace collapses to single spaces, spaced dashes close up, and a later item that echoes an
 * earlier one, or repeats it in a run, is removed. The tables show which texts count as echoes and
 * how far apart they may stand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cleanup_test_items.h"
#include "engine/item_cleanup.h"

namespace toc {
namespace {

using testing::FirstLines;
using testing::Item;
using testing::L;

// Tabs and newlines count as spaces. In а - - б the space between the dashes is used by the first
// replacement, so the second dash keeps only the space after it.
TEST(MergeItemText, MakesOneLineWithSingleSpacesAndJoinedDashes) {
    const struct {
        Lines in;
        std::string_view out;
    } cases[] = {
        {L({"\t Глава 1 -"_cp, "Общие   положения \t"_cp}), "Глава 1-Общие положения"_cp},
        {L({"Статьи 1 -  3"_cp}), "Статьи 1-3"_cp},
        {L({"а - - б"_cp}), "а-- б"_cp},  // replacements do not overlap
        {L({"а\nб"_cp, "в"_cp}), "а б в"_cp},
    };
    for (const auto& c : cases) {
        TocItems items{TocItem{KindOther, 0, -1, c.in}};
        MergeItemText(items);
        EXPECT_EQ(items.front().text, L({c.out})) << c.out;
    }
}

// The merge closes 1 - 3 to 1-3, so SpaceNumberRanges must run after it to space the range again.
// Глава 1-Общие stays closed because Общие is not a number.
TEST(MergeItemText, NumberRangesGetTheirSpacesBackLater) {
    TocItems items{Item(0, {"Глава 1 - Общие положения"_cp}), Item(5, {"Статьи 1 - 3"_cp})};
    MergeItemText(items);
    SpaceNumberRanges(items);
    EXPECT_EQ(FirstLines(items), L({"Глава 1-Общие положения"_cp, "Статьи 1 - 3"_cp}));
}

// One echo scenario: a label for the failure message, the items in order, and the first lines
// expected to remain.
struct EchoCase {
    const char* name;
    std::vector<TocItem> in;
    Lines out;
};

// From the table, a later item is an echo when its text is what follows a case-sensitive
// Приложение or Таблица, a space, an optional N and a number, or when it is the heading with N
// dropped. The echo must stand at most 30 lines after its source. Each source drops one echo, and
// a dropped echo is no source.
TEST(MergeItemText, RemovesTheFirstLaterEchoOfEachItem) {
    const EchoCase cases[] = {
        {"keyword then the title",
         {Item(10, {"Приложение Форма заявления"_cp}), Item(12, {"Форма заявления"_cp})},
         L({"Приложение Форма заявления"_cp})},
        {"keyword, number, title",
         {Item(10, {"Приложение 1 Форма"_cp}), Item(12, {"Форма"_cp})},
         L({"Приложение 1 Форма"_cp})},
        {"keyword not followed by a space",
         {Item(10, {"Приложение. 1 Форма"_cp}), Item(12, {"Форма"_cp})},
         L({"Приложение. 1 Форма"_cp, "Форма"_cp})},
        {"number sign dropped",
         {Item(10, {"Приложение N 1 к Положению"_cp}), Item(12, {"Приложение 1 к Положению"_cp})},
         L({"Приложение N 1 к Положению"_cp})},
        {"keyword, number sign, number, title",
         {Item(10, {"Приложение N 1 Форма заявления"_cp}), Item(40, {"Форма заявления"_cp})},
         L({"Приложение N 1 Форма заявления"_cp})},
        {"beyond thirty lines",
         {Item(10, {"Приложение N 1 Форма заявления"_cp}), Item(41, {"Форма заявления"_cp})},
         L({"Приложение N 1 Форма заявления"_cp, "Форма заявления"_cp})},
        {"tables too",
         {Item(10, {"Таблица 2 Показатели"_cp}), Item(11, {"Показатели"_cp})},
         L({"Таблица 2 Показатели"_cp})},
        {"the keyword is case-sensitive",
         {Item(10, {"ПРИЛОЖЕНИЕ N 1 ФОРМА"_cp}), Item(11, {"ФОРМА"_cp})},
         L({"ПРИЛОЖЕНИЕ N 1 ФОРМА"_cp, "ФОРМА"_cp})},
        {"same words, not adjacent",
         {Item(1, {"Общие положения"_cp}), Item(2, {"Цели"_cp}), Item(31, {"Общие положения"_cp})},
         L({"Общие положения"_cp, "Цели"_cp})},
        {"one echo per item",
         {Item(10, {"Приложение N 1 Форма"_cp}), Item(11, {"Форма"_cp}), Item(12, {"Форма"_cp})},
         L({"Приложение N 1 Форма"_cp, "Форма"_cp})},
        {"only later items",
         {Item(5, {"Форма"_cp}), Item(10, {"Приложение N 1 Форма"_cp})},
         L({"Форма"_cp, "Приложение N 1 Форма"_cp})},
        {"a removed echo is no source",
         {Item(1, {"Приложение N 1 Форма"_cp}), Item(2, {"Приложение 1 Форма"_cp}),
          Item(3, {"Форма"_cp})},
         L({"Приложение N 1 Форма"_cp, "Форма"_cp})},
    };
    for (const EchoCase& c : cases) {
        TocItems items = c.in;
        MergeItemText(items);
        EXPECT_EQ(FirstLines(items), c.out) << c.name;
    }
}

// Adjacent items whose texts match apart from case and line breaks collapse to the first however
// far apart they stand. The later Общие положения survives because Цели broke the run.
TEST(MergeItemText, ARunOfEqualItemsKeepsItsFirstAtAnyDistance) {
    TocItems items{Item(1, {"Общие положения"_cp}), Item(500, {"ОБЩИЕ ПОЛОЖЕНИЯ"_cp}),
                   Item(900, {"общие"_cp, "положения"_cp}), Item(901, {"Цели"_cp}),
                   Item(902, {"Общие положения"_cp})};
    MergeItemText(items);
    EXPECT_EQ(FirstLines(items), L({"Общие положения"_cp, "Цели"_cp, "Общие положения"_cp}));
    EXPECT_EQ(items[1].line, 901);
}

// Blank items become one empty line instead of vanishing. Two in a row collapse like any run, and
// that line separates the two Цели items.
TEST(MergeItemText, AnItemWithoutTextBecomesAnEmptyLineThatSeparatesARun) {
    TocItems items{Item(1, {"Цели"_cp}), Item(2, {}), Item(3, {"   "}), Item(90, {"Цели"_cp})};
    MergeItemText(items);
    EXPECT_EQ(FirstLines(items), L({"Цели"_cp, "", "Цели"_cp}));
    EXPECT_EQ(items[1].text, L({""}));
}

}  // namespace
}  // namespace toc
