// The generated modern code: its shape, the checker's judgement of differences, and the
// table of contents the converter writes into it with the extended recognition, item by
// item against the one the generator expects.
#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/text.h"
#include "engine/toc_recognizer.h"
#include "modern_code_checker.h"
#include "modern_code_generator.h"
#include "store/code_page.h"
#include "store/marker_line.h"
#include "store/packed_lines.h"
#include "test_text.h"

namespace toc::modern_code {

void PrintTo(const CodeVariant& variant, std::ostream* out) {
    *out << variant.name;
}

namespace {

using toc::test::C;
using toc::test::Extended;

CodeVariant Variant(const std::string& name, int articles = 600) {
    for (const CodeVariant& variant : ModernCodeVariants(articles))
        if (variant.name == name)
            return variant;
    ADD_FAILURE() << "no variant " << name;
    return {};
}

// Every item stands at its heading: a title block whose first line opens with the rank's
// keyword, or the article's own first line (some articles are title blocks, their keyword
// in capitals); with old-form blocks, right after one. The annex stands at its header.
TEST(ModernCodeGenerator, EveryItemStandsAtItsHeading) {
    const std::map<Rank, std::vector<const char*>> keywords = {
        {Rank::Part, {"ЧАСТЬ ", "ОБЩАЯ ЧАСТЬ", "ОСОБЕННАЯ ЧАСТЬ"}},
        {Rank::Section, {"Раздел ", "РАЗДЕЛ "}},
        {Rank::Subsection, {"Подраздел "}},
        {Rank::Chapter, {"Глава "}},
        {Rank::Paragraph, {"§ "}},
        {Rank::Article, {"Статья ", "СТАТЬЯ "}},
    };
    for (const CodeVariant& variant : ModernCodeVariants(600)) {
        SCOPED_TRACE(variant.name);
        const ModernCode code = GenerateModernCode(variant.options);
        ASSERT_FALSE(code.toc.empty());
        for (const ExpectedItem& item : code.toc) {
            SCOPED_TRACE(Cp1251ToUtf8(item.text));
            if (item.rank == Rank::Annex) {  // at its right-aligned header
                EXPECT_TRUE(IsMarker(code.body[item.line], Marker::Right));
                EXPECT_TRUE(BeginsWith(code.body[item.line + 1], C("Приложение N 1")));
                continue;
            }
            const bool block = IsMarker(code.body[item.line], Marker::Title);
            EXPECT_TRUE(block || item.rank == Rank::Article);
            const std::size_t heading = static_cast<std::size_t>(item.line) + (block ? 1 : 0);
            ASSERT_LT(heading, code.body.size());
            const std::vector<const char*>& words = keywords.at(item.rank);
            // An article in a title block writes its keyword in capitals, else never.
            const auto first = item.rank != Rank::Article ? words.begin() : words.begin() + block;
            const auto last = item.rank != Rank::Article ? words.end() : first + 1;
            const bool opens = std::any_of(first, last, [&](const char* keyword) {
                return BeginsWith(code.body[heading], C(keyword));
            });
            EXPECT_TRUE(opens) << Cp1251ToUtf8(code.body[heading]);
            EXPECT_EQ(variant.options.oldFormBlocks,
                      IsMarker(code.body[item.line - 1], Marker::TocClose));
        }
    }
}

// The levels each variant expects of each rank: a rank the code does not use takes none;
// by nesting a heading lies one level below the nearest heading of a higher rank, by rank
// every heading of a rank at one level.
TEST(ModernCodeGenerator, LevelsFollowTheRanksTheCodeUses) {
    using Levels = std::map<Rank, std::set<int>>;
    struct Row {
        const char* variant;
        LevelRule rule;
        Levels levels;
    };
    const Row rows[] = {
        {"chapters_only",
         LevelRule::Nesting,
         {{Rank::Chapter, {0}}, {Rank::Article, {1}}, {Rank::Annex, {0}}}},
        {"chapters_only",
         LevelRule::Rank,
         {{Rank::Chapter, {0}}, {Rank::Article, {1}}, {Rank::Annex, {0}}}},
        {"sections_after_articles",
         LevelRule::Nesting,
         {{Rank::Section, {0}}, {Rank::Chapter, {1}}, {Rank::Article, {2}}, {Rank::Annex, {0}}}},
        {"part_after_chapter",
         LevelRule::Nesting,
         {{Rank::Part, {0}}, {Rank::Chapter, {1}}, {Rank::Article, {2}}, {Rank::Annex, {0}}}},
        {"whole_code",
         LevelRule::Nesting,
         {{Rank::Part, {0}},
          {Rank::Section, {1}},
          {Rank::Subsection, {2}},
          {Rank::Chapter, {2, 3}},
          {Rank::Paragraph, {3, 4}},
          {Rank::Article, {3, 4, 5}},
          {Rank::Annex, {0}}}},
        {"whole_code",
         LevelRule::Rank,
         {{Rank::Part, {0}},
          {Rank::Section, {1}},
          {Rank::Subsection, {2}},
          {Rank::Chapter, {3}},
          {Rank::Paragraph, {4}},
          {Rank::Article, {5}},
          {Rank::Annex, {0}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.variant);
        CodeOptions options = Variant(row.variant).options;
        options.levels = row.rule;
        Levels levels;
        for (const ExpectedItem& item : GenerateModernCode(options).toc)
            levels[item.rank].insert(item.level);
        EXPECT_EQ(levels, row.levels);
    }
}

// The shapes the smaller variants are there for: a section right after the last article of
// the previous one, and "ОСОБЕННАЯ ЧАСТЬ" right after an article of a chapter.
TEST(ModernCodeGenerator, SmallVariantsHaveTheirShape) {
    const std::pair<const char*, Rank> rows[] = {
        {"sections_after_articles", Rank::Section},
        {"part_after_chapter", Rank::Part},
    };
    for (const auto& [name, rank] : rows) {
        SCOPED_TRACE(name);
        const ModernCode code = GenerateModernCode(Variant(name).options);
        int after = 0;
        for (std::size_t k = 1; k < code.toc.size(); ++k)
            if (code.toc[k].rank == rank && code.toc[k - 1].rank == Rank::Article)
                ++after;
        EXPECT_GT(after, 0);
    }
}

// The whole code holds each form the converter must get right: inserted numbers of every
// kind, notes opening with the date on their second line, titles of 11 lines and more, and
// (with old-form blocks) a block that writes the article's keyword in capitals.
TEST(ModernCodeGenerator, WholeCodeHoldsEveryForm) {
    const ModernCode code = GenerateModernCode(Variant("whole_code", 3000).options);
    const ModernCode old = GenerateModernCode(Variant("whole_code_old_form", 3000).options);
    std::string text;
    for (const Lines* body : {&code.body, &old.body})
        for (const std::string& line : *body) text += Cp1251ToUtf8(line) + "\n";
    const auto has = [&](const std::string& pattern) {
        return text.find(pattern) != std::string::npos;
    };
    // Numbers differ from code to code; look for the shapes.
    const auto hasShape = [&](const char* prefix, const char* tail) {
        for (std::size_t at = text.find(prefix); at != std::string::npos;
             at = text.find(prefix, at + 1)) {
            const std::size_t end = text.find('\n', at + 1);
            const std::string line = text.substr(at, end - at);
            if (line.find(tail) != std::string::npos)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(has("\n(введена Федеральным законом от\n") ||
                has("\n(Введена Федеральным законом от\n"));
    EXPECT_TRUE(has("\n(в ред. "));
    EXPECT_TRUE(has("\n(Наименование в редакции Федерального закона от\n"));
    EXPECT_TRUE(has("\n(Статья утратила силу - Федеральный закон от "));
    EXPECT_TRUE(has("\n(Дополнение статьей - Федеральный закон от "));
    EXPECT_TRUE(has("\n(Глава утратила силу - Федеральный закон от "));
    EXPECT_TRUE(has(". Утратила силу. - Федеральный закон от "));
    EXPECT_TRUE(has("\nЧАСТЬ ПЕРВАЯ\n") && has("\nЧАСТЬ ЧЕТВЕРТАЯ\n"));
    EXPECT_TRUE(has("\nРАЗДЕЛ ") && has("\nПодраздел ") && has("\n§ "));
    EXPECT_TRUE(has("\nСТАТЬЯ "));  // an old-form block in capitals
    EXPECT_TRUE(hasShape("\nСтатья ", " - 1. "));
    EXPECT_TRUE(hasShape("\nСтатья ", "-1. "));
    EXPECT_TRUE(hasShape("\nСтатья ", ".1а. "));
    EXPECT_TRUE(hasShape("\nСтатья ", ".1.1. "));
    EXPECT_TRUE(hasShape("\nГлава ", "-1. "));
    EXPECT_TRUE(hasShape("\n§ ", ".1. "));
    EXPECT_TRUE(hasShape("\nРаздел ", ".1. ") || hasShape("\nРАЗДЕЛ ", ".1. ") ||
                hasShape("\nРаздел ", ".2. ") || hasShape("\nРАЗДЕЛ ", ".2. "));
    // A title of 11 lines or more: the article's line and ten continuation lines.
    int longest = 0;
    for (std::size_t i = 0; i < code.body.size(); ++i) {
        if (!BeginsWith(code.body[i], C("Статья ")))
            continue;
        int lines = 1;
        while (i + lines < code.body.size() && BeginsWith(code.body[i + lines], "     ")) ++lines;
        longest = std::max(longest, lines);
    }
    EXPECT_GE(longest, 11);
}

TEST(ModernCodeGenerator, SameSeedSameCode) {
    CodeOptions options = Variant("whole_code", 300).options;
    const std::string file = ModernCodeFile(GenerateModernCode(options));
    EXPECT_EQ(file, ModernCodeFile(GenerateModernCode(options)));
    options.seed += 1;
    EXPECT_NE(file, ModernCodeFile(GenerateModernCode(options)));
}

// The reader of the converted TOC: each written block at the heading it stands in front of,
// counted in the document as given, old-form blocks included.
TEST(ModernCodeChecker, ReadsTheWrittenBlocksAtTheirHeadings) {
    const Lines body = {
        MarkerLine(Marker::Title),
        C("ФЕДЕРАЛЬНЫЙ ЗАКОН"),
        C("О ПЧЕЛОВОДСТВЕ"),
        MarkerLine(Marker::BlockEnd),
        "",
        MarkerLine(Marker::TocOpen),
        C("Статья 1. Предмет регулирования"),
        MarkerLine(Marker::TocClose),
        C("Статья 1. Предмет регулирования"),
        "",
        C("    Текст статьи."),
        "",
        C("Статья 2. Права пчеловодов"),
        "",
        C("    Текст статьи."),
    };
    const std::vector<WrittenItem> items = ConvertedToc(body, ModernCodeKinds(), {});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].line, 8);
    EXPECT_EQ(items[1].line, 12);
    EXPECT_EQ(items[0].level, 0);
    EXPECT_EQ(items[1].text, C("Статья 2. Права пчеловодов"));
}

// Each kind of difference for one item, as the closing note groups them.
TEST(ModernCodeChecker, NamesEachKindOfDifference) {
    struct Row {
        const char* expected;
        int expectedLevel;
        const char* written;  // nullptr: nothing written in front of the heading
        int writtenLevel;
        std::vector<Fault> faults;
    };
    const Row rows[] = {
        {"Глава 3.2. Защита прав", 1, "Глава 3.2. Защита прав", 1, {}},
        {"Глава 3.2. Защита прав", 1, "Глава 3.2. Защита прав", 2, {Fault::Level}},
        {"Глава 3.2. Защита прав", 1, "Глава 3. 2. Защита прав", 1, {Fault::SplitNumber}},
        {"Статья 8. Понятие налога",
         2,
         "Статья 8. Понятие налога (в ред. Федерального закона)",
         3,
         {Fault::GluedNote, Fault::Level}},
        {"Статья 2.9. Заявления", 2, "СТАТЬЯ 2.9. Заявления", 2, {Fault::Case}},
        {"Статья 34.1", 2, "Статья 34", 2, {Fault::Text}},
        {"Статья 34.1", 2, nullptr, 0, {Fault::Missing}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.written ? row.written : "(nothing)");
        const std::vector<ExpectedItem> expected = {
            {Rank::Article, row.expectedLevel, 7, C(row.expected)}};
        std::vector<WrittenItem> written;
        if (row.written)
            written.push_back({row.writtenLevel, 7, C(row.written)});
        const TocComparison comparison = CompareToc(expected, written);
        std::vector<Fault> faults;
        for (const Difference& difference : comparison.differences)
            faults.push_back(difference.fault);
        EXPECT_EQ(faults, row.faults);
        EXPECT_EQ(comparison.rightItems, row.faults.empty() ? 1 : 0);
    }
}

// A second item in front of a heading is a double, whichever of the two comes first; an
// item where no heading stands is false; the share counts right items among the expected.
TEST(ModernCodeChecker, CountsDoubleAndFalseItems) {
    const std::vector<ExpectedItem> expected = {
        {Rank::Chapter, 0, 3, C("Глава 1. Общие положения")},
        {Rank::Article, 1, 9, C("Статья 20")},
    };
    const std::vector<WrittenItem> written = {
        {0, 3, C("Глава 1. Общие положения")},
        {1, 9, C("Статья 20.")},
        {1, 9, C("Статья 20")},
        {1, 11, C("31.07.2023 N 389-фз)")},
    };
    const TocComparison comparison = CompareToc(expected, written);
    EXPECT_EQ(comparison.rightItems, 2);
    EXPECT_EQ(comparison.Count(Fault::Double), 1);
    EXPECT_EQ(comparison.Count(Fault::FalseItem), 1);
    EXPECT_EQ(comparison.differences.size(), 2u);
    EXPECT_DOUBLE_EQ(comparison.RightShare(), 1.0);
}

class ModernCodeConversion : public testing::TestWithParam<CodeVariant> {};

// Every heading found, at its level, with its exact text, in front of its own line, and no
// other item (bench target modern_code_share prints the share of right items per variant).
TEST_P(ModernCodeConversion, EveryHeadingAtItsLevelWithItsText) {
    const ModernCode code = GenerateModernCode(GetParam().options);
    const TocComparison comparison = CheckModernCode(code, Extended());
    EXPECT_TRUE(comparison.differences.empty()) << DescribeComparison(comparison);
}

// The editor's open converts its packed text in place: the same lines as the list's conversion.
TEST_P(ModernCodeConversion, PackedTextGivesTheListsLines) {
    const ModernCode code = GenerateModernCode(GetParam().options);
    CUpperCaseWordsDict words;
    DocumentKindDictionary kinds;
    kinds.kinds = ModernCodeKinds();
    Lines listed = code.body;
    TocRecognizer(words, kinds, EngineVariant::Convert, nullptr, Extended()).Run(listed);
    PackedLines packed(code.body);
    TocRecognizer(words, kinds, EngineVariant::Convert, nullptr, Extended()).Run(packed);
    ASSERT_EQ(packed.size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) ASSERT_EQ(packed[i], listed[i]) << "line " << i;
}

INSTANTIATE_TEST_SUITE_P(Variants, ModernCodeConversion, testing::ValuesIn(ModernCodeVariants()),
                         [](const testing::TestParamInfo<CodeVariant>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace toc::modern_code
