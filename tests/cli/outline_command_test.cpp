// Runs the built tocbatch outline, and scan with the numbering check, on converted
// documents.
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/tocbatch_fixture.h"
#include "store/code_page.h"

namespace toc {
namespace {

namespace fs = std::filesystem;

using test::Quote;
using test::ReadBytes;
using test::RunResult;
using test::WriteBytes;

constexpr std::string_view kOpen = "\x04\x04\x8E\x83\x8B";   // "ОГЛ" in code page 866
constexpr std::string_view kClose = "\x04\x04\x8A\x8E\x8D";  // "КОН"

// Splits text on the separator. A trailing separator adds no empty last piece, and an empty text
// gives no lines, but two separators in a row give an empty entry. For example, "a\r\nb\r\n" split
// on "\r\n" gives {"a", "b"}: the first piece ends at 1, the next start is 3, the second piece
// ends at 4, and the next start is 6, which is the size, so the loop stops.
std::vector<std::string> SplitLines(const std::string& text, std::string_view end = "\n") {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t at = text.find(end, start);
        if (at == std::string::npos)
            at = text.size();
        lines.push_back(text.substr(start, at - start));
        start = at + end.size();
    }
    return lines;
}

// The bytes of a file of UTF-8 lines, in code page 866 with CR LF.
std::string FileOf(const std::vector<std::string>& utf8) {
    std::string bytes;
    // Each line goes from UTF-8 to code page 1251 and is then converted in place to 866. Every
    // line, the last one included, ends with CR LF.
    for (const std::string& line : utf8) {
        std::string cp = Utf8ToCp1251(line);
        ConvertCp1251To866(cp);
        bytes += cp + "\r\n";
    }
    return bytes;
}

// A code of 300 articles in 30 chapters, without a table of contents; article 150 is
// followed by an inserted 150а, and article 200 is repealed.
std::string LongCode() {
    // These header lines come before the text. Line numbers in findings and outlines count them
    // too.
    std::vector<std::string> lines = {"$0  Номер в базе", "200300", "$18  Текст документа"};
    // The title and end markers differ only in their three-letter tag. Both pass through FileOf
    // like every other line, so their letters end up in code page 866.
    const std::string title = std::string("\x04\x04") + "ЗАГ" + std::string(61, '-');
    const std::string end = std::string("\x04\x04") + "!!!" + std::string(61, '-');
    for (const char* line : {title.c_str(), "КОДЕКС", "", "О ПРОБНОМ ПОРЯДКЕ", end.c_str(), ""})
        lines.push_back(line);
    // Articles are numbered straight through the chapters. Chapter c holds articles 10(c-1)+1 to
    // 10c, so chapter 12 holds 111–120 and chapter 16 holds 151–160.
    int article = 0;
    for (int chapter = 1; chapter <= 30; ++chapter) {
        lines.insert(lines.end(), {title,
                                   "Глава " + std::to_string(chapter) +
                                       ". Положения о порядке номер " + std::to_string(chapter),
                                   end, ""});
        for (int k = 0; k < 10; ++k) {
            ++article;
            const std::string number = std::to_string(article);
            // Article 200 keeps its number with a repealed text, so the sequence 199, 200, 201
            // stays unbroken.
            lines.push_back(article == 200 ? "Статья 200. Утратила силу."
                                           : "Статья " + number + ". Предмет статьи " + number);
            lines.insert(lines.end(), {"", "    Текст статьи о порядке применения.", ""});
            // 150а comes after the text of 150 and before 151. The clean scan in the test below
            // expects the numbering check to accept it.
            if (article == 150)
                lines.insert(lines.end(), {"Статья 150а. Дополнительная статья", "",
                                           "    Текст вставленной статьи.", ""});
        }
    }
    // Chapter headings and articles are plain lines here. The test expects conversion to make 300
    // + 1 + 30 new-form blocks of them.
    return FileOf(lines);
}

// Takes out the new-form block whose text line begins with heading (code page 866 bytes).
std::string WithoutBlock(const std::string& bytes, const std::string& headingUtf8) {
    std::string heading = Utf8ToCp1251(headingUtf8);
    // The heading must be in the file's code page for the byte comparison below to match.
    ConvertCp1251To866(heading);
    // SplitLines drops the empty piece after the final CR LF, so the rejoined text has no trailing
    // CR LF.
    std::vector<std::string> lines = SplitLines(bytes, "\r\n");
    // The checks read lines i, i+1 and i+2. The bound also keeps at least one line after the text
    // line, where the closing marker is looked for.
    for (std::size_t i = 0; i + 3 < lines.size(); ++i) {
        // A new-form block is an opening marker line followed directly by a line that begins with
        // '*'. An old-form block has no such line and is skipped.
        if (!lines[i].starts_with(kOpen) || lines[i + 1].empty() || lines[i + 1][0] != '*')
            continue;
        const std::size_t first = lines[i + 2].find_first_not_of(' ');
        // This is a prefix match after the text line's leading spaces. The period in a heading
        // such as "Статья 15." stops it from matching "Статья 157.", because '.' differs from '7'.
        if (first == std::string::npos || lines[i + 2].compare(first, heading.size(), heading) != 0)
            continue;
        // The erased range runs from the opening marker through the closing marker, both included.
        std::size_t close = i + 2;
        while (!lines[close].starts_with(kClose)) ++close;
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i),
                    lines.begin() + static_cast<std::ptrdiff_t>(close + 1));
        std::string out;
        // The lines are rejoined with CR LF between them and none after the last.
        for (std::size_t k = 0; k < lines.size(); ++k) out += (k ? "\r\n" : "") + lines[k];
        return out;
    }
    // This marks the test failed but returns the bytes unchanged, so the checks that follow still
    // run and report.
    ADD_FAILURE() << "no block for " << headingUtf8;
    return bytes;
}

