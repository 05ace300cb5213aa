// A generated code of 300 articles, a third of them inserted ("12.1", "12-1", "12 - 1",
// "5.35", "7.1а"), some repealed, whose first lines are a right-aligned block of amendments:
// with the extended recognition every article is in its table of contents at the level below
// its chapter, and the numbering check, which reads the numbers with the engine's parser,
// finds nothing out of turn. Without it the document gets its chapters only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/document_kind_dictionary.h"
#include "engine/upper_case_words_dict.h"
#include "outline/heading_number.h"
#include "outline/numbering_check.h"
#include "outline/outline.h"
#include "store/code_page.h"
#include "store/marker_line.h"
#include "test_text.h"

namespace toc {
namespace {

using toc::test::Extended;

struct GeneratedCode {
    Lines lines;
    std::vector<std::string> articles;  // the numbers as the TOC writes them, in order
    int inserted = 0;
    int repealed = 0;
    int chapters = 0;
};

class CodeWriter {
public:
    GeneratedCode Write() {
        Mark(Marker::Right);
        for (const char* line :
             {"(в ред. Федеральных законов от 10.01.2009 N 3-ФЗ,",
              "от 22.07.2014 N 211-ФЗ, от 05.04.2021 N 80-ФЗ,", "от 14.11.2023 N 517-ФЗ)",
              "Утратил силу в части статей 14.3 и 27-1", "с 1 января 2024 года",
              "(в редакции, действующей с 01.03.2024)"})
            Add(line);
        Mark(Marker::BlockEnd);
        Add("");
        Mark(Marker::Title);
        for (const char* line : {"КОДЕКС РОССИЙСКОЙ ФЕДЕРАЦИИ", "", "О ПЧЕЛОВОДСТВЕ"}) Add(line);
        Mark(Marker::BlockEnd);
        for (int base = 1; base <= 200; ++base) {
            if ((base - 1) % 20 == 0)
                Chapter((base - 1) / 20 + 1);
            const std::string number = std::to_string(base);
            Article(number, number);
            for (const auto& [written, shown] : Insertions(base)) {
                Article(written, shown);
                ++code_.inserted;
            }
        }
        return std::move(code_);
    }

private:
    // A third of the articles: 35 after article 5 (the "5.35" form), and one after every
    // third article from 6 on, in turn "k.1", "k-1", "k - 1" and "k.1а".
    static std::vector<std::pair<std::string, std::string>> Insertions(int base) {
        const std::string k = std::to_string(base);
        if (base == 5) {
            std::vector<std::pair<std::string, std::string>> run;
            for (int i = 1; i <= 35; ++i)
                run.emplace_back(k + "." + std::to_string(i), k + "." + std::to_string(i));
            return run;
        }
        if (base < 6 || base % 3 != 0)
            return {};
        switch ((base / 3) % 4) {
            case 0:
                return {{k + ".1", k + ".1"}};
            case 1:
                return {{k + "-1", k + "-1"}};
            case 2:
                return {{k + " - 1", k + "-1"}};  // the merge closes the dash up
            default:
                return {{k + ".1а", k + ".1а"}};
        }
    }

    void Add(const std::string& utf8) { code_.lines.push_back(Utf8ToCp1251(utf8)); }
    void Mark(Marker marker) { code_.lines.push_back(MarkerLine(marker)); }

    void Chapter(int number) {
        ++code_.chapters;
        Add("");
        Mark(Marker::Title);
        Add("Глава " + std::to_string(number) + ". ПОЛОЖЕНИЯ ГЛАВЫ " + std::to_string(number));
        Mark(Marker::BlockEnd);
    }

    void Article(const std::string& written, const std::string& shown) {
        const int index = static_cast<int>(code_.articles.size());
        Add("");
        if (index % 7 == 3) {
            // Repealed: the title is a sentence, and only the number is the heading.
            Add("Статья " + written + ". Утратила силу." +
                (index % 2 ? " - Федеральный закон от 05.04.2021 N 80-ФЗ." : ""));
            ++code_.repealed;
        } else {
            Add("Статья " + written + ". Порядок, установленный статьей " + shown +
                (index % 10 == 0 ? " для пчеловодов, содержащих пчел на приусадебных и садовых "
                                   "земельных участках"
                                 : ""));
            Add("");
            Add("    Текст статьи " + shown + ".");
        }
        code_.articles.push_back(shown);
    }

