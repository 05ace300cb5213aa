#include <gtest/gtest.h>

#include "engine/toc_recognizer.h"
#include "engine/upper_case_words_dict.h"
#include "store/code_page.h"
#include "store/marker_line.h"
#include "test_text.h"
#include "toc_fixture.h"
#include "tocpanel/toc_commands.h"

namespace toc {
namespace {

using toc::test::Extended;

using testing::ListOf;
using testing::MakeDocument;
using testing::MakeLevels;
using testing::StarsOf;
using testing::TextsOf;

const CContentFilter kAllLevels;
const CUpperCaseWordsDict kWords;

// Runs a command on marked items with the panel showing the list of the same lines.
struct Command {
    explicit Command(Lines text) : lines(std::move(text)) {}

    Lines lines;
    TocList shown = ListOf(lines);
    mutable PackedLines packed;  // the lines as the editor holds them, packed at each command

    MarkedItemsInput Input(std::vector<int> marked) const {
        packed = PackedLines(lines);
        return {packed, shown, std::move(marked), kAllLevels};
    }
    Lines Apply(const TocCommandResult& result) const {
        return ApplyReplacements(lines, result.replacements);
    }
};

TEST(ShiftLevels, MovesMarkedItemsWithTheirSubItems) {
    struct Case {
        const char* name;
        std::vector<int> stars;
        std::vector<int> marked;
        bool deeper;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"deeper from item 2", {1, 2, 3, 2, 1}, {1}, true, {1, 3, 4, 2, 1}},
        {"a marked sub-item moves once", {1, 2, 3, 2, 1}, {1, 2}, true, {1, 3, 4, 2, 1}},
        {"marks in any order", {1, 2, 3, 2, 1}, {3, 1}, true, {1, 3, 4, 3, 1}},
        {"shallower at level 1", {1, 2, 3, 2, 1}, {0}, false, {1, 1, 2, 1, 1}},
        {"last item alone", {1, 2, 3, 2, 1}, {4}, true, {1, 2, 3, 2, 2}},
        {"never past eight asterisks", {7, 8, 8}, {0}, true, {8, 8, 8}},
        {"nine asterisks come down", {9}, {0}, false, {8}},
    };
    for (const Case& c : cases) {
        const Command cmd{MakeLevels(c.stars)};
        const TocCommandResult result = ShiftLevels(cmd.Input(c.marked), c.deeper, kWords);
        EXPECT_EQ(result.error, "") << c.name;
        EXPECT_EQ(result.after, AfterCommand::RefreshPanel) << c.name;
        EXPECT_EQ(StarsOf(cmd.Apply(result)), c.expected) << c.name;
    }
}

TEST(ShiftLevels, LaysOutFromTheFirstMarkedItemOnAndLeavesTheRest) {
    // Hand-made texts that the layout would change: the first block is before the mark
    // and keeps its odd indentation; every later one is laid out again.
    const Command cmd{MakeDocument(
        {{1, {"   Пункт 1"}}, {1, {"Пункт 2"}}, {2, {"Пункт    3"}}, {1, {"Пункт 4"}}})};
    const TocCommandResult result = ShiftLevels(cmd.Input({1}), true, kWords);
    EXPECT_EQ(TextsOf(cmd.Apply(result)),
              (std::vector<std::string>{"*\n   Пункт 1", "**\n  Пункт 2", "***\n    Пункт 3",
                                        "*\nПункт 4"}));
    for (const LineReplacement& r : result.replacements) EXPECT_GT(r.first, 3);
}

TEST(ShiftLevels, EmptyTagStopsTheCommandAtOrAfterTheFirstMark) {
    const Command cmd{MakeDocument({{1, {"А"}}, {0, {}}, {2, {"Б"}}, {1, {"В"}}})};
    for (const std::vector<int>& marked : {std::vector<int>{0}, {1}, {0, 3}}) {
        const TocCommandResult result = ShiftLevels(cmd.Input(marked), true, kWords);
        EXPECT_EQ(result.error, "Отсутствует номер уровня вложенности пункта оглавления.");
        EXPECT_TRUE(result.replacements.empty());
        EXPECT_EQ(result.after, AfterCommand::RebuildList);
    }
    const TocCommandResult after = ShiftLevels(cmd.Input({2}), true, kWords);
    EXPECT_EQ(after.error, "");
    EXPECT_EQ(StarsOf(cmd.Apply(after)), (std::vector<int>{1, 0, 3, 1}));
}

TEST(ShiftLevels, BlockOfItsLevelLineAloneStaysAsItIs) {
    const Command cmd{MakeDocument({{1, {"А"}}, {2, {}}, {2, {"Б"}}})};
    const Lines result = cmd.Apply(ShiftLevels(cmd.Input({0}), true, kWords));
    EXPECT_EQ(TextsOf(result), (std::vector<std::string>{"**\n  А", "**", "***\n    Б"}));
}

TEST(ShiftLevels, HiddenLevelsAreNeitherShiftedNorRewritten) {
    const Lines lines = MakeLevels({1, 2, 3});
    CContentFilter filter;
    filter.shown[1] = 0;
    const TocList shown = RebuildTocList(lines, filter);
    const TocCommandResult result = ShiftLevels({PackedLines(lines), shown, {0}, filter}, true, kWords);
    EXPECT_EQ(StarsOf(ApplyReplacements(lines, result.replacements)), (std::vector<int>{2, 2, 4}));
}

// A law whose first article has an inserted number and a title that wraps, converted; with a
// part above the chapter the article stands one level deeper.
Lines ConvertedLaw(bool withPart, const EngineOptions& options) {
    const std::string title = MarkerLine(Marker::Title);
    const std::string end = MarkerLine(Marker::BlockEnd);
    const auto c = [](const char* utf8) { return Utf8ToCp1251(utf8); };
    Lines lines = {title, c("ФЕДЕРАЛЬНЫЙ ЗАКОН"), end, ""};
    if (withPart)
        lines.insert(lines.end(), {title, c("Раздел I. ПЧЕЛОВОДСТВО"), end, ""});
    lines.insert(lines.end(),
                 {title, c("Глава 1. ОБЩИЕ ПОЛОЖЕНИЯ"), end, "",
                  c("Статья 4.1. Порядок размещения ульев на земельных участках, расположенных "
                    "в границах населенных пунктов"),
                  "", c("    Текст."), "", title, c("Глава 2. ЗАКЛЮЧИТЕЛЬНЫЕ ПОЛОЖЕНИЯ"), end});
    const CUpperCaseWordsDict words;
    const DocumentKindDictionary kinds;
    TocRecognizer(words, kinds, EngineVariant::Convert, nullptr, options).Run(lines);
    return lines;
}

// With the extended recognition, the level commands lay an inserted article out as the
// conversion lays it out at its new level, its number whole, and back again.
TEST(ShiftLevels, AnInsertedArticleIsLaidOutAsTheConversionLaysItOut) {
    const Lines converted = ConvertedLaw(false, Extended());
    const std::string atLevel2 = TextsOf(converted)[1];
    const std::string atLevel3 = TextsOf(ConvertedLaw(true, Extended()))[2];
    ASSERT_TRUE(atLevel2.starts_with("**\n  Статья 4.1. Порядок")) << atLevel2;
    const Command cmd{converted};
    const Lines deeper = cmd.Apply(ShiftLevels(cmd.Input({1}), true, kWords, Extended()));
    EXPECT_EQ(TextsOf(deeper)[1], atLevel3);
    EXPECT_TRUE(TextsOf(deeper)[1].starts_with("***\n    Статья 4.1. Порядок"));
    const Command back{deeper};
    const Lines shallower = back.Apply(ShiftLevels(back.Input({1}), false, kWords, Extended()));
    EXPECT_EQ(shallower, converted);
}

// A control byte typed into a block by hand stays what it was.
TEST(ShiftLevels, AnInsertedArticleKeepsItsOwnControlBytes) {
    const Command cmd{MakeDocument({{1, {"Глава 1. ОБЩИЕ"}}, {2, {"Статья 4.1. Права\x01"}}})};
    const Lines shifted = cmd.Apply(ShiftLevels(cmd.Input({1}), true, kWords, Extended()));
    EXPECT_EQ(TextsOf(shifted)[1], "***\n    Статья 4.1. Права\x01");
}

// With the extended recognition every heading kind keeps its inserted number whole when a
// level command lays it out again, and a keyword in capitals loses them as "Глава 3." does.
TEST(ShiftLevels, InsertedNumbersOfEveryHeadingKindStayWhole) {
    const std::pair<const char*, const char*> cases[] = {
        {"Глава 3.2. Права и обязанности участников отношений, регулируемых настоящим Кодексом",
         "***\n    Глава 3.2. Права"},
        {"РАЗДЕЛ V.1. ОСОБЕННОСТИ НАЛОГООБЛОЖЕНИЯ ПРИ ВЫПОЛНЕНИИ СОГЛАШЕНИЙ О РАЗДЕЛЕ ПРОДУКЦИИ",
         "***\n    Раздел V.1. ОСОБЕННОСТИ"},
        {"Глава 14.4-1. Налоговый контроль в форме налогового мониторинга и сроки его проведения",
         "***\n    Глава 14.4-1. Налоговый"},
        {"Подраздел I.1. Общие положения о лицах и об их правах, обязанностях и ответственности",
         "***\n    Подраздел I.1. Общие"},
        {"§ 2.1. Производство по делам о присуждении компенсации за нарушение права на суд",
         "***\n    § 2.1. Производство"},
        {"СТАТЬЯ 2.9. Заявления", "***\n    Статья 2.9. Заявления"},
    };
    for (const auto& [heading, start] : cases) {
        const Command cmd{MakeDocument({{1, {"Глава 1. ОБЩИЕ"}}, {2, {heading}}})};
        const Lines shifted = cmd.Apply(ShiftLevels(cmd.Input({1}), true, kWords, Extended()));
        EXPECT_TRUE(TextsOf(shifted)[1].starts_with(start)) << TextsOf(shifted)[1];
    }
}

// A converted code's headings, each moved one level deeper and back with the blocks after it:
// the level commands classify a part ("ЧАСТЬ ПЕРВАЯ", which the standard classifier takes for
// a plain title that parts the numbers' columns) as the conversion does, so that the articles
// of both parts keep their common column and every block comes back as it was written.
TEST(ShiftLevels, AConvertedCodeComesBackAsTheConversionWroteIt) {
    const std::string title = MarkerLine(Marker::Title);
    const std::string end = MarkerLine(Marker::BlockEnd);
    const auto c = [](const char* utf8) { return Utf8ToCp1251(utf8); };
    Lines converted = {title, c("КОДЕКС О ПЧЕЛОВОДСТВЕ"), end, ""};
    const auto add = [&](const char* heading, const char* article) {
        converted.insert(converted.end(), {title, c(heading), end, ""});
        converted.insert(converted.end(), {c(article), "", c("    Текст."), ""});
    };
    add("ЧАСТЬ ПЕРВАЯ", "Статья 1. Цели");
    add("Глава 1.1. ПРАВА И ОБЯЗАННОСТИ ПЧЕЛОВОДОВ НА ЗЕМЕЛЬНЫХ УЧАСТКАХ", "Статья 2. Права");
    add("ЧАСТЬ ВТОРАЯ", "Статья 100. Сроки");
    const CUpperCaseWordsDict words;
    const DocumentKindDictionary kinds;
    TocRecognizer(words, kinds, EngineVariant::Convert, nullptr, Extended()).Run(converted);
    ASSERT_EQ(TextsOf(converted).size(), 6u);
    for (const int k : {0, 1}) {
        const Command cmd{converted};
        const Lines deeper = cmd.Apply(ShiftLevels(cmd.Input({k}), true, kWords, Extended()));
        const Command back{deeper};
        EXPECT_EQ(TextsOf(back.Apply(ShiftLevels(back.Input({k}), false, kWords, Extended()))),
                  TextsOf(converted))
            << k;
    }
}

// With the option off the level commands lay every block out as they always have, an
// article with an inserted number too (its first full stop ends the number for them).
TEST(ShiftLevels, WithoutTheExtendedRecognitionBlocksShiftAsBefore) {
    struct Case {
        std::vector<std::string> text;
        std::string expected;
    };
    const Case cases[] = {
        {{"Статья 12. Права граждан"}, "***\n    Статья 12. Права граждан"},
        {{"Статья 4.1. Порядок размещения ульев на земельных участках, расположенных",
          "в границах населенных пунктов"},
         "***\n    Статья 4. 1. Порядок  размещения  ульев на земельных участках,\n"
         "              расположенных в границах населенных пунктов"},
        {{"1.2. Общие положения"}, "***\n    1.2. Общие положения"},
    };
    for (const Case& c : cases) {
        const Command cmd{MakeDocument({{1, {"Глава 1. ОБЩИЕ"}}, {2, c.text}})};
        const Lines shifted = cmd.Apply(ShiftLevels(cmd.Input({1}), true, kWords));
        EXPECT_EQ(TextsOf(shifted)[1], c.expected);
        if (c.text.front().find("4.1.") == std::string::npos) {
            EXPECT_EQ(shifted, cmd.Apply(ShiftLevels(cmd.Input({1}), true, kWords, Extended())));
        }
    }
}

TEST(RevalidateMarks, MarksFollowTheirEntries) {
    Command cmd{MakeLevels({1, 1, 2})};
    const TocList shown = cmd.shown;
    // The operator edits item 2's text in the editor: its mark is dropped.
    cmd.lines[8] = Utf8ToCp1251("Изменено");
    const TocList now = ListOf(cmd.lines);
    EXPECT_EQ(RevalidateMarks(shown, now, {2, 1, 0}), (std::vector<int>{0, 2}));
    // The text of a mark found elsewhere: the mark goes where the text now stands.
    cmd.lines[3] = Utf8ToCp1251("Пункт 2");
    EXPECT_EQ(RevalidateMarks(shown, ListOf(cmd.lines), {0, 1}), (std::vector<int>{0}));
    // Marks whose blocks are gone are dropped.
    EXPECT_EQ(RevalidateMarks(shown, TocList(now.begin(), now.begin() + 1), {0, 2, 7}),
              (std::vector<int>{0}));
}

TEST(RevalidateMarks, AStaleListNeverHitsAnotherBlock) {
    const Command cmd{MakeLevels({1, 1, 1, 1})};
    // The first block was deleted in the editor without a refresh.
    const Lines edited(cmd.lines.begin() + 5, cmd.lines.end());
    EXPECT_EQ(RevalidateMarks(cmd.shown, ListOf(edited), {1, 3}), (std::vector<int>{0, 2}));
    EXPECT_EQ(TextsOf(ApplyReplacements(
                  edited, DeleteTocBlocks({PackedLines(edited), cmd.shown, {1}, kAllLevels}).replacements)),
              (std::vector<std::string>{"*\nПункт 3", "*\nПункт 4"}));
    // Two blocks of one text, one of them deleted: which was marked is unknown, none is hit.
    Command twins{MakeDocument({{1, {"Статья"}}, {1, {"Статья"}}, {1, {"Глава"}}})};
    const Lines without(twins.lines.begin() + 5, twins.lines.end());
    EXPECT_EQ(RevalidateMarks(twins.shown, ListOf(without), {0, 1, 2}), (std::vector<int>{1}));
}

TEST(RevalidateMarks, DroppedMarksChangeNoTextButStillRefresh) {
    Command cmd{MakeLevels({1, 2})};
    cmd.lines[8] = Utf8ToCp1251("Изменено");
    const TocCommandResult result = ShiftLevels(cmd.Input({1}), true, kWords);
    EXPECT_TRUE(result.replacements.empty());
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.after, AfterCommand::RefreshPanel);
}