// This uses the same new-form test as WithoutBlock: an opening marker line directly followed by a
// line that starts with '*'.
std::size_t CountNewFormBlocks(const std::string& bytes) {
    const std::vector<std::string> lines = SplitLines(bytes, "\r\n");
    std::size_t count = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        count += lines[i].starts_with(kOpen) && lines[i + 1].starts_with("*");
    return count;
}

// The findings "Нумерация" of a text output: the line number and the message of each.
std::vector<std::string> NumberingLines(const std::string& out) {
    std::vector<std::string> found;
    for (const std::string& line : SplitLines(out))
        if (line.find("\tНумерация\t") != std::string::npos)
            found.push_back(line);
    return found;
}

class OutlineCommandTest : public test::TocbatchTest {
protected:
    // The trailing space lets callers append the next argument directly.
    std::string Settings() const { return "--settings " + Quote(SamplesSettings()) + " "; }

    // Converts a document into converted/ and returns the converted file.
    fs::path Converted(const fs::path& source) const {
        // The converted file keeps the source's name under converted/. The status is checked with
        // EXPECT, so the path is returned even when conversion fails.
        const fs::path folder = root_ / "converted";
        const RunResult run =
            Run("convert " + Settings() + "--output " + Quote(folder) + " " + Quote(source));
        EXPECT_EQ(run.status, 0) << run.err;
        return folder / source.filename();
    }
};