    GeneratedCode code_;
};

std::vector<std::string> Texts(const Outline& outline) {
    std::vector<std::string> texts;
    for (const OutlineItem& item : outline) texts.push_back(item.text);
    return texts;
}

std::vector<NumberingBreak> Breaks(const Outline& outline) {
    const std::vector<std::string> texts = Texts(outline);
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return CheckNumbering(views);
}

TEST(ExtendedCode, EveryArticleAtItsLevelAndTheNumberingInTurn) {
    const GeneratedCode code = CodeWriter().Write();
    ASSERT_EQ(code.articles.size(), 300u);
    ASSERT_EQ(code.inserted, 100);
    ASSERT_GT(code.repealed, 40);
    const CUpperCaseWordsDict words;
    DocumentKindDictionary kinds;
    kinds.kinds = {Utf8ToCp1251("КОДЕКС"), Utf8ToCp1251("ЗАКОН")};

    const Outline outline = RecognizedOutline(code.lines, words, kinds, Extended());
    ASSERT_EQ(outline.size(), code.articles.size() + static_cast<std::size_t>(code.chapters));
    std::size_t article = 0;
    int chapter = 0;
    for (const OutlineItem& item : outline) {
        const auto heading = ParseHeadingNumber(item.text);
        ASSERT_TRUE(heading) << Cp1251ToUtf8(item.text);
        if (heading->kind == HeadingKind::Chapter) {
            EXPECT_EQ(item.level, 1) << Cp1251ToUtf8(item.text);
            EXPECT_EQ(heading->firstText, std::to_string(++chapter));
            continue;
        }
        ASSERT_EQ(heading->kind, HeadingKind::Article) << Cp1251ToUtf8(item.text);
        EXPECT_EQ(item.level, 2) << Cp1251ToUtf8(item.text);
        ASSERT_LT(article, code.articles.size());
        EXPECT_EQ(Cp1251ToUtf8(heading->firstText), code.articles[article])
            << Cp1251ToUtf8(item.text);
        // The heading's line holds the article it stands for.
        EXPECT_NE(Cp1251ToUtf8(code.lines[static_cast<std::size_t>(item.line)]).find("Статья "),
                  std::string::npos);
        ++article;
    }
    EXPECT_EQ(article, code.articles.size());
    EXPECT_TRUE(Breaks(outline).empty());

    // What the scan and the numbering check of a document without a TOC read.
    const Outline scanned = ScannedOutline(code.lines, words, kinds, Extended());
    EXPECT_EQ(scanned.size(), outline.size());
    EXPECT_TRUE(Breaks(scanned).empty());

    // The standard engine: the block of amendments hides the code's kind.
    const Outline chaptersOnly = RecognizedOutline(code.lines, words, kinds);
    EXPECT_EQ(chaptersOnly.size(), static_cast<std::size_t>(code.chapters));
}

// The numbering check reads the numbers the way the engine takes them.
TEST(ExtendedCode, TheCheckReadsTheEnginesNumbers) {
    const char* headings[] = {
        "Статья 11. Права", "Статья 12.",         "Статья 12.1. Права", "Статья 12 - 2. Права",
        "Статья 12-3",      "Статья 12.3а. Срок", "Статья 13",          "Статья 13.1.1. Срок",
        "Статья 14"};
    std::vector<std::string> texts;
    for (const char* heading : headings) texts.push_back(Utf8ToCp1251(heading));
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    EXPECT_TRUE(CheckNumbering(views).empty());
    const auto spaced = ParseHeadingNumber(Utf8ToCp1251("Статья 12 - 2. Права"));
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->firstText, "12-2");
    EXPECT_EQ(spaced->first, (Number{{12, false}, {2, false}}));
}

}  // namespace
}  // namespace toc
