// Modern codes with the extended recognition: levels by the rank of a heading, amendment notes
// that end a heading, long headings, paragraphs "§ N.", inserted numbers kept whole in every
// heading kind, and an old-form copy of a heading that gives no second item.
#include <string>

#include <gtest/gtest.h>

#include "engine/amendment_note.h"
#include "engine/heading_case_converter.h"
#include "engine/heading_rank.h"
#include "engine/heading_recognizers.h"
#include "engine/toc_recognizer.h"
#include "engine/whole_heading_numbers.h"
#include "engine/write_toc.h"
#include "store/code_page.h"
#include "store/marker_line.h"
#include "test_text.h"

namespace toc {
namespace {

using test::C;
using test::Extended;

const std::string kTitle = MarkerLine(Marker::Title);
const std::string kEnd = MarkerLine(Marker::BlockEnd);

// The headings as the output stage gets them, one a line; "КОДЕКС" is the document's title.
std::vector<int> RankLevels(std::initializer_list<const char*> headings) {
    TocItems items;
    int line = 0;
    for (const char* heading : headings) {
        const std::string text = C(heading);
        const TocItemKind kind = text == C("КОДЕКС") ? KindTitle : ClassifyRankedHeading(text);
        items.push_back({kind, line++, -1, {text}});
    }
    Lines lines(items.size());
    bool keepFirstItem = false;
    const CUpperCaseWordsDict words;
    WriteToc({&lines, items, keepFirstItem, words, false, nullptr, true});
    std::vector<int> levels;
    for (const TocItem& item : items) levels.push_back(item.level);
    return levels;
}

TEST(RankLevels, EachHeadingAtTheLevelOfItsRank) {
    struct Case {
        const char* what;
        std::initializer_list<const char*> headings;
        std::vector<int> levels;
    };
    const Case cases[] = {
        {"a section after the last article of the previous section",
         {"РАЗДЕЛ I. ОБЩИЕ", "Глава 1. Цели", "Статья 1. Цели", "Статья 1.1. Задачи",
          "РАЗДЕЛ II. ОСОБЫЕ", "Глава 2. Сроки", "Статья 2. Сроки"},
         {0, 1, 2, 2, 0, 1, 2}},
        {"a part after a chapter, and the part below the first",
         {"ОБЩАЯ ЧАСТЬ", "Раздел I. Начала", "Глава 1. Цели", "Статья 1. Цели", "ОСОБЕННАЯ ЧАСТЬ",
          "Раздел II. Виды", "Глава 2. Виды", "Статья 2. Виды"},
         {0, 1, 2, 3, 0, 1, 2, 3}},
        {"a code with chapters only",
         {"Глава 1. Цели", "Статья 1. Цели", "Статья 2. Задачи", "Глава 2. Сроки", "Статья 3."},
         {0, 1, 1, 0, 1}},
        {"a subsection and paragraphs in some places only: one level below the nearest higher",
         {"ЧАСТЬ ПЕРВАЯ", "РАЗДЕЛ I. ОБЩИЕ", "ПОДРАЗДЕЛ 1. ОСНОВНЫЕ", "Глава 1. Цели", "§ 1. Общие",
          "Статья 1. Цели", "Глава 2. Сроки", "Статья 2. Сроки", "ЧАСТЬ ВТОРАЯ", "Раздел IV. Виды"},
         {0, 1, 2, 3, 4, 5, 3, 4, 0, 1}},
        {"under the document's title, which then goes as the standard rule says",
         {"КОДЕКС", "Глава 1. Цели", "Статья 1. Цели", "Глава 2. Сроки", "Статья 2. Сроки"},
         {0, 1, 0, 1}},
        {"an appendix at the end stays at the top",
         {"Глава 1. Цели", "Статья 1. Цели", "ПРИЛОЖЕНИЕ 1", "Глава 2. Сроки"},
         {0, 1, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(RankLevels(c.headings), c.levels) << c.what;
}

TEST(AmendmentNotes, TheFormsThatOpenANote) {
    const std::pair<const char*, bool> rows[] = {
        {"(введена Федеральным законом от 22.07.2014 N 211-ФЗ)", true},
        {"(введен Федеральным законом от", true},
        {"  (В РЕД. ФЕДЕРАЛЬНОГО ЗАКОНА ОТ 31.07.2023 N 389-ФЗ)", true},
        {"(в редакции Федерального закона от 01.01.2020 N 1-ФЗ)", true},
        {"(Наименование в редакции Федерального закона от", true},
        {"(наименование введено Федеральным законом от 01.01.2020 N 1-ФЗ)", true},
        {"(Статья утратила силу - Федеральный закон от 01.01.2020 N 1-ФЗ)", true},
        {"(Глава утратила силу с 1 января 2021 года)", true},
        {"(Дополнение статьей - Федеральный закон от 01.01.2020 N 1-ФЗ)", true},
        {"(абзац введен Федеральным законом от 01.01.2020 N 1-ФЗ)", true},
        {"(Статья в редакции Федерального закона от 01.01.2020 N 1-ФЗ)", true},
        {"(Исключена)", true},
        {"31.07.2023 N 389-ФЗ)", false},
        {"(за исключением случаев, предусмотренных законом)", false},
        {"(далее - орган)", false},
        {"Статья 8. Понятие налога, сбора", false},
        {"(", false},
    };
    for (const auto& [line, note] : rows) EXPECT_EQ(OpensAmendmentNote(C(line)), note) << line;
}

// A law's article with a note under its heading, and a chapter in a title block with one.
TEST(AmendmentNotes, EndTheHeadingAndNeverBecomeAnItem) {
    Lines lines = {kTitle,
                   C("НАЛОГОВЫЙ КОДЕКС"),
                   kEnd,
                   "",
                   kTitle,
                   C("РАЗДЕЛ I. ОБЩИЕ"),
                   kEnd,
                   "",
                   kTitle,
                   C("Глава 3.2. ПРАВА"),
                   C("(введена Федеральным законом от"),
                   C("31.07.2023 N 389-ФЗ)"),
                   kEnd,
                   "",
                   C("Статья 8. Понятие налога, сбора"),
                   C("(Наименование в редакции Федерального закона от"),
                   C("31.07.2023 N 389-ФЗ)"),
                   "",
                   C("    Текст."),
                   "",
                   C("Статья 9."),
                   C("(Статья утратила силу - Федеральный закон от"),
                   C("01.01.2020 N 1-ФЗ)")};
    const CUpperCaseWordsDict words;
    const DocumentKindDictionary kinds;
    for (const bool extended : {false, true}) {
        TocRecognizer scan(words, kinds, EngineVariant::Scan, nullptr,
                           extended ? Extended() : EngineOptions{});
        Lines copy = lines;
        scan.Run(copy);
        Lines texts;
        for (const TocItem& item : scan.items) texts.push_back(Cp1251ToUtf8(item.text.front()));
        const Lines expected =
            extended ? Lines{"РАЗДЕЛ I. ОБЩИЕ", "Глава 3.2. ПРАВА",
                             "Статья 8. Понятие налога, сбора", "Статья 9"}
                     // The standard rules: the date line of a note is a numbered heading, which
                     // takes the place of article 8.
                     : Lines{"РАЗДЕЛ I. ОБЩИЕ", "Глава 3.2. ПРАВА (введена Федеральным законом от",
                             "31.07.2023 N 389-ФЗ)", "01.01.2020 N 1-ФЗ)"};
        EXPECT_EQ(texts, expected) << extended;
    }
}

// A long title runs to its first blank line: up to 9 lines by the standard rule, 20 with the
// extended recognition.
TEST(LongHeadings, UpToTwentyLines) {
    for (const std::size_t titleLines : {9u, 10u, 13u, 20u, 21u}) {
        Lines lines = {C("КОДЕКС"), "", C("Статья 1. Права")};
        for (std::size_t i = 1; i < titleLines; ++i) lines.push_back(C("и обязанности"));
        lines.insert(lines.end(), {"", C("    Текст.")});
        for (const bool extended : {false, true}) {
            TocItems items;
            FindArticles(lines, items, extended ? Extended() : EngineOptions{});
            EXPECT_EQ(items.size(), titleLines <= (extended ? 20u : 9u) ? 1u : 0u)
                << titleLines << " lines, extended " << extended;
        }
    }
}

// The section sign is 0xA7 in code page 1251, which the code-page tables pair with 0xD3 in code
// page 866; a text typed under DOS may hold 0x15, the control byte shown as the sign, which the
// load passes unchanged.
// The sign and then the text; built by appending (operator+ on a one-byte string trips a
// false warning of the compiler).
std::string Signed(char sign, const char* utf8) {
    std::string line(1, sign);
    line += C(utf8);
    return line;
}

TEST(Paragraphs, AreHeadingsWithEitherByteOfTheSign) {
    EXPECT_EQ(Cp866To1251('\xD3'), '\xA7');
    EXPECT_EQ(Cp1251To866('\xA7'), '\xD3');
    for (const char byte866 : {'\xD3', '\x15'}) {
        const char sign = Cp866To1251(byte866);
        // The heading line as a file holds it, and as the load gives it.
        std::string text = C(" 2.1. Иск");
        ConvertCp1251To866(text);
        std::string heading(1, byte866);
        heading += text;
        ConvertCp866To1251(heading);
        EXPECT_EQ(heading, Signed(sign, " 2.1. Иск"));
        const Lines lines = {C("КОДЕКС"),
                             "",
                             heading,
                             "",
                             C("Статья 5. Иск"),
                             "",
                             Signed(sign, "3. Срок."),
                             "",
                             C("Текст § 4. нет")};
        TocItems items;
        FindParagraphs(lines, items);
        ASSERT_EQ(items.size(), 2u) << int(sign);
        EXPECT_EQ(items[0].text, Lines{heading});
        EXPECT_EQ(items[1].text, Lines{Signed(sign, "3")});
        EXPECT_EQ(RankOf(heading), HeadingRank::Paragraph);
        EXPECT_EQ(ClassifyRankedHeading(heading), KindChapter);
    }
}

// Each heading kind's inserted number stays whole in the layout, keyword capitals included.
TEST(WholeNumbers, InEveryHeadingKind) {
    const std::pair<const char*, const char*> rows[] = {
        {"Глава 3.2. Права и обязанности участников отношений, регулируемых настоящим Кодексом",
         "Глава 3.2. Права"},
        {"Раздел V.1. Особенности налогообложения при выполнении соглашений о разделе продукции",
         "Раздел V.1. Особенности"},
        {"Глава 14.4-1. Налоговый контроль в форме налогового мониторинга и сроки его проведения",
         "Глава 14.4-1. Налоговый"},
        {"ПОДРАЗДЕЛ I.1. ОБЩИЕ ПОЛОЖЕНИЯ О ЛИЦАХ И ОБ ИХ ПРАВАХ, ОБЯЗАННОСТЯХ И ОТВЕТСТВЕННОСТИ",
         "Подраздел I.1. ОБЩИЕ"},
        {"§ 2.1. Производство по делам о присуждении компенсации за нарушение права на суд",
         "§ 2.1. Производство"},
        {"СТАТЬЯ 2.9. Заявления", "Статья 2.9. Заявления"},
        {"СТАТЬЯ 610-1. Заявления", "Статья 610-1. Заявления"},
    };
    for (const auto& [heading, start] : rows) {
        TocItems items = {{ClassifyRankedHeading(C(heading)), 0, 1, {C(heading)}}};
        WithWholeHeadingNumbers(items, true, [](TocItems& all) { LayOutItems(all); });
        const std::string first = Cp1251ToUtf8(items[0].text[1]);
        EXPECT_EQ(first.rfind(std::string("  ") + start, 0), 0u) << first;
    }
    // The TOC panel's case conversion of a block: the sentence starts after the number.
    const CUpperCaseWordsDict words;
    HeadingCaseConverter converter(words);
    const auto sentence = [&](const std::string& text) {
        return converter.ToSentenceCaseText(text);
    };
    const std::string block = C("*\nГЛАВА 3.2. ОБЩИЕ ПОЛОЖЕНИЯ");
    EXPECT_EQ(WithWholeHeadingNumbers(block, true, sentence), C("*\nГЛАВА 3.2. Общие положения"));
}

// An old-form block in front of every heading: each heading once, at the level of its rank.
TEST(OldFormBlocks, NoDoubleItemsAndLevelsByRank) {
    const std::string open = MarkerLine(Marker::TocOpen);
    const std::string close = MarkerLine(Marker::TocClose);
    Lines lines = {C("КОДЕКС")};
    for (const char* heading : {"РАЗДЕЛ I. ОБЩИЕ", "ГЛАВА 1. ЦЕЛИ", "Статья 20.",
                                "СТАТЬЯ 2.9. Заявления", "РАЗДЕЛ II. ОСОБЫЕ", "Статья 34.1."}) {
        lines.insert(lines.end(), {"", open, C(heading), close});
        const std::string h = C(heading);
        if (h.starts_with(C("РАЗДЕЛ")) || h.starts_with(C("ГЛАВА")))
            lines.insert(lines.end(), {kTitle, h, kEnd});
        else
            lines.insert(lines.end(), {h, "", C("    Текст.")});
    }
    const CUpperCaseWordsDict words;
    const DocumentKindDictionary kinds;
    TocRecognizer recognizer(words, kinds, EngineVariant::Convert, nullptr, Extended());
    recognizer.Run(lines);
    Lines blocks;
    for (const TocItem& item : recognizer.items)
        for (const std::string& line : item.text) blocks.push_back(Cp1251ToUtf8(line));
    const Lines expected = {"*",   "Раздел I.  ОБЩИЕ",  "**",  "  Глава 1. ЦЕЛИ",
                            "***", "    Статья 20",     "***", "    Статья 2.9. Заявления",
                            "*",   "Раздел II. ОСОБЫЕ", "**",  "  Статья 34.1"};
    EXPECT_EQ(blocks, expected);
}

}  // namespace
}  // namespace toc
