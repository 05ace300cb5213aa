/*
 * Exercises the free predicates that classify heading lines: marker lines, numbered, structural
 * and article headings, the kind of a line or block, heading line counts and where a number ends.
 * Most tests run tables of line and expected value through ExpectEach, which reports the
 * predicate's name and the line on failure.
 */
#include "engine/heading_classifier.h"

#include <gtest/gtest.h>

#include <string>

#include "store/cp1251_literal.h"
#include "store/marker_line.h"

namespace toc {
namespace {

struct LineCase {
    std::string_view line;
    bool expected;
};

// Taking a plain function pointer limits this helper to predicates with the signature
// bool(std::string_view).
void ExpectEach(bool (*predicate)(std::string_view), const char* name,
                std::initializer_list<LineCase> cases) {
    for (const LineCase& c : cases)
        EXPECT_EQ(predicate(c.line), c.expected) << name << " on \"" << c.line << "\"";
}

// A marker line is exactly 66 characters and starts with byte 0x04: adding a space, or using 66
// dashes, makes it fail. IsFormatMarker accepts Title and Ttt but rejects BlockEnd, TocOpen and a
// marker with extra text.
TEST(HeadingClassifier, MarkerLines) {
    const std::string open = MarkerLine(Marker::TocOpen);
    EXPECT_TRUE(IsMarkerLine(open));
    EXPECT_TRUE(IsMarkerLine("\x04" + std::string(65, 'x')));
    EXPECT_FALSE(IsMarkerLine(open + " "));
    EXPECT_FALSE(IsMarkerLine(std::string(66, '-')));
    EXPECT_FALSE(IsMarkerLine(""));

    EXPECT_TRUE(IsFormatMarker(MarkerLine(Marker::Title)));
    EXPECT_TRUE(IsFormatMarker(MarkerLine(Marker::Ttt)));
    EXPECT_FALSE(IsFormatMarker(MarkerLine(Marker::BlockEnd)));
    EXPECT_FALSE(IsFormatMarker(open));
    EXPECT_FALSE(IsFormatMarker(MarkerLine(Marker::Right) + "x"));
}

// Leading spaces and tabs are skipped, and the number must be followed by ". " and more text. So
// "1.", "1.Общие" and "2003 год" fail, while a bare ". Точка" passes.
TEST(HeadingClassifier, NumberedHeadings) {
    ExpectEach(IsNumberedHeading, "IsNumberedHeading",
               {{"1. Общие положения"_cp, true},
                {"1.2. Цели"_cp, true},
                {"IV. Заключение"_cp, true},
                {" \t 3. Отступ"_cp, true},
                {". Точка"_cp, true},
                {"1 Общие"_cp, false},
                {"2003 год"_cp, false},
                {"Статья 5."_cp, false},
                {"1.Общие положения"_cp, false},
                {"iv. заключение"_cp, false},  // only the capitals are number characters
                {"L. Итоги"_cp, false},
                {"1.", false},
                {"", false}});
    // A bare number also counts, but a keyword followed by a word number does not.
    ExpectEach(IsNumberedAfterKeyword, "IsNumberedAfterKeyword",
               {{"Глава 1. Общие положения"_cp, true},
                {"1. Общие"_cp, true},
                {"Глава первая"_cp, false},
                {"  Глава 1.  "_cp, false},  // the trailing spaces are trimmed off
                {"Глава"_cp, false}});
}

TEST(HeadingClassifier, StructuralNumberedAndConvertibleHeadings) {
    // The keyword is matched regardless of case but as a whole word, so "РАЗДЕЛЫ" fails and a
    // keyword with nothing after it passes.
    ExpectEach(IsStructuralHeading, "IsStructuralHeading",
               {{"  раздел II"_cp, true},
                {"Глава первая"_cp, true},
                {"ЧАСТЬ"_cp, true},
                {"§ 3"_cp, true},
                {"iv. итоги"_cp, true},  // upper-cased before the number test
                {"РАЗДЕЛЫ"_cp, false},
                {"Статья 5. Права"_cp, false},
                {"", false}});
    // The lower-case "статья 5. Права" passes while the capitalised "Статья 5" and the Приложение
    // and Таблица lines do not.
    ExpectEach(IsNumberedText, "IsNumberedText",
               {{"1. Цели"_cp, true},
                {"глава 2"_cp, true},
                {"статья 5. Права"_cp, true},
                {"Статья 5"_cp, false},
                {"Приложение 1. Форма"_cp, false},
                {"Таблица 1"_cp, false}});
    ExpectEach(IsConvertibleHeading, "IsConvertibleHeading",
               {{"Таблица 1"_cp, true},
                {"1. Цели"_cp, true},
                {"СТАТЬЯ 5. Права"_cp, true},
                {"Приложение 1. Форма"_cp, false},
                {"ПРИЛОЖЕНИЕ. Форма"_cp, false},
                {"Приложение N 1"_cp, false}});
}

TEST(HeadingClassifier, ClassifyHeading) {
    // Lines with no known pattern fall back to KindAnnex when they start in column 0, including
    // the empty line, and to KindOther when indented. A dotted number picks Numbered1 to Numbered4
    // by its depth, so "1.2.3." is Numbered3, "1.I." still counts as two levels, and six levels
    // give KindOther. "ОБЩАЯ ЧАСТЬ " with a trailing space is not read as a section.
    const struct {
        std::string_view line;
        TocItemKind kind;
    } cases[] = {
        {"Раздел I. Общие"_cp, KindSection},  {"РАЗДЕЛЫ"_cp, KindAnnex},
        {"Глава 2. Права"_cp, KindChapter},   {"  статья 5"_cp, KindArticle},
        {"   ПРИЛОЖЕНИЕ N 1"_cp, KindAnnex},  {"Таблица 3"_cp, KindAnnex},
        {"Общая часть"_cp, KindSection},      {"ОБЩАЯ ЧАСТЬ "_cp, KindAnnex},
        {"ОСОБЕННАЯ ЧАСТЬ"_cp, KindSection},  {"IV. Заключение"_cp, KindRoman},
        {"X. Итоги"_cp, KindRoman},           {"XI. Итоги"_cp, KindRoman},
        {"xi. итоги"_cp, KindRoman},          {". Точка"_cp, KindRoman},
        {"1.I. Итоги"_cp, KindNumbered2},     {"1. Общие положения"_cp, KindNumbered1},
        {"1.2. Цели"_cp, KindNumbered2},      {"1.2.3. Задачи"_cp, KindNumbered3},
        {"1.2.3.4. Сроки"_cp, KindNumbered4}, {"1.2.3.4.5.6. Текст"_cp, KindOther},
        {"Общие положения"_cp, KindAnnex},    {"   Общие положения"_cp, KindOther},
        {"\tОбщие положения"_cp, KindOther},  {"", KindAnnex},
    };
    for (const auto& c : cases) EXPECT_EQ(ClassifyHeading(c.line), c.kind) << c.line;
}

TEST(HeadingClassifier, ClassifyBlockSkipsLeadingMarkers) {
    // The first line that is not a marker decides the kind; an empty block or one made only of
    // markers gives KindOther.
    EXPECT_EQ(ClassifyBlock({}), KindOther);
    EXPECT_EQ(ClassifyBlock({MarkerLine(Marker::Centred), MarkerLine(Marker::Left)}), KindOther);
    EXPECT_EQ(ClassifyBlock({MarkerLine(Marker::Centred), std::string("1.2. Цели"_cp),
                             std::string("ГЛАВА 1"_cp)}),
              KindNumbered2);
}

TEST(HeadingClassifier, ArticleHeadings) {
    // Only the capitalised "Статья" is accepted, followed by a number that may carry a letter and
    // then either the end or ". ". A bare "Статья " passes, while "5.1.", a missing dot before the
    // text and a missing space after the keyword all fail.
    ExpectEach(IsArticleHeading, "IsArticleHeading",
               {{"Статья 5"_cp, true},
                {"  Статья 12."_cp, true},
                {"Статья "_cp, true},
                {"Статья 15. Права"_cp, true},
                {"Статья 7а. Срок"_cp, true},
                {"Статья 3. Исключена."_cp, true},
                {"Статья 15 Права"_cp, false},
                {"Статья 5 - отменена"_cp, false},
                {"Статья 5.1. Права"_cp, false},
                {"Статья . Права"_cp, false},
                {"СТАТЬЯ 5."_cp, false},
                {"Статья5. Права"_cp, false}});
}

TEST(HeadingClassifier, DigitsAndDashes) {
    // The empty string counts as digits and dashes.
    ExpectEach(IsDigitsAndDashes, "IsDigitsAndDashes",
               {{"", true}, {"12-15", true}, {"-", true}, {"1-3а"_cp, false}, {"1.2", false}});
}

TEST(HeadingClassifier, CountHeadingLinesIgnoresMarkersAndTheFirstLine) {
    const std::string marker = MarkerLine(Marker::Centred);
    const auto s = [](std::string_view v) { return std::string(v); };
    // The count starts at one and adds each later line that is not a marker and reads as numbered.
    // The first line that is not a marker is never added: {marker, "1. Цели"} stays at 1, while
    // the chapter with two numbered lines below it gives 3.
    EXPECT_EQ(CountHeadingLines({}), 1);
    EXPECT_EQ(CountHeadingLines({marker, s("1. Цели"_cp)}), 1);
    EXPECT_EQ(CountHeadingLines({s("Глава 1. Общие"_cp), s("1. Цели"_cp), s("2. Задачи"_cp)}), 3);
    EXPECT_EQ(CountHeadingLines({marker, s("Общие"_cp), marker, s("1. Цели"_cp)}), 2);
    EXPECT_EQ(CountHeadingLines({s("Глава 1"_cp), s("положения"_cp)}), 1);
}

TEST(HeadingClassifier, NumberEnd) {
    // The result is the index just past the number and its dot. "1.2. Цели" gives 4, "  10.
    // Задачи" gives 2 spaces plus 3 characters = 5, "Глава 1." gives its full length 8, and a line
    // with no number gives 0.
    EXPECT_EQ(NumberEnd(""), 0u);
    EXPECT_EQ(NumberEnd("Общие"_cp), 0u);
    EXPECT_EQ(NumberEnd("1.2. Цели"_cp), 4u);
    EXPECT_EQ(NumberEnd("  10. Задачи"_cp), 5u);
    EXPECT_EQ(NumberEnd("Глава 1."_cp), 8u);
}

}  // namespace
}  // namespace toc
