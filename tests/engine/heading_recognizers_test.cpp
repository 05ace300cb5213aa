/*
 * Drives the recognisers that turn a document's lines, split into blocks by marker lines, into
 * TocItems. They find the kind title of the first title block, annex headings behind right-aligned
 * blocks, title and centred blocks, and articles of law-like texts. The file also tests the
 * near-duplicate check and the splitting of items that hold several headings. Each TocItem is
 * written as {kind, line index, a further int, heading lines}. The recognisers append to the
 * vector passed in, and FindTitleBlocks reads the items already there to reject repeats.
 */
#include "engine/heading_recognizers.h"

#include <gtest/gtest.h>

#include "engine/near_duplicates.h"
#include "store/cp1251_literal.h"
#include "store/marker_line.h"

namespace toc {
namespace {

// The marker lines are built once at namespace scope and shared by every test below.
const std::string kTitle = MarkerLine(Marker::Title);
const std::string kCentred = MarkerLine(Marker::Centred);
const std::string kRight = MarkerLine(Marker::Right);
const std::string kLeft = MarkerLine(Marker::Left);
const std::string kEnd = MarkerLine(Marker::BlockEnd);

std::string S(std::string_view text) {
    return std::string(text);
}

TEST(FindKindTitle, TakesTheFirstWholeLineOfTheTitleBlockThatIsADictionaryEntry) {
    // Dictionary entries are matched case-sensitively against the trimmed whole line, and only
    // inside the first title block. The item line is 2 in the first case, the line after the
    // blank, but the title marker's own index when no blank line comes before it.
    const Lines kinds = {S("КОДЕКС"_cp), S("ЗАКОН"_cp), S("УКАЗ"_cp)};
    const struct {
        const char* name;
        Lines lines;
        TocItems expected;
    } cases[] = {
        {"entry after a blank line",
         {S("Шапка"_cp), "", S("Москва"_cp), kTitle, S("Федеральный закон"_cp), S("  ЗАКОН "_cp),
          S("УКАЗ"_cp), kEnd},
         {{KindTitle, 2, -1, {S("ЗАКОН"_cp)}}}},
        {"title block opens the text",
         {kTitle, S("КОДЕКС"_cp), kEnd},
         {{KindTitle, 0, -1, {S("КОДЕКС"_cp)}}}},
        {"case matters", {kTitle, S("Закон"_cp), kEnd}, {}},
        {"only the first title block",
         {kTitle, S("О ПЕЧАТИ"_cp), kEnd, kTitle, S("ЗАКОН"_cp), kEnd},
         {}},
        {"unclosed block runs to the end",
         {S("Шапка"_cp), kTitle, S("ЗАКОН"_cp)},
         {{KindTitle, 1, -1, {S("ЗАКОН"_cp)}}}},
        {"no title block", {S("ЗАКОН"_cp)}, {}},
    };
    for (const auto& c : cases) {
        TocItems items;
        FindKindTitle(c.lines, kinds, items);
        EXPECT_EQ(items, c.expected) << c.name;
    }
}

// "Приложение N 2" becomes "Приложение 2." in front of the title block's lines. An approval block
// alone contributes no line, and an empty title block still yields an item. Any other text between
// the right block and the title block, a right block without these words, or a title block that
// closes on the last line yields nothing.
TEST(FindAnnexHeadings, RightAlignedHeaderFollowedByATitleBlock) {
    const struct {
        const char* name;
        Lines lines;
        TocItems expected;
    } cases[] = {
        {"appendix number",
         {S("Текст"_cp), "", kRight, S("Приложение N 2"_cp), S("к Положению"_cp), kEnd, "", kTitle,
          S("ФОРМА ЗАЯВЛЕНИЯ"_cp), kEnd, S("Текст"_cp)},
         {{KindAnnex, 2, 0, {S("Приложение 2."_cp), S("ФОРМА ЗАЯВЛЕНИЯ"_cp)}}}},
        {"approval only",
         {S("Текст"_cp), "", kRight, S("Утвержден приказом"_cp), kEnd, kTitle, S("ПОРЯДОК"_cp),
          kEnd, ""},
         {{KindAnnex, 2, 0, {S("ПОРЯДОК"_cp)}}}},
        {"approval only and an empty title block still give an item",
         {S("Текст"_cp), "", kRight, S("Утвержден"_cp), kEnd, kTitle, kEnd, ""},
         {{KindAnnex, 2, 0, {}}}},
        {"ordinary text after the block",
         {"", kRight, S("Приложение 1"_cp), kEnd, S("Текст"_cp), kTitle, S("ФОРМА"_cp), kEnd, ""},
         {}},
        {"the line that breaks off is examined again and no blank line stands above",
         {kRight, S("Таблица 1"_cp), kEnd, kRight, S("Приложение 3"_cp), kEnd, kTitle,
          S("ФОРМА"_cp), kEnd, ""},
         {{KindAnnex, 1, 0, {S("Приложение 3."_cp), S("ФОРМА"_cp)}}}},
        {"block without the words",
         {"", kRight, S("Москва"_cp), kEnd, "", kTitle, S("ФОРМА"_cp), kEnd, ""},
         {}},
        {"the last line never closes a block",
         {"", kRight, S("Приложение 1"_cp), kEnd, kTitle, S("ФОРМА"_cp), kEnd},
         {}},
    };
    for (const auto& c : cases) {
        TocItems items;
        bool keepFirstItem = false;
        FindAnnexHeadings(c.lines, items, keepFirstItem);
        EXPECT_EQ(items, c.expected) << c.name;
        // keepFirstItem comes out true exactly when an item was found.
        EXPECT_EQ(keepFirstItem, !c.expected.empty()) << c.name;
    }
}

// The first title block is taken as the document title and skipped, and the repeat of "Глава 1.
// Общие" two blocks later is dropped. New items follow the existing one, carry their title
// marker's index, get a kind from their text, and keep a leading blank line among their lines.
TEST(FindTitleBlocks, SkipsTheDocumentTitleAndNearDuplicates) {
    const Lines lines = {kTitle,
                         S("ЗАКОН"_cp),
                         kEnd,
                         S("Текст"_cp),
                         kTitle,
                         "",
                         S("Глава 1. Общие"_cp),
                         kEnd,
                         kTitle,
                         S("ГЛАВА  1. ОБЩИЕ"_cp),  // repeats the previous heading
                         kEnd,
                         kTitle,
                         kEnd,  // nothing collected yet: the block stays open
                         S("Раздел 2"_cp),
                         S("  ") + kEnd,  // holds the marker without closing the block
                         kEnd,
                         S("Текст"_cp)};
    TocItems items = {{KindOther, 31, -1, {S("Раздел 2"_cp)}}};  // 20 lines away: not near
    FindTitleBlocks(lines, items);
    const TocItems expected = {
        {KindOther, 31, -1, {S("Раздел 2"_cp)}},
        {KindChapter, 4, -1, {"", S("Глава 1. Общие"_cp)}},
        {KindSection, 11, -1, {S("Раздел 2"_cp)}},
    };
    EXPECT_EQ(items, expected);
}

TEST(FindCentredHeadings, TakesBlocksThatOpenWithANumberedHeading) {
    // Only the second block becomes an item: its Left marker is kept among the heading lines, and
    // the item line is its Centred marker's index 3. The block that opens with "ГЛАВА 1" is not
    // taken.
    const Lines lines = {kCentred,       S("ГЛАВА 1"_cp),
                         kEnd,           kCentred,
                         kLeft,          S("1. Общие положения"_cp),
                         S("и цели"_cp), kEnd,
                         kCentred,       S("1. Общие положения"_cp),
                         kEnd,           S("Текст"_cp)};
    TocItems items;
    FindCentredHeadings(lines, items);
    const TocItems expected = {
        {KindNumbered1, 3, -1, {kLeft, S("1. Общие положения"_cp), S("и цели"_cp)}},
    };
    EXPECT_EQ(items, expected);
}

TEST(NearDuplicates, NormalisedText) {
    // Lines are joined with single spaces, runs of spaces collapse, the ends are trimmed, and the
    // text is upper-cased. Blank lines give "".
    EXPECT_EQ(NormalisedText({KindOther, 0, -1, {S("  Глава  1."_cp), S("Общие "_cp)}}),
              S("ГЛАВА 1. ОБЩИЕ"_cp));
    EXPECT_EQ(NormalisedText({KindOther, 0, -1, {"", "  "}}), "");
    // only spaces are trimmed: a tab at either end stays part of the text
    EXPECT_EQ(NormalisedText({KindOther, 0, -1, {S("\tглава"_cp)}}), S("\tГЛАВА"_cp));
    EXPECT_EQ(NormalisedText({KindOther, 0, -1, {}}), "");
}

TEST(NearDuplicates, IsNewItemComparesWithinTwentyLines) {
    const TocItems items = {{KindChapter, 100, -1, {S("Глава 1. Общие положения"_cp)}}};
    const struct {
        std::int32_t line;
        std::string text;
        bool expected;
    } cases[] = {
        {100, S("ГЛАВА 1."_cp), false},                         // contained
        {81, S("Глава  1. Общие положения и цели"_cp), false},  // contains
        {119, S("общие"_cp), false},
        {80, S("Глава 1."_cp), true},
        {120, S("Глава 1."_cp), true},
        {100, S("Глава 2."_cp), true},
        {110, "", false},  // an empty text is in every other
    };
    // The index must give the same verdict as the linear IsNewItem on every case.
    NearDuplicateIndex index(items);
    for (const auto& c : cases) {
        const TocItem candidate{KindOther, c.line, -1, {c.text}};
        EXPECT_EQ(IsNewItem(items, candidate), c.expected) << c.line << " " << c.text;
        EXPECT_EQ(index.IsNew(candidate), c.expected) << c.line << " " << c.text;
    }
}

TEST(FindArticles, ArticlesOfLawLikeDocuments) {
    const std::string longArticleFirst = S("Статья 9. Длинная"_cp);
    // Items start at the marker lines directly above a heading, so Статья 2 at index 7 is reported
    // at 5, and a following indented line joins the heading. "Статья 3. Исключена." is cut to
    // "Статья 3", and Статья 6 is cut to "Статья 6" before its Left marker. Articles 4 and 5 are
    // rejected by the heading test. Статья 9, followed by nine text lines up to the end, gives no
    // item.
    Lines lines = {S("ФЕДЕРАЛЬНЫЙ ЗАКОН"_cp),
                   "",
                   S("Статья 1. Предмет"_cp),
                   S("  регулирования"_cp),
                   "",
                   kLeft,
                   kLeft,
                   S("Статья 2. Права"_cp),
                   S("(в ред. закона)"_cp),
                   S("Статья 3. Исключена."_cp),  // follows the amendment note
                   "",
                   S("Текст. Статья 4."_cp),
                   S("Статья 5 Права"_cp),
                   "",
                   S("Статья 6. Срок"_cp),
                   kLeft,
                   S("  действия:  "_cp),
                   "\x04\x04" + S("ГЛВ"_cp),
                   S("Статья 7. После маркера"_cp),
                   "",
                   S("Статья 8. Без"_cp),
                   S("отмены"_cp)};
    lines.push_back("");
    lines.push_back(longArticleFirst);
    for (int i = 0; i < 9; ++i) lines.push_back(S("строка"_cp));

    TocItems items;
    FindArticles(lines, items);
    const TocItems expected = {
        {KindArticle, 2, -1, {S("Статья 1. Предмет"_cp), S("  регулирования"_cp)}},
        {KindArticle, 5, -1, {S("Статья 2. Права"_cp)}},
        {KindArticle, 9, -1, {S("Статья 3"_cp)}},
        {KindArticle, 14, -1, {S("Статья 6"_cp)}},
        {KindArticle, 18, -1, {S("Статья 7. После маркера"_cp)}},
        {KindArticle, 20, -1, {S("Статья 8. Без"_cp), S("отмены"_cp)}},
    };
    EXPECT_EQ(items, expected);
}

TEST(FindArticles, OnlyLawLikeDocuments) {
    // ЗАКОН or УКАЗ must appear in capitals as a whole word within the first four lines, possibly
    // after blanks and spaces. ЗАКОНОДАТЕЛЬСТВО and the lower-case "закон" do not qualify.
    const struct {
        Lines head;
        bool lawLike;
    } cases[] = {
        {{S("ЗАКОН"_cp)}, true},
        {{"", "", S(" О ЗАКОНЕ"_cp)}, true},
        {{S("УКАЗ ПРЕЗИДЕНТА"_cp)}, true},
        {{S("ПОСТАНОВЛЕНИЕ"_cp), S("ЗАКОНОДАТЕЛЬСТВО"_cp)}, false},
        {{S("Федеральный закон"_cp)}, false},
        {{"", "", "", "", S("ЗАКОН"_cp)}, false},  // only the first four lines count
    };
    for (const auto& c : cases) {
        Lines lines = c.head;
        lines.push_back("");
        lines.push_back(S("Статья 1. Цели"_cp));
        TocItems items;
        FindArticles(lines, items);
        EXPECT_EQ(items.size(), c.lawLike ? 1u : 0u) << lines[0];
    }
}

TEST(FindArticles, TheSecondLineNeverStartsAnArticle) {
    // ЗАКОН at index 2 makes the text law-like, yet the heading at index 1 is still not taken.
    TocItems items;
    FindArticles(Lines{"", S("Статья 1. Цели"_cp), S("ЗАКОН"_cp)}, items);
    EXPECT_TRUE(items.empty());
}

// Blank lines and non-heading lines such as "Общие" are dropped. An item that splits leaves its
// place, and its pieces are appended after the untouched items, each with a kind from its own
// text. Each later piece takes the index of the matching body line found from the item's line
// onward, so "1. Цели" gets 4, not 0.
TEST(SplitMultiHeadingItems, PiecesGoToTheEndAndFindTheirBodyLines) {
    const Lines body = {S("1. Цели"_cp), S("Глава 1. Общие"_cp), S("текст"_cp), S("x"_cp),
                        S("1. Цели"_cp), S("2. Задачи"_cp),      S("Общие"_cp), S("3. Сроки"_cp)};
    TocItems items = {
        {KindChapter, 2, -1, {S("Глава 1. Общие"_cp), S("1. Цели"_cp), "  ", S("2. Задачи"_cp)}},
        {KindAnnex, 7, 0, {S("Приложение"_cp), ""}},
        {KindAnnex, 3, -1, {S("Общие"_cp), S("3. Сроки"_cp), S("продолжение"_cp)}},
    };
    SplitMultiHeadingItems(body, items);
    const TocItems expected = {
        {KindAnnex, 7, 0, {S("Приложение"_cp)}},
        {KindChapter, 2, -1, {S("Глава 1. Общие"_cp)}},
        {KindNumbered1, 4, -1, {S("1. Цели"_cp)}},
        {KindNumbered1, 5, -1, {S("2. Задачи"_cp)}},
        // the only piece of its item is closed at the end and looks up its line
        {KindNumbered1, 7, -1, {S("3. Сроки"_cp), S("продолжение"_cp)}},
    };
    EXPECT_EQ(items, expected);
}

TEST(SplitMultiHeadingItems, PieceWithoutItsLineInTheBodyKeepsTheItemLine) {
    TocItems items = {{KindChapter, 1, -1, {S("Глава 1"_cp), S("Глава 2"_cp), S("Глава 3"_cp)}}};
    SplitMultiHeadingItems(Lines{S("Глава 2"_cp), "", S("Глава 3"_cp)}, items);
    const TocItems expected = {
        {KindChapter, 1, -1, {S("Глава 1"_cp)}},
        {KindChapter, 1, -1, {S("Глава 2"_cp)}},  // only before the item's line
        {KindChapter, 2, -1, {S("Глава 3"_cp)}},
    };
    EXPECT_EQ(items, expected);
}

}  // namespace
}  // namespace toc
