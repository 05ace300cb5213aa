#include <gtest/gtest.h>

#include "engine/text.h"
#include "engine/write_toc.h"
#include "store/code_page.h"
#include "store/cp1251_literal.h"

namespace toc {
namespace {

TocItem Item(int kind, int level, std::string_view text) {
    TocItem item;
    item.kind = kind;
    item.level = level;
    item.text = {std::string(text)};
    return item;
}

// Laid-out lines as they stand in the block: the asterisk line, then the text lines.
Lines LaidOut(int level, std::string_view text) {
    TocItem item = Item(KindChapter, level, text);
    LayOutItem(item);
    return item.text;
}

TEST(Justify, SpreadsSpacesFromTheFirstGapOn) {
    struct Case {
        std::string_view text;
        std::size_t width;
        std::string_view expected;
    };
    const Case cases[] = {
        {"a b c", 8, "a   b  c"},
        {"a b c", 9, "a   b   c"},
        {"  a   b ", 3, "a b "},
        {"word", 10, "word"},
        {"", 5, ""},
        {"abc def", 4, "abc def"},
    };
    for (const Case& c : cases) EXPECT_EQ(Justify(c.text, c.width), c.expected) << c.text;
}

TEST(LayOutItem, WrapsALongHeadingToTheWidthOfItsLevel) {
    const std::size_t lengths[] = {5, 7, 3, 9, 6, 4, 8, 2, 10};
    std::string text;
    for (std::size_t i = 0; text.size() < 150; ++i) {
        if (!text.empty())
            text += ' ';
        text += std::string(lengths[i % std::size(lengths)], '\xEE');
    }
    const Lines lines = LaidOut(1, text);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "**");
    EXPECT_EQ(lines[1].size(), 66u);
    EXPECT_EQ(lines[1].find_first_not_of(' '), 2u);
    for (std::size_t i = 2; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].find_first_not_of(' '), 4u) << i;
        if (i + 1 < lines.size()) {
            EXPECT_EQ(lines[i].size(), 66u) << i;
        }
    }
    EXPECT_LE(lines.back().size(), 66u);
    const std::string last = lines.back().substr(4);
    EXPECT_EQ(last, CollapseSpaces(last));
    const Lines body(lines.begin() + 1, lines.end());
    EXPECT_EQ(CollapseSpaces(Trim(JoinWithSpaces(body))), text);
}

TEST(LayOutItem, ShortHeadingIsIndentedAndLeftAsItStands) {
    EXPECT_EQ(LaidOut(0, "ГЛАВА 1.  Общие "_cp), (Lines{"*", std::string("ГЛАВА 1. Общие "_cp)}));
    EXPECT_EQ(LaidOut(2, "1. Цели"_cp), (Lines{"***", std::string("    1. Цели"_cp)}));
    EXPECT_EQ(LaidOut(0, ""), Lines{"*"});
    // A first word wider than the line flushes the still empty buffer as the first line.
    const std::string wide(70, '\xEE');
    EXPECT_EQ(LaidOut(1, wide + " x"), (Lines{"**", "  ", "    " + wide, "    x"}));
}

TEST(LayOutItem, HangsTheNumberOfAKeywordHeadingOnly) {
    const std::string rest(
        " Общие положения о порядке предоставления сведений в органы власти субъектов"_cp);
    const Lines chapter = LaidOut(0, std::string("Глава 1."_cp) + rest);
    ASSERT_GE(chapter.size(), 3u);
    EXPECT_EQ(chapter[1].size(), 66u);
    EXPECT_TRUE(chapter[1].starts_with("Глава 1. О"_cp)) << Cp1251ToUtf8(chapter[1]);
    const Lines numbered = LaidOut(0, "1.2." + rest);
    ASSERT_GE(numbered.size(), 3u);
    EXPECT_EQ(numbered[1].size(), 66u);
    EXPECT_TRUE(numbered[1].starts_with("1.2.  "_cp)) << Cp1251ToUtf8(numbered[1]);
}

TEST(LayOutItem, HangingNumberRuleStopsAfterTheSecondLine) {
    // Each 63-character run fills one line, and each has a full stop after a letter.
    const std::string_view run =
        "абв. где жзи клм нопр сту фхц чшщ ыэю яабв гдеж зикл мноп рстуф"_cp;
    std::string text(run);
    for (int i = 0; i < 3; ++i) text += " " + std::string(run);
    const Lines lines = LaidOut(0, text);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[1].starts_with("абв. где  жзи"_cp)) << Cp1251ToUtf8(lines[1]);
    EXPECT_TRUE(lines[2].starts_with("  абв. где  жзи"_cp)) << Cp1251ToUtf8(lines[2]);
    EXPECT_TRUE(lines[3].starts_with("  абв.  где жзи"_cp)) << Cp1251ToUtf8(lines[3]);
    EXPECT_EQ(lines[4], "  " + std::string(run));
}

