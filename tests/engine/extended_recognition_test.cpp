// The extended recognition (an opt-in extension): articles with inserted numbers, the
// law-like gate reading the title and the user's words, and the layout keeping the dots
// inside a number. With the option off every rule is the standard one.
#include <algorithm>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/article_number.h"
#include "engine/heading_classifier.h"
#include "engine/heading_recognizers.h"
#include "engine/toc_recognizer.h"
#include "store/code_page.h"
#include "store/marker_line.h"
#include "test_text.h"

namespace toc {
namespace {

using test::C;
using test::CLines;
using test::Extended;

// MarkerLine gives the line that opens a title block, the line that opens a right-aligned block,
// and the line that ends either; the documents below are built from them.
const std::string kTitle = MarkerLine(Marker::Title);
const std::string kRight = MarkerLine(Marker::Right);
const std::string kEnd = MarkerLine(Marker::BlockEnd);

// Each heading of the issue, accepted or refused in each mode, and the text the article pass
// gives it when the heading stands alone in a law (nothing: no article).
TEST(ExtendedArticleHeadings, AcceptedAndRefusedInEachMode) {
    // off and on are IsArticleHeading's answers without and with the extended rule. itemOff and
    // itemOn are the texts FindArticles gives the heading in each mode.
    struct Row {
        const char* line;
        bool off;
        bool on;
        const char* itemOff;  // the article pass's item text, "" for none
        const char* itemOn;
    };
    const Row rows[] = {
        // Rule 2 of IsArticleHeading takes a number without a title in both modes; the
        // sentence rule then cuts, in both modes, before the number's own full stop.
        {"Статья 12.1.", true, true, "Статья 12.1", "Статья 12.1"},
        {"Статья 12.1. Права граждан", false, true, "", "Статья 12.1. Права граждан"},
        {"Статья 12.1 Права граждан", false, false, "", ""},  // no full stop after the number
        {"Статья 1.2.3.", true, true, "Статья 1.2.3", "Статья 1.2.3"},
        {"Статья 1.2.3. Цели", false, true, "", "Статья 1.2.3. Цели"},
        {"Статья 12-1.", true, true, "Статья 12-1", "Статья 12-1"},
        {"Статья 12-1. Учет", false, true, "", "Статья 12-1. Учет"},
        {"Статья 12 - 1.", false, true, "", "Статья 12 - 1"},
        {"Статья 12 - 1. Учет", false, true, "", "Статья 12 - 1. Учет"},
        {"Статья 12 - 1", false, true, "", "Статья 12 - 1"},
        {"Статья 5 - отменена", false, false, "", ""},
        {"Статья 5 - 1 отменена", false, false, "", ""},
        {"Статья 15.1. Исключена.", false, true, "", "Статья 15.1"},
        {"Статья 3. Исключена.", true, true, "Статья 3", "Статья 3"},
        {"Статья 5.35. Нарушение правил", false, true, "", "Статья 5.35. Нарушение правил"},
        {"Статья 7.1а. Срок", false, true, "", "Статья 7.1а. Срок"},
        {"Статья 7.1а. Утратила силу.", false, true, "", "Статья 7.1а"},
        {"Статья 7а. Срок", true, true, "Статья 7а. Срок", "Статья 7а. Срок"},
        {"Статья 15. Права", true, true, "Статья 15. Права", "Статья 15. Права"},
        {"Статья 12.1.. Права", false, false, "", ""},
        {"Статья 12.1: Права", false, false, "", ""},
        {"Статья 12.1.Права граждан", false, false, "", ""},
        {"Статья 12..1. Права", false, false, "", ""},
        {"Статья 1234567.1. Права", false, false, "", ""},  // more digits than a number has
        {"СТАТЬЯ 12.1. ПРАВА", false, false, "", ""},       // the keyword's case matters
        {"Статья первая. Цели", true, true, "Статья первая. Цели", "Статья первая. Цели"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const std::string line = C(row.line);
        EXPECT_EQ(IsArticleHeading(line), row.off);
        EXPECT_EQ(IsArticleHeading(line, false), row.off);
        EXPECT_EQ(IsArticleHeading(line, true), row.on);
        for (const bool extended : {false, true}) {
            const Lines lines = {C("ФЕДЕРАЛЬНЫЙ ЗАКОН"), "", line, ""};
            TocItems items;
            EngineOptions options;
            options.extended = extended;
            FindArticles(lines, items, options);
            const char* expected = extended ? row.itemOn : row.itemOff;
            if (*expected == '\0') {
                EXPECT_TRUE(items.empty()) << extended;
            } else {
                ASSERT_EQ(items.size(), 1u) << extended;
                EXPECT_EQ(items[0].text, Lines{C(expected)}) << extended;
                EXPECT_EQ(items[0].kind, KindArticle);
                EXPECT_EQ(items[0].line, 2);
            }
        }
    }
}

// ArticleNumberStop gives the byte offset of the full stop that ends the number, with one byte per
// letter in 1251. In Статья 12.1. Права the keyword fills 0 to 5, the space is 6, the number is 7
// to 10, and the stop is at 11. Without that stop, or with another keyword, it gives npos.
TEST(ExtendedArticleHeadings, TheNumbersFullStop) {
    const struct {
        const char* line;
        std::size_t stop;
    } rows[] = {
        {"Статья 12.1. Права", 11},
        {"  Статья 12 - 1. Права", 15},
        {"Статья 7.1а.", 11},
        {"Статья 12. Права", 9},
        {"Статья 12.1 Права", std::string::npos},
        {"Статья 5 - отменена", std::string::npos},
        {"Глава 12.1. Права", std::string::npos},
    };
    for (const auto& row : rows) EXPECT_EQ(ArticleNumberStop(C(row.line)), row.stop) << row.line;
    EXPECT_EQ(ArticleNumberStop(C("СТАТЬЯ 12.1. ПРАВА")), std::string::npos);
    // With the second argument true, the keyword in capitals is accepted too, and the same stop is
    // found at 11.
    EXPECT_EQ(ArticleNumberStop(C("СТАТЬЯ 12.1. ПРАВА"), true), 11u);
}

// The one parser: what the words after the keyword hold.
TEST(ReadArticleNumber, NumbersWithInsertions) {
    // words is what follows the keyword. words_taken counts how many of them the number used, and
    // fullStop tells whether a full stop ended it. N builds a number of plain parts only.
    struct Row {
        std::vector<const char*> words;
        bool found;
        Number number;
        const char* text;
        std::size_t words_taken;
        bool fullStop;
    };
    const auto N = [](std::initializer_list<int> values) {
        Number number;
        for (int v : values) number.push_back({v, false});
        return number;
    };
    // A number split over words joins only across a hyphen or an en dash between plain numbers; it
    // then takes three words and gives 12-1. A full stop already ending the first word, a word
    // after the dash, or a lettered part stops it at one word. 7.1а gives a third part with its
    // flag set, IV reads as 4, and a number written in words gives nothing.
    const Row rows[] = {
        {{"12."}, true, N({12}), "12", 1, true},
        {{"12.1.", "Права"}, true, N({12, 1}), "12.1", 1, true},
        {{"12.1", "Права"}, true, N({12, 1}), "12.1", 1, false},
        {{"12-1."}, true, N({12, 1}), "12-1", 1, true},
        {{"12", "-", "1.", "Учет"}, true, N({12, 1}), "12-1", 3, true},
        {{"12", "–", "1"}, true, N({12, 1}), "12-1", 3, false},  // an en dash
        {{"12.", "-", "1."}, true, N({12}), "12", 1, true},      // the full stop ends it
        {{"5", "-", "отменена"}, true, N({5}), "5", 1, false},
        {{"5", "-", "1а."}, true, N({5}), "5", 1, false},  // only plain numbers join
        {{"7.1а."}, true, Number{{7, false}, {1, false}, {1, true}}, "7.1а", 1, true},
        {{"12.1:"}, true, N({12, 1}), "12.1", 1, false},
        {{"IV."}, true, N({4}), "IV", 1, true},
        {{"первая."}, false, {}, "", 0, false},
        {{}, false, {}, "", 0, false},
    };
    for (const Row& row : rows) {
        std::vector<std::string> owned;
        for (const char* word : row.words) owned.push_back(C(word));
        // The views are taken only after every push_back, since a growing vector may move the
        // strings, short ones with their bytes, and leave earlier views dangling. owned outlives
        // the call.
        const std::vector<std::string_view> words(owned.begin(), owned.end());
        const auto number = ReadArticleNumber(words);
        SCOPED_TRACE(row.words.empty() ? "(none)" : row.words.front());
        ASSERT_EQ(number.has_value(), row.found);
        if (!number)
            continue;
        EXPECT_EQ(number->number, row.number);
        EXPECT_EQ(number->text, C(row.text));
        EXPECT_EQ(number->words, row.words_taken);
        EXPECT_EQ(number->fullStop, row.fullStop);
    }
}

// An article heading and a body, for the gate.
Lines WithArticles(Lines head) {
    // Appends two articles after the given head. The standard heading rule refuses Статья 1.1.
    // Задачи, so a count of 2 means both the extended rule and the gate passed.
    for (const char* line : {"", "Статья 1. Цели", "", "    Текст статьи.", "",
                             "Статья 1.1. Задачи", "", "    Текст статьи."})
        head.push_back(C(line));
    return head;
}

std::size_t ArticlesFound(const Lines& lines, const EngineOptions& options) {
    TocItems items;
    FindArticles(lines, items, options);
    return items.size();
}

// Fifty lines of amendment notes stand in a right-aligned block before the title block. The
// extended gate looks past them to ФЕДЕРАЛЬНЫЙ ЗАКОН, while the standard mode finds nothing here.
TEST(ExtendedLawLikeGate, ALongRightAlignedBlockBeforeTheTitle) {
    Lines head = {kRight};
    for (int i = 0; i < 50; ++i)
        head.push_back(C(i % 2 ? "(в ред. Федеральных законов от 10.01.2009 N 3-ФЗ,"
                               : "Утратил силу с 1 января 2010 года"));
    head.push_back(kEnd);
    head.push_back("");
    head.push_back(kTitle);
    for (const char* line : {"РОССИЙСКАЯ ФЕДЕРАЦИЯ", "", "ФЕДЕРАЛЬНЫЙ ЗАКОН", "", "О ПЧЕЛАХ"})
        head.push_back(C(line));
    head.push_back(kEnd);
    const Lines lines = WithArticles(head);
    EXPECT_EQ(ArticlesFound(lines, {}), 0u);  // the first four lines are the block's
    EXPECT_EQ(ArticlesFound(lines, Extended()), 2u);
}

TEST(ExtendedLawLikeGate, TheFirstLinesUpToTheFirstArticle) {
    // Builds a right-aligned block of blockLines lines, then a blank line, then the title as plain
    // text. With 39 block lines the gate still reaches the title; with 40 it does not. The
    // standard mode finds nothing even with 10.
    const auto document = [](int blockLines, const char* title) {
        Lines head = {kRight};
        for (int i = 0; i < blockLines; ++i) head.push_back(C("в редакции от 05.04.2021"));
        head.push_back(kEnd);
        head.push_back("");
        head.push_back(C(title));
        return WithArticles(head);
    };
    // No title block: the title counts among the first 40 lines of text.
    EXPECT_EQ(ArticlesFound(document(10, "ФЕДЕРАЛЬНЫЙ ЗАКОН О ПЧЕЛАХ"), Extended()), 2u);
    EXPECT_EQ(ArticlesFound(document(39, "ФЕДЕРАЛЬНЫЙ ЗАКОН О ПЧЕЛАХ"), Extended()), 2u);
    EXPECT_EQ(ArticlesFound(document(40, "ФЕДЕРАЛЬНЫЙ ЗАКОН О ПЧЕЛАХ"), Extended()), 0u);
    EXPECT_EQ(ArticlesFound(document(10, "ФЕДЕРАЛЬНЫЙ ЗАКОН О ПЧЕЛАХ"), {}), 0u);
    // Only the lines before the first article heading.
    Lines late = WithArticles({C("СЛУЖЕБНАЯ ЗАПИСКА")});
    late.push_back(C("ЗАКОН О ПЧЕЛАХ"));
    EXPECT_EQ(ArticlesFound(late, Extended()), 0u);
}

TEST(ExtendedLawLikeGate, TheUsersWords) {
    const Lines constitution =
        WithArticles({kTitle, C("КОНСТИТУЦИЯ"), C("РОССИЙСКОЙ ФЕДЕРАЦИИ"), kEnd});
    EXPECT_EQ(ArticlesFound(constitution, {}), 0u);
    EXPECT_EQ(ArticlesFound(constitution, Extended()), 2u);  // a default word
    // Titles given as a plain first line, with no title block, also pass when they hold a default
    // word.
    for (const char* title : {"ОСНОВЫ ЗАКОНОДАТЕЛЬСТВА", "ПОЛОЖЕНИЕ О ПЧЕЛАХ", "ПРАВИЛА ЛОВА"})
        EXPECT_EQ(ArticlesFound(WithArticles({C(title)}), Extended()), 2u) << title;

    EngineOptions own = Extended();
    own.lawWords = {C("ХАРТИЯ")};
    const Lines charter = WithArticles({C("ХАРТИЯ ГОРОДА")});
    // The charter passes only when lawWords holds ХАРТИЯ.
    EXPECT_EQ(ArticlesFound(charter, Extended()), 0u);
    EXPECT_EQ(ArticlesFound(charter, own), 2u);
    EXPECT_EQ(ArticlesFound(constitution, own), 0u);  // the user's words replace the defaults
    EXPECT_EQ(ArticlesFound(WithArticles({C("КОДЕКС")}), own), 2u);  // the eight stay

    // A blank word would be found in every line with a space.
    EngineOptions blank = Extended();
    // Blank and all-space words are left out, so the memo still gets no articles.
    blank.lawWords = {"", "  "};
    EXPECT_EQ(ArticlesFound(WithArticles({C("СЛУЖЕБНАЯ ЗАПИСКА")}), blank), 0u);
    EngineOptions trimmed = Extended();
    // Words are trimmed before matching, so ХАРТИЯ with spaces around it still finds the charter.
    trimmed.lawWords = {C("  ХАРТИЯ ")};
    EXPECT_EQ(ArticlesFound(charter, trimmed), 2u);
}

// A memo or a letter that mentions articles in running text is no law in either mode.
TEST(ExtendedLawLikeGate, AMemoAndALetterGetNoArticles) {
    // Both documents hold lines that begin like article headings, with a number and a full stop,
    // but run on as sentences.
    const Lines memo =
        CLines({"СЛУЖЕБНАЯ ЗАПИСКА", "", "О подготовке ответа на запрос", "",
                "    Прошу подготовить ответ на запрос. Норма приведена ниже.", "",
                "Статья 5. Федерального закона о пчелах устанавливает", "порядок учета пасек.", "",
                "Статья 12.1. Кодекса применяется в редакции закона.", "", "Начальник отдела",
                "И.ИВАНОВ"});
    const Lines letter = CLines(
        {"ПИСЬМО", "от 1 марта 2020 г. N 12-3/456", "", "    Министерство разъясняет следующее.",
         "", "Статья 5.35. Кодекса об административных правонарушениях",
         "устанавливает ответственность родителей.", "",
         "Статья 12 - 1. закона о пчелах не применяется.", "", "Директор департамента"});
    for (const Lines* document : {&memo, &letter})
        for (const EngineOptions& options : {EngineOptions{}, Extended()}) {
            const CUpperCaseWordsDict words;
            DocumentKindDictionary kinds;
            // ПИСЬМО is among the known kinds, so the letter's title matching a kind must not by
            // itself let articles through.
            kinds.kinds = CLines({"ПИСЬМО", "ЗАКОН", "КОДЕКС"});
            Lines lines = *document;
            // Each document goes through the full Scan run in both modes, and no item of kind
            // KindArticle may come out.
            TocRecognizer recognizer(words, kinds, EngineVariant::Scan, nullptr, options);
            recognizer.Run(lines);
            EXPECT_TRUE(std::none_of(recognizer.items.begin(), recognizer.items.end(),
                                     [](const TocItem& item) { return item.kind == KindArticle; }))
                << options.extended;
        }
}

// The whole conversion: the TOC block of an inserted article keeps its number whole in the
// layout and in the case conversion.
TEST(ExtendedConversion, TheDotsInsideANumberAreNoFullStops) {
    const CUpperCaseWordsDict words;
    const DocumentKindDictionary kinds;
    // Builds a law's title block and a chapter block, then three articles: the second has a title
    // long enough to wrap, and the third is in capitals.
    Lines original = {kTitle, C("ФЕДЕРАЛЬНЫЙ ЗАКОН"), kEnd, "", kTitle, C("Глава 1. ОБЩИЕ"), kEnd};
    for (const char* line :
         {"", "Статья 1. Цели", "", "    Текст.", "",
          "Статья 4.1. Порядок размещения ульев на земельных участках, расположенных в "
          "границах населенных пунктов и садоводческих товариществ",
          "", "    Текст.", "", "Статья 4.1.1. КОЧЕВЫЕ ПАСЕКИ И ИХ РАЗМЕЩЕНИЕ", "", "    Текст."})
        original.push_back(C(line));
    Lines converted = original;
    TocRecognizer recognizer(words, kinds, EngineVariant::Convert, nullptr, Extended());
    recognizer.Run(converted);
    Lines blocks;
    for (const TocItem& item : recognizer.items)
        for (const std::string& line : item.text) blocks.push_back(Cp1251ToUtf8(line));
    // Titles start at the column after the longest number, Статья 4.1.1.: with the 2-space indent,
    // Статья 1. is padded to 16 characters. The wrapped lines of 4.1 are indented by 16 spaces,
    // and all but the last have their words spread to the width. The capitals of 4.1.1 turn to
    // sentence case starting after the whole number. The law's title block gives no item.
    const Lines expected = {
        "*",
        "Глава 1. ОБЩИЕ",
        "**",
        "  Статья 1.     Цели",
        "**",
        "  Статья 4.1.   Порядок  размещения  ульев  на земельных участках,",
        "                расположенных  в  границах  населенных  пунктов  и",
        "                садоводческих товариществ",
        "**",
        "  Статья 4.1.1. Кочевые пасеки и их размещение",
    };
    EXPECT_EQ(blocks, expected);
}

// Random documents full of the numbers of this option: the engine neither crashes nor
// leaves behind the byte that stands for a dot inside a number while the layout runs.
TEST(ExtendedConversion, SurvivesRandomDocuments) {
    const CUpperCaseWordsDict words;
    DocumentKindDictionary kinds;
    // The empty kind is part of the mix, and one of the pieces is the checked byte itself, so
    // input that already holds it is covered too.
    kinds.kinds = CLines({"ЗАКОН", "КОДЕКС", ""});
    std::vector<std::string> pieces;
    for (const char* piece : {"Статья ",
                              "Статья 12.1. ",
                              "Статья 12 - 1. ",
                              "Статья 5.35.",
                              "Статья 7.1а. ",
                              "СТАТЬЯ 12.1. ",
                              "12.1.",
                              " - ",
                              "-",
                              ".",
                              " ",
                              "ЗАКОН",
                              "КОНСТИТУЦИЯ",
                              "Исключена.",
                              "ПРАВА ГРАЖДАН",
                              "Глава 1. ",
                              "Глава 3.2. ",
                              "РАЗДЕЛ V.1. ",
                              "ПОДРАЗДЕЛ ",
                              "ОБЩАЯ ЧАСТЬ",
                              "§ 2.1. ",
                              "\x15",
                              "(введена ",
                              "(Статья утратила силу",
                              "1. ",
                              "\x01",
                              "\x04\x04",
                              "*",
                              "(в ред."})
        pieces.push_back(C(piece));
    // A fixed seed makes every run build the same 1500 documents, so a failure repeats and the
    // trace names the document.
    std::mt19937 random(20251214);
    // roll(n) draws uniformly from 0 to n − 1.
    const auto roll = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int document = 0; document < 1500; ++document) {
        SCOPED_TRACE("document " + std::to_string(document));
        Lines lines;
        // Up to 79 lines per document; a roll of 0 gives an empty document.
        for (int i = roll(80); i > 0; --i) {
            // One line in six is empty, one is a marker line of any Marker value, and the other
            // four in six are text.
            switch (roll(6)) {
                case 0:
                    lines.emplace_back();
                    break;
                case 1:
                    lines.push_back(MarkerLine(static_cast<Marker>(roll(kMarkerCount))));
                    break;
                default: {
                    std::string line;
                    // Each text line gets one to eight pieces, and each piece is followed, one
                    // time in three, by a number from 0 to 39.
                    for (int k = 1 + roll(8); k > 0; --k) {
                        line += pieces[roll(static_cast<int>(pieces.size()))];
                        if (roll(3) == 0)
                            line += std::to_string(roll(40));
                    }
                    lines.push_back(line);
                }
            }
        }
        Lines converted = lines;
        TocRecognizer recognizer(words, kinds, EngineVariant::Convert, nullptr, Extended());
        recognizer.Run(converted);
        for (const TocItem& item : recognizer.items)
            for (const std::string& line : item.text)
                ASSERT_EQ(line.find('\x01'), std::string::npos) << Cp1251ToUtf8(line);
        Lines scanned = lines;
        // The Scan run is checked only for finishing without a crash.
        TocRecognizer scan(words, kinds, EngineVariant::Scan, nullptr, Extended());
        scan.Run(scanned);
    }
}

}  // namespace
}  // namespace toc