TEST(DeleteTocBlocks, RemovesExactlyTheMarkedBlocks) {
    const Command cmd{MakeLevels({1, 2, 3, 1})};
    const Lines result = cmd.Apply(DeleteTocBlocks(cmd.Input({0, 2})));
    EXPECT_EQ(TextsOf(result), (std::vector<std::string>{"**\nПункт 2", "*\nПункт 4"}));
    EXPECT_EQ(result.size(), cmd.lines.size() - 8);
    EXPECT_EQ(Cp1251ToUtf8(result[1]), "Текст 1");
}

TEST(DeleteTocBlocks, ABlockThatEndsTheTextKeepsTheLineBreakInFrontOfIt) {
    // No line break after the "КОН" line: the text then ends with the one in front of the
    // "ОГЛ" line, an empty last line, and the blank line before the block stays a line.
    Command cmd{{Utf8ToCp1251("Текст"), "", MarkerLine(Marker::TocOpen), "*",
                 Utf8ToCp1251("Глава 1. Один"), MarkerLine(Marker::TocClose)}};
    cmd.shown = ListOf(cmd.lines);
    EXPECT_EQ(cmd.Apply(DeleteTocBlocks(cmd.Input({0}))), (Lines{Utf8ToCp1251("Текст"), "", ""}));

    Command last{MakeLevels({1, 2})};
    last.lines.pop_back();
    last.shown = ListOf(last.lines);
    const Lines result = last.Apply(DeleteTocBlocks(last.Input({0, 1})));
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(Cp1251ToUtf8(result[1]), "Текст 1");
    EXPECT_EQ(result[2], "");
}