TEST_F(OutlineCommandTest, LongCodeChecksCleanAndFindsTheTwoBlocksRemoved) {
    WriteBytes(root_ / "code.rla", LongCode());
    const fs::path converted = Converted(root_ / "code.rla");
    const std::string bytes = ReadBytes(converted);
    // Each of the 300 articles, 150а and the 30 chapter headings must have become one block.
    ASSERT_EQ(CountNewFormBlocks(bytes), 300u + 1u + 30u);

    // A clean check gives status 0 and prints nothing to standard output.
    const RunResult clean = Run("scan --check-numbering " + Settings() + Quote(converted));
    EXPECT_EQ(clean.status, 0) << clean.out << clean.err;
    EXPECT_EQ(clean.out, "");
    // Before the conversion the check reads what the engine finds, and that is in turn too.
    const RunResult source =
        Run("scan --check-numbering " + Settings() + Quote(root_ / "code.rla"));
    EXPECT_TRUE(NumberingLines(source.out).empty()) << source.out;

    // Chapter 12's heading block goes, but its articles 111–120 stay, so only the chapter sequence
    // breaks, going 11 then 13. Removing article 157 breaks the articles between 156 and 158. The
    // findings come out in file order, so the chapter finding comes first.
    WriteBytes(converted, WithoutBlock(WithoutBlock(bytes, "Статья 157."), "Глава 12."));
    const RunResult broken = Run("scan --check-numbering " + Settings() + Quote(converted));
    // Status 1 means findings were made, not that the run failed.
    EXPECT_EQ(broken.status, 1);
    const std::vector<std::string> found = NumberingLines(broken.out);
    ASSERT_EQ(found.size(), 2u) << broken.out;
    EXPECT_TRUE(
        found[0].ends_with("\tГлава 13. ПОЛОЖЕНИЯ О ПОРЯДКЕ НОМЕР 13\t"
                           "после главы 11 идёт глава 13"))
        << found[0];
    EXPECT_TRUE(
        found[1].ends_with("\tСтатья 158. Предмет статьи 158\t"
                           "после статьи 156 идёт статья 158"))
        << found[1];
    EXPECT_EQ(SplitLines(broken.out).size(), 2u) << "nothing else is found";
    EXPECT_NE(broken.err.find("находок: 2, документов с находками: 1, файлов: 1"),
              std::string::npos)
        << broken.err;
}

// The same file is named twice, so two JSON lines are expected, one per named input, each with the
// same path.
TEST_F(OutlineCommandTest, JsonTreeHasEveryBlockNestedByLevel) {
    const fs::path converted = Converted(Doc("code_small_craft.rla"));
    const RunResult run = Run("outline --json " + Quote(converted) + " " + Quote(converted));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
        const nlohmann::json document = nlohmann::json::parse(line);
        EXPECT_EQ(document["path"], converted.string());
        EXPECT_EQ(document["documentNumber"], "100477");
        std::size_t items = 0;
        std::vector<std::string> texts;
        // The generic lambda takes itself as a parameter to recurse. It checks that every child's
        // level is above its parent's, starting from 0 at the root. It collects the texts in
        // depth-first order.
        const auto walk = [&](const auto& self, const nlohmann::json& nodes, int parent) -> void {
            for (const nlohmann::json& node : nodes) {
                ++items;
                EXPECT_GT(node["level"].get<int>(), parent) << node;
                texts.push_back(node["text"]);
                self(self, node["children"], node["level"].get<int>());
            }
        };
        walk(walk, document["items"], 0);
        // Every block in the file appears exactly once somewhere in the tree.
        EXPECT_EQ(items, CountNewFormBlocks(ReadBytes(converted)));
        EXPECT_EQ(texts[3], "Статья 1. Задачи настоящего Кодекса");
        // In depth-first order the entries run items[0], items[1], its first child, then that
        // child's first child. So texts[3] lands at this path only when items[0] has no children.
        EXPECT_EQ(document["items"][1]["children"][0]["children"][0]["text"], texts[3]);
    }
}

