/*
 * Tests how recognised TOC items are written back into the document's lines. AssignLevels gives
 * each item a level from its kind, and ShiftAfterIntroduction moves items down below an
 * introduction entry. AdjustCase sets a heading's case by kind and level, and WriteBack inserts a
 * marker block with an item's text in front of its line. WriteToc takes the lines, the items, a
 * keep flag passed by reference, a dictionary and a layout flag, then writes the blocks. It may
 * drop the leading item and, when laying out, adds asterisks, indent and case changes.
 */
#include <gtest/gtest.h>

#include "engine/write_toc.h"
#include "store/code_page.h"
#include "store/cp1251_literal.h"
#include "store/marker_line.h"

namespace toc {
namespace {

// Builds an item with one line of text; level -1 marks it as not yet assigned, the value
// AssignLevels fills in.
TocItem Item(int kind, int line, std::string_view text = "x", int level = -1) {
    TocItem item;
    item.kind = kind;
    item.line = line;
    item.level = level;
    item.text = {std::string(text)};
    return item;
}

// Collects the levels in list order so a case can compare them at once.
std::vector<int> Levels(const TocItems& items) {
    std::vector<int> levels;
    for (const TocItem& item : items) levels.push_back(item.level);
    return levels;
}

// Copies the views into owned lines.
Lines L(std::initializer_list<std::string_view> lines) {
    return Lines(lines.begin(), lines.end());
}

const std::string& Open() {
    return MarkerLine(Marker::TocOpen);
}
const std::string& Close() {
    return MarkerLine(Marker::TocClose);
}

TEST(AssignLevels, FollowsTheKindHierarchy) {
    struct Case {
        std::vector<int> kinds;
        std::vector<int> preset;  // -1: not assigned yet
        std::vector<int> expected;
    };
    const Case cases[] = {
        // РАЗДЕЛ I, ГЛАВА 1, 1., 2., ГЛАВА 2, РАЗДЕЛ II
        {{2, 4, 5, 5, 4, 2}, {-1, -1, -1, -1, -1, -1}, {0, 1, 2, 2, 1, 0}},
        // a kind seen before returns to its level, not to the running one
        {{2, 4, 5, 10, 4}, {-1, -1, -1, -1, -1}, {0, 1, 2, 3, 1}},
        // a kind-1 item is at level 0 and the next deeper item one below it
        {{0, 2, 4, 1, 4}, {-1, -1, -1, -1, -1}, {0, 1, 2, 0, 1}},
        // a preset level stays and leads the items after it
        {{2, 1, 4}, {-1, 2, -1}, {0, 2, 3}},
        // the first item always gets level 0
        {{5, 5}, {3, -1}, {0, 0}},
        // a single item is not touched
        {{5}, {-1}, {-1}},
    };
    for (const Case& c : cases) {
        TocItems items;
        for (std::size_t i = 0; i < c.kinds.size(); ++i)
            items.push_back(Item(c.kinds[i], static_cast<int>(i), "x", c.preset[i]));
        AssignLevels(items);
        EXPECT_EQ(Levels(items), c.expected) << ::testing::PrintToString(c.kinds);
    }
}

TEST(ShiftAfterIntroduction, MovesTheItemsAfterAnIntroductionDown) {
    struct Case {
        int secondTaskLine;
        std::string lineBefore;  // the body line in front of it
        int expectedLevel;
    };
    // A line of 66 characters counts as full width in these cases.
    const std::string fullWidth(66, 'a');
    const std::string marker = MarkerLine(Marker::Title);
    const Case cases[] = {
        {6, "text", 4},     // near, no full-width line: the shift stays 2
        {12, "text", 3},    // more than five lines away: the shift becomes 1
        {6, fullWidth, 3},  // a full-width text line between: 1
        {6, marker, 4},     // a marker line is no text line
    };
    for (const Case& c : cases) {
        // The body line just in front of the second numbered item is replaced by each case's line.
        Lines lines(20, "text");
        lines[static_cast<std::size_t>(c.secondTaskLine - 1)] = c.lineBefore;
        TocItems items = {
            Item(KindTitle, 0, "ПОЛОЖЕНИЕ"_cp, 0),
            Item(KindOther, 2, "  Введение"_cp, 1),
            Item(KindNumbered1, 3, "1. Цели"_cp, 2),
            Item(KindOther, 4, "  Пояснения"_cp, 1),
            Item(KindNumbered1, c.secondTaskLine, "2. Задачи"_cp, 2),
            Item(KindAnnex, 14, "ПРИЛОЖЕНИЕ"_cp, 0),
            Item(KindNumbered1, 16, "1. Цели"_cp, 1),
        };
        ShiftAfterIntroduction(lines, items);
        // Only the items behind "  Введение" before the next level-1 entry move: 1. Цели goes from
        // 2 to 4. The items under the annex and the entries at level 1 keep their levels.
        EXPECT_EQ(Levels(items), (std::vector<int>{0, 1, 4, 1, c.expectedLevel, 0, 1}))
            << c.secondTaskLine;
    }
}

TEST(ShiftAfterIntroduction, NeedsATitleAndOneOfTheFourWords) {
    const std::pair<int, std::string_view> cases[] = {
        {KindAnnex, "Содержание"_cp}, {KindTitle, " Паспорт программы"_cp},
        {KindTitle, "Оглавление"_cp}, {KindChapter, "Введение"_cp},
        {KindTitle, "введение"_cp},
    };
    // In these rows the shift needs a title or an annex first and, in the second item, one of the
    // words with a capital letter, leading spaces allowed. A chapter in front, or the word in
    // lower case, leaves the levels at 0, 1, 2.
    const std::vector<int> shifted[] = {{0, 1, 4}, {0, 1, 4}, {0, 1, 4}, {0, 1, 2}, {0, 1, 2}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        TocItems items = {Item(cases[i].first, 0, "x", 0), Item(KindOther, 1, cases[i].second, 1),
                          Item(KindNumbered1, 2, "1. Цели"_cp, 2)};
        ShiftAfterIntroduction(Lines(5, "text"), items);
        EXPECT_EQ(Levels(items), shifted[i]) << Cp1251ToUtf8(cases[i].second);
    }
}

TEST(ShiftAfterIntroduction, AnUnindentedIntroductionStopsTheWalkAndIsNotLookedAtAgain) {
    // "Введение" at the margin is itself a kind-1 item: nothing moves, and the scan goes on
    // after it, so it does not open a shift for the "Содержание" behind it either.
    TocItems items = {Item(KindTitle, 0, "ЗАКОН"_cp, 0), Item(KindAnnex, 1, "Введение"_cp, 0),
                      Item(KindOther, 2, "  Содержание"_cp, 1),
                      Item(KindNumbered1, 3, "1. Цели"_cp, 2)};
    ShiftAfterIntroduction(Lines(5, "text"), items);
    EXPECT_EQ(Levels(items), (std::vector<int>{0, 0, 1, 2}));
}

TEST(WriteToc, LeadingTitleGoesUnlessAnotherItemIsAtTheTop) {
    struct Case {
        std::vector<int> kinds;
        bool keepFirstItem;
        std::vector<int> expectedLevels;
        bool expectedKeep;
        bool written;
    };
    // The first item goes and the rest move up a level unless keep is already set or another item
    // gets level 0; an annex does. It goes even when it is an annex. When one item or none would
    // remain, nothing is written and the levels stay as assigned, -1 for a single item.
    const Case cases[] = {
        {{KindTitle, KindNumbered1, KindNumbered2}, false, {0, 1}, false, true},
        {{KindTitle, KindNumbered1, KindNumbered2}, true, {0, 1, 2}, true, true},
        {{KindTitle, KindNumbered1, KindAnnex}, false, {0, 1, 0}, true, true},
        {{KindAnnex, KindChapter, KindChapter}, false, {0, 0}, false, true},
        {{KindTitle, KindNumbered1}, false, {0}, false, false},
        {{KindSection}, false, {-1}, false, false},
    };
    for (const Case& c : cases) {
        Lines lines(10, "text");
        TocItems items;
        for (std::size_t i = 0; i < c.kinds.size(); ++i)
            items.push_back(Item(c.kinds[i], static_cast<int>(2 * i)));
        // WriteToc sets this flag to true when it keeps the first item because a later one is also
        // at level 0.
        bool keep = c.keepFirstItem;
        const CUpperCaseWordsDict dict;
        // The final false turns off the layout, so each block holds the item's one text line, and
        // every written item adds three lines.
        WriteToc({&lines, items, keep, dict, false});
        const auto label = ::testing::PrintToString(c.kinds);
        EXPECT_EQ(Levels(items), c.expectedLevels) << label;
        EXPECT_EQ(keep, c.expectedKeep) << label;
        EXPECT_EQ(lines.size(), c.written ? 10 + 3 * items.size() : 10u) << label;
    }
}

TEST(WriteToc, WritesOneBlockInFrontOfEveryHeading) {
    const std::string_view headings[] = {"РАЗДЕЛ I"_cp,  "ГЛАВА 1"_cp, "1. Цели"_cp,
                                         "2. Задачи"_cp, "ГЛАВА 2"_cp, "РАЗДЕЛ II"_cp};
    const int kinds[] = {KindSection,   KindChapter, KindNumbered1,
                         KindNumbered1, KindChapter, KindSection};
    Lines lines;
    TocItems items;
    // Given out of order: the output sorts them by line.
    for (int i = 5; i >= 0; --i) {
        lines.insert(lines.begin(), std::string(headings[i]));
        items.push_back(Item(kinds[i], i, headings[i]));
    }
    bool keep = false;
    const CUpperCaseWordsDict dict;
    WriteToc({&lines, items, keep, dict});
    // Each block begins with one asterisk per level: section 0, chapter 1, numbered point 2.
    const char* stars[] = {"*", "**", "***", "***", "**", "*"};
    // Each heading gets a block of four lines in front of it, so six headings give 30 lines.
    // lines[5 * i + 2], the laid-out text, is not checked here.
    ASSERT_EQ(lines.size(), 6u * 5);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(lines[5 * i], Open()) << i;
        EXPECT_EQ(lines[5 * i + 1], stars[i]) << i;
        EXPECT_EQ(lines[5 * i + 3], Close()) << i;
        EXPECT_EQ(lines[5 * i + 4], headings[i]) << i;
    }
}

TEST(WriteToc, LaysOutAndAdjustsCaseUnlessScanning) {
    const Lines body = L({"РАЗДЕЛ I. ОБЩИЕ"_cp, "текст"_cp, "ГЛАВА 1. ПРАВА"_cp, "текст"_cp});
    const auto run = [&](bool layOut) {
        Lines lines = body;
        TocItems items = {Item(KindSection, 0, body[0]), Item(KindChapter, 2, body[2])};
        bool keep = false;
        const CUpperCaseWordsDict dict;
        WriteToc({&lines, items, keep, dict, layOut});
        return lines;
    };
    // With the layout, each block holds its asterisk line and text indented two spaces per level.
    // The section keeps the part after its number in capitals, "Раздел I. ОБЩИЕ". The level-1
    // chapter goes into sentence case, "Глава 1. Права".
    const Lines converted = L({Open(), "*", "Раздел I. ОБЩИЕ"_cp, Close(), body[0], body[1], Open(),
                               "**", "  Глава 1. Права"_cp, Close(), body[2], body[3]});
    EXPECT_EQ(run(true), converted);
    // Without the layout, as when scanning, each block holds just the heading line as it stands.
    const Lines scanned = {Open(), body[0], Close(), body[0], body[1],
                           Open(), body[2], Close(), body[2], body[3]};
    EXPECT_EQ(run(false), scanned);
}

TEST(WriteBack, InsertsBlocksInListOrderAndSkipsLinesOutsideTheText) {
    Lines lines = {"a", "b"};
    TocItems items = {Item(KindOther, -1, "bad"), Item(KindOther, 1, "x"), Item(KindOther, 1, "y"),
                      Item(KindOther, 2, "z"), Item(KindOther, 5, "far")};
    items[1].text.push_back("x2");
    WriteBack(lines, items);
    const Lines expected = {"a", Open(),  "x", "x2",   Close(), Open(),
                            "y", Close(), "b", Open(), "z",     Close()};
    EXPECT_EQ(lines, expected);
}

TEST(AdjustCase, ConvertsByKindAndLevel) {
    struct Case {
        int kind;
        int level;
        Lines text;
        Lines expected;
    };
    // Each text starts with its asterisk line, which AdjustCase leaves alone. Only the lines after
    // it change case, continuation lines included.
    const Case cases[] = {
        // deeper headings typed in capitals go into sentence case
        {KindChapter, 1, L({"**", "  ГЛАВА 1. ОБЩИЕ ПОЛОЖЕНИЯ"_cp}),
         L({"**", "  ГЛАВА 1. Общие положения"_cp})},
        {KindChapter, 1, L({"**", "  Глава 1. Общие положения"_cp}),
         L({"**", "  Глава 1. Общие положения"_cp})},
        // sections, titles and top chapters get their heading in capitals
        {KindSection, 0, L({"*", "Раздел I. Общие"_cp, "  положения"_cp}),
         L({"*", "Раздел I. ОБЩИЕ"_cp, "  ПОЛОЖЕНИЯ"_cp})},
        {KindSection, 2, L({"***", "    Раздел I. Общие"_cp}),
         L({"***", "    Раздел I. ОБЩИЕ"_cp})},
        {KindAnnex, 0, L({"*", "Приложение к договору"_cp}), L({"*", "Приложение к договору"_cp})},
        // numbered points at the top stay as they are
        {KindNumbered1, 0, L({"*", "1. ЦЕЛИ"_cp}), L({"*", "1. ЦЕЛИ"_cp})},
    };
    for (const Case& c : cases) {
        TocItems items = {Item(c.kind, 0, "", c.level)};
        items[0].text = c.text;
        AdjustCase(items, CUpperCaseWordsDict());
        // The heading line, converted to UTF-8, labels the failing row.
        EXPECT_EQ(items[0].text, c.expected) << Cp1251ToUtf8(c.text[1]);
    }
}

}  // namespace
}  // namespace toc