TEST(ConvertTocCase, ConvertsTheMarkedItemsOnly) {
    const Command cmd{MakeDocument({{1, {"О РОССИЙСКОЙ ФЕДЕРАЦИИ"}},
                                    {1, {"общие положения"}},
                                    {2, {"Порядок работы", "  в РФ"}}})};
    const Lines sentence =
        cmd.Apply(ConvertTocCase(cmd.Input({0}), TocCaseConversion::SentenceCase, kWords));
    EXPECT_EQ(TextsOf(sentence)[0], "*\nО Российской Федерации");
    EXPECT_EQ(TextsOf(sentence)[1], "*\nобщие положения");
    const Lines capitals =
        cmd.Apply(ConvertTocCase(cmd.Input({1, 2}), TocCaseConversion::Capitals, kWords));
    EXPECT_EQ(TextsOf(capitals),
              (std::vector<std::string>{"*\nО РОССИЙСКОЙ ФЕДЕРАЦИИ", "*\nОБЩИЕ ПОЛОЖЕНИЯ",
                                        "**\nПОРЯДОК РАБОТЫ\n  В РФ"}));
}

TEST(ConvertTocCase, EmptyTagKeepsItsMarkerLinesApart) {
    const Command cmd{MakeDocument({{0, {}}, {1, {"текст"}}})};
    const TocCommandResult result =
        ConvertTocCase(cmd.Input({0, 1}), TocCaseConversion::Capitals, kWords);
    ASSERT_EQ(result.replacements.size(), 1u);
    const Lines lines = cmd.Apply(result);
    EXPECT_EQ(lines[1], MarkerLine(Marker::TocOpen));
    EXPECT_EQ(lines[2], MarkerLine(Marker::TocClose));
    EXPECT_EQ(TextsOf(lines), (std::vector<std::string>{"", "*\nТЕКСТ"}));
}