// An item nested deeper than the line is wide (35 asterisks and more) has a negative width:
// its first word, even the empty word of an empty text, does not fit, so a line of the
// indentation alone comes first.
TEST(LayOutItem, NegativeWidthStartsWithALineOfTheIndentation) {
    const std::string word(std::string_view("Слово"_cp));
    const struct {
        int level;
        std::string text;
        Lines expected;
    } cases[] = {
        {33, "", {std::string(34, '*')}},
        {34, "", {std::string(35, '*'), std::string(68, ' ')}},
        {34, word, {std::string(35, '*'), std::string(68, ' '), std::string(70, ' ') + word}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LaidOut(c.level, c.text), c.expected) << c.level << " " << c.text.size();
}

TEST(LayOutItems, NumbersOfAGroupShareTheTextColumn) {
    TocItems items = {Item(KindNumbered1, 0, "1. Цели"_cp), Item(KindNumbered1, 0, "10. Задачи"_cp),
                      Item(KindNumbered1, 1, "2. Права"_cp)};
    LayOutItems(items);
    EXPECT_EQ(items[0].text[1], "1.  Цели"_cp);
    EXPECT_EQ(items[1].text[1], "10. Задачи"_cp);
    EXPECT_EQ(items[2].text[1], "  2. Права"_cp);
}

TEST(LayOutItems, AKindOneItemEndsTheGroup) {
    TocItems items = {Item(KindNumbered1, 0, "1. Цели"_cp), Item(KindAnnex, 0, "ПРИЛОЖЕНИЕ"_cp),
                      Item(KindNumbered1, 0, "10. Задачи"_cp)};
    LayOutItems(items);
    EXPECT_EQ(items[0].text[1], "1. Цели"_cp);
    EXPECT_EQ(items[2].text[1], "10. Задачи"_cp);
}

TEST(LayOutItems, LongGroupMemberWrapsAtTheColumn) {
    const std::string rest(" Общие положения о порядке предоставления сведений в органы власти"_cp);
    TocItems items = {Item(KindNumbered1, 0, "1." + rest), Item(KindNumbered1, 0, "10. Цели"_cp)};
    LayOutItems(items);
    const Lines& text = items[0].text;
    ASSERT_EQ(text.size(), 3u);
    EXPECT_EQ(text[1].size(), 66u);
    EXPECT_TRUE(text[1].starts_with("1.  Общие"_cp)) << text[1];
    EXPECT_EQ(text[2].find_first_not_of(' '), 4u);
}

TEST(AlignNumbers, HangsAFullStopOnEveryLine) {
    // 60-character runs fill one line of the 62 columns left by column 4 each; the two
    // spare columns go after the hanging "абв." on every line, not after the first word.
    const std::string run("абв. где жзи клм нопр сту фхц чшщ ыэю яабв гдеж зикл мно рст"_cp);
    ASSERT_EQ(run.size(), 60u);
    TocItem item;
    item.text = {"*", "1. " + run + " " + run + " " + run + " " + run};
    AlignNumbers(item, 4);
    ASSERT_EQ(item.text.size(), 5u);
    const std::string hung("абв. где  жзи  клм"_cp);
    EXPECT_EQ(item.text[1], "1.  " + hung + run.substr(16)) << Cp1251ToUtf8(item.text[1]);
    EXPECT_EQ(item.text[2], "    " + hung + run.substr(16)) << Cp1251ToUtf8(item.text[2]);
    EXPECT_EQ(item.text[3], "    " + hung + run.substr(16)) << Cp1251ToUtf8(item.text[3]);
    EXPECT_EQ(item.text[4], "    " + run);
}

// A number that ends at column 66 or later leaves a negative width: an item with nothing
// after its number gets an empty text line, so its number is padded to the column; within
// the line width the number stands alone.
TEST(AlignNumbers, ANumberAloneIsPaddedOnlyWhenTheColumnIsBeyondTheLine) {
    const std::string longNumber = std::string(60, ' ') + "1.2.3.";  // ends at column 66
    const struct {
        std::string line;
        std::size_t column;
        std::string expected;
    } cases[] = {
        {longNumber, 67, longNumber + " "},
        {longNumber.substr(2), 67, longNumber.substr(2) + "   "},
        {"1.", 4, "1."},
        {"  1.", 66, "  1."},
    };
    for (const auto& c : cases) {
        TocItem item;
        item.text = {"*", c.line};
        AlignNumbers(item, c.column);
        EXPECT_EQ(item.text, (Lines{"*", c.expected})) << c.line << " at " << c.column;
    }
}

TEST(CapitaliseKeyword, LowersTheKeywordButNotARomanNumber) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ГЛАВА 1. Общие"_cp, "Глава 1. Общие"_cp},
        {"  СТАТЬЯ 5. Права"_cp, "  Статья 5. Права"_cp},
        {"РАЗДЕЛ IV. Итоги"_cp, "Раздел IV. Итоги"_cp},
        {"XIV. Итоги"_cp, "XIV. Итоги"_cp},
        {"ГЛАВА 1 Общие"_cp, "ГЛАВА 1 Общие"_cp},
        {"ГЛАВА ПЕРВАЯ. Общие"_cp, "ГЛАВА ПЕРВАЯ. Общие"_cp},
    };
    for (const auto& [line, expected] : cases) {
        TocItem item;
        item.text = {"*", std::string(line)};
        CapitaliseKeyword(item);
        EXPECT_EQ(item.text[1], expected) << Cp1251ToUtf8(line);
    }
}

TEST(FormNumberHeadings, MovesTheFormNumberBehindTheTitle) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ФОРМА N 3. Заявление о выдаче"_cp, "Заявление о выдаче (Форма N 3)"_cp},
        {"Форма N 12 . Анкета"_cp, "Анкета (Форма N 12)"_cp},
        // the number is taken from the upper-cased line
        {"Форма N 3а. Анкета"_cp, "Анкета (Форма N 3А)"_cp},
        {"ФОРМА N 3 Заявление"_cp, "ФОРМА N 3 Заявление"_cp},
        {"ФОРМА 3. Заявление"_cp, "ФОРМА 3. Заявление"_cp},
    };
    for (const auto& [line, expected] : cases) {
        TocItem item;
        item.text = {std::string(line)};
        FormNumberHeadings(item);
        EXPECT_EQ(item.text[0], expected) << Cp1251ToUtf8(line);
    }
}

}  // namespace
}  // namespace toc