TEST_F(OutlineCommandTest, SampleWithOneBlockRemoved) {
    const fs::path converted = Converted(Doc("federal_law.rla"));
    // With the "Статья 2." block gone, the check should report the jump from article 1 to article
    // 3.
    WriteBytes(converted, WithoutBlock(ReadBytes(converted), "Статья 2."));

    const RunResult outline = Run("outline --check-numbering " + Settings() + Quote(converted));
    EXPECT_EQ(outline.status, 1) << outline.err;
    const std::vector<std::string> lines = SplitLines(outline.out);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Документ 100231: " + converted.string());
    // Lines counted in the file (11 header lines) everywhere, as the findings count them.
    EXPECT_EQ(lines[1], "Глава 1. ОБЩИЕ ПОЛОЖЕНИЯ\t30");
    EXPECT_EQ(lines[2], "  Статья 1. Предмет регулирования настоящего Федерального закона\t38");
    EXPECT_EQ(NumberingLines(outline.out),
              std::vector<std::string>{"100231\t" + converted.string() +
                                       "\t58\tНумерация\tСтатья 3\tпосле статьи 1 идёт статья 3"});
    // The outline still lists article 3 under the same line number that the finding gives.
    EXPECT_NE(outline.out.find("  Статья 3\t58\n"), std::string::npos) << outline.out;

    // In JSON the item and the finding about it name the same line; the text line beside it.
    const nlohmann::json tree = nlohmann::json::parse(
        Run("outline --json --check-numbering " + Settings() + Quote(converted)).out);
    // With article 2 removed, article 3 is the second child of the first chapter.
    const nlohmann::json& article3 = tree["items"][0]["children"][1];
    EXPECT_EQ(article3["text"], "Статья 3");
    EXPECT_EQ(article3["line"], tree["numbering"][0]["line"]);
    // textLine counts from the first text line, so the 11 header lines are subtracted: 58 − 11 =
    // 47.
    EXPECT_EQ(article3["textLine"], 58 - 11);

    // The same finding in scan, also as JSON; the report and the document list ignore it.
    const fs::path report = root_ / "report.txt", documents = root_ / "documents.txt";
    // The report and document list are asked for so the test can show that a numbering finding
    // adds nothing to either.
    const RunResult scan =
        Run("scan --json --check-numbering " + Settings() + "--report " + Quote(report) +
            " --documents " + Quote(documents) + " " + Quote(converted));
    EXPECT_EQ(scan.status, 1) << scan.err;
    const nlohmann::json finding = nlohmann::json::parse(scan.out);
    EXPECT_EQ(finding["reason"], "numbering");
    EXPECT_EQ(finding["line"], 58);
    EXPECT_EQ(finding["message"], "после статьи 1 идёт статья 3");
    EXPECT_FALSE(finding["contextLines"].empty());
    // Both files are read as empty: the numbering finding goes only to standard output.
    EXPECT_EQ(ReadBytes(report), "");
    EXPECT_EQ(ReadBytes(documents), "");
}

TEST_F(OutlineCommandTest, RecognizeGivesWhatTheConverterWrites) {
    const fs::path source = Doc("federal_law.rla");
    const fs::path converted = Converted(source);
    // Only each item's text before the first tab is compared. The line numbers differ between the
    // source and the converted file, and the "Документ" headers and blank lines are skipped.
    const auto itemsOf = [](const std::string& out) {
        std::vector<std::string> items;
        for (const std::string& line : SplitLines(out))
            if (!line.starts_with("Документ") && !line.empty())
                items.push_back(line.substr(0, line.find('\t')));
        return items;
    };
    const RunResult recognized = Run("outline --recognize " + Settings() + Quote(source));
    const RunResult written = Run("outline " + Quote(converted));
    ASSERT_EQ(recognized.status, 0) << recognized.err;
    EXPECT_EQ(itemsOf(recognized.out), itemsOf(written.out));
    EXPECT_FALSE(itemsOf(written.out).empty());
    // Without --recognize a document without new-form blocks has no items.
    EXPECT_EQ(Run("outline " + Quote(source)).out, "Документ 100231: " + source.string() + "\n\n");
}

TEST_F(OutlineCommandTest, OrderAndStatuses) {
    const std::string d = Quote(docs());
    // Results with one job and with four must be byte-for-byte identical. Documents are printed in
    // the same order either way, code_small_craft before federal_law.
    const RunResult one = Run("outline --recognize --jobs 1 " + Settings() + d);
    const RunResult many = Run("outline --recognize --jobs 4 " + Settings() + d);
    EXPECT_EQ(one.out, many.out);
    EXPECT_EQ(one.status, 0);
    EXPECT_LT(one.out.find("code_small_craft"), one.out.find("federal_law"));
    // An unreadable input gives status 3, and a call with no input at all is a usage error, status
    // 2.
    EXPECT_EQ(Run("outline " + Quote(Doc("missing.rla"))).status, 3);
    EXPECT_EQ(Run("outline").status, 2);
}

}  // namespace
}  // namespace toc