TEST(DeleteTocItemsInSelection, KeepsMarkerLinesAsEmptyTags) {
    const Lines lines = MakeDocument({{1, {"А", "Б"}}, {2, {"В"}}, {1, {"Г"}}});
    struct Case {
        const char* name;
        int first, end;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"two whole blocks", 1, 11, {"", "", "*\nГ"}},
        {"starts inside a block", 3, 11, {"*\nА\nБ", "", "*\nГ"}},
        {"ends inside a block: up to the end", 6, 9, {"*\nА\nБ", "В", "*\nГ"}},
        {"from the line after a block", 6, 13, {"*\nА\nБ", "", "*\nГ"}},
        {"empty selection", 2, 2, {"*\nА\nБ", "**\nВ", "*\nГ"}},
    };
    for (const Case& c : cases) {
        const TocCommandResult result =
            DeleteTocItemsInSelection(PackedLines(lines), c.first, c.end);
        EXPECT_EQ(result.after, AfterCommand::Nothing);
        EXPECT_EQ(TextsOf(ApplyReplacements(lines, result.replacements)), c.texts) << c.name;
    }
}

TEST(InsertTocTag, PutsAnEmptyTagInFrontOfTheLine) {
    const Lines lines{"a", "b"};
    const Lines result = ApplyReplacements(lines, InsertTocTag(1).replacements);
    EXPECT_EQ(result, (Lines{"a", MarkerLine(Marker::TocOpen), MarkerLine(Marker::TocClose), "b"}));
}

}  // namespace
}  // namespace toc
