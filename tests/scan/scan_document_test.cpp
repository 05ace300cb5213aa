/*
 * Checks how the text of one document becomes table-of-contents findings. Each old-form marker
 * block gives one finding. Blocks whose first line is "*" or "**" are left out. When a document
 * has no old blocks, headings found by the recognition engine give findings with ReasonNoToc. The
 * fixture calls ScanSourceDocument with a fixed path, four header lines and a document number, so
 * each expected line number is the zero-based text index plus five. FindOldTocMarks and
 * CollectFindingText are also tested alone, because the scan builds each finding from a mark and
 * the window of text around it.
 */
#include "scan/scan_document.h"

#include <gtest/gtest.h>

#include "engine/toc_recognizer.h"
#include "scan/collect_finding_text.h"
#include "scan_fixture.h"

namespace toc {
namespace {

using test::Close;
using test::Cp1251;
using test::Cp1251Lines;
using test::Open;

// Gives the lines "t0", "t1" and so on, so the text of a context line shows which index it came
// from.
Lines Numbered(int count) {
    Lines lines;
    for (int i = 0; i < count; ++i) lines.push_back(std::string(1, 't').append(std::to_string(i)));
    return lines;
}

class ScanDocumentTest : public ::testing::Test {
protected:
    DocumentScan Scan(const Lines& text, int headerLines = 4) {
        // Every finding of this scan carries this path and number, and its line is the text index
        // plus headerLines plus one.
        return ScanSourceDocument("/d/a.rla", {text, headerLines, "00123"}, {upperWords, kinds});
    }
    CUpperCaseWordsDict upperWords;
    DocumentKindDictionary kinds;
};

TEST_F(ScanDocumentTest, OldBlockGivesOneFindingPerBlock) {
    Lines text = Numbered(30);
    text[10] = Open();
    text[11] = Cp1251("  Глава 1. Общие положения  ");
    text[12] = Cp1251("Глава 2");
    text[13] = Close();
    text[20] = Open();
    text[21] = "";
    text[22] = Close();
    const DocumentScan scan = Scan(text);
    ASSERT_TRUE(scan.listed);
    // Both blocks count. The second holds only an empty line, and that does not make it new-form.
    ASSERT_EQ(scan.findings.size(), 2u);
    const TocFinding& first = scan.findings[0];
    EXPECT_EQ(first.path, "/d/a.rla");
    EXPECT_EQ(first.documentNumber, "00123");
    EXPECT_EQ(first.line, 10 + 4 + 1);  // the header lines count
    // Only the first line after the marker becomes the item, trimmed of its surrounding spaces.
    // The line at index 12 is still before the closing marker but is not part of the item.
    EXPECT_EQ(first.itemText, Lines{Cp1251("Глава 1. Общие положения")});
    EXPECT_EQ(first.reason, ReasonVersion70);
    // From 7 lines before the opening marker to 6 lines after the closing one.
    ASSERT_EQ(first.contextLines.size(), 17u);
    // The opening marker at 10 and the closing marker at 13 give the window 10 - 7 = 3 to 13 + 6 =
    // 19 inclusive, which is 17 lines.
    EXPECT_EQ(first.contextLines.front(), "t3");
    EXPECT_EQ(first.contextLines.back(), "t19");
    EXPECT_EQ(first.contextLines[7], "##" + Open().substr(2));  // code 4 shows as '#'
    EXPECT_EQ(first.contextFrom, 3);  // the same window as text lines, kept without copies too
    // contextTo is one past the last line of the window, so 19 + 1 = 20.
    EXPECT_EQ(first.contextTo, 20);
    EXPECT_EQ(scan.findings[1].itemText, Lines{""});  // a blank line is the text
}

TEST_F(ScanDocumentTest, NewFormBlocksAreNoOldBlocks) {
    Lines text = Numbered(12);
    text[2] = Open();
    text[3] = "**";
    text[4] = Close();
    text[6] = Open();
    text[7] = Cp1251("Раздел I");
    text[8] = Close();
    const DocumentScan scan = Scan(text);
    ASSERT_EQ(scan.findings.size(), 1u);
    EXPECT_EQ(scan.findings[0].line, 6 + 4 + 1);
}

TEST_F(ScanDocumentTest, DocumentsWithoutOldBlocksAndHeadingsGiveNothing) {
    struct Case {
        const char* name;
        Lines text;
    };
    // An opening marker with no line after it gives no mark, as the FindOldTocMarks test below
    // also shows.
    Lines lastLine = Numbered(3);
    lastLine.push_back(Open());
    const Case cases[] = {
        {"no text", {}},
        {"opening marker on the last line", lastLine},
        {"only new-form blocks", {Open(), "*", "x", Close(), "t"}},
    };
    for (const Case& c : cases) {
        const DocumentScan scan = Scan(c.text);
        // A document with no findings is not listed either.
        EXPECT_FALSE(scan.listed) << c.name;
        EXPECT_TRUE(scan.findings.empty()) << c.name;
    }
}

TEST(FindOldTocMarks, KeepsTheLineAfterTheMarker) {
    // There are three opening markers. The one at index 1 is kept with its next line. The one at 3
    // is followed by "*" and is dropped as new-form. The one at 5 is the last line and has no next
    // line.
    const Lines text = {"a", Open(), "x", Open(), "*", Open()};
    const std::vector<OldTocMark> marks = FindOldTocMarks(text);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].index, 1);
    EXPECT_EQ(marks[0].nextLine, "x");
}

TEST(CollectFindingText, Windows) {
    struct Case {
        const char* name;
        Lines lines;
        int start;
        Lines itemText;
        int from, to;  // the context is lines [from, to)
    };
    const int n = 20;
    auto with = [&](std::initializer_list<std::pair<int, std::string>> set) {
        Lines lines = Numbered(n);
        for (const auto& [i, line] : set) lines[i] = line;
        return lines;
    };
    // A window runs from seven lines before the start to seven past the closing marker, end
    // exclusive, and both ends are cut to the text. For example, start 3 and close 5 give [max(0,
    // -4), 12) = [0, 12). Without a closing marker the end is start + 7, so start 9 gives [2, 16).
    // A start past the end, such as 25, still gives [18, 20). The item is only the line right
    // after the start, trimmed, and is empty when that line is the closing marker or is missing.
    const Case cases[] = {
        {"context starts at the first line",
         with({{3, Open()}, {4, " a "}, {5, Close()}}),
         3,
         {"a"},
         0,
         12},
        {"context ends at the last line",
         with({{14, Open()}, {15, "b"}, {17, Close()}}),
         14,
         {"b"},
         7,
         20},
        {"closing marker right after the start", with({{5, Open()}, {6, Close()}}), 5, {}, 0, 13},
        {"no closing marker: 6 lines after the start", with({{9, Open()}}), 9, {"t10"}, 2, 16},
        {"start on the last line", with({{19, Open()}}), 19, {}, 12, 20},
        {"start past the end", Numbered(n), 25, {}, 18, 20},
    };
    for (const Case& c : cases) {
        const FindingText text = CollectFindingText(c.lines, c.start);
        EXPECT_EQ(text.itemText, c.itemText) << c.name;
        Lines context(c.lines.begin() + c.from, c.lines.begin() + c.to);
        // The context shows code 4 bytes as '#', so the expected lines get the same replacement.
        for (std::string& line : context) std::replace(line.begin(), line.end(), '\x04', '#');
        EXPECT_EQ(text.contextLines, context) << c.name;
    }
}

// These need the recognition engine: until its passes are in place it finds nothing, and
// they skip with a note.
class ScanWithEngineTest : public ScanDocumentTest {
protected:
    // The text is a title line, a blank line, then four lines per article, so the heading of
    // article k sits at index 2 + 4 * (k - 1).
    static Lines Law(int articles) {
        Lines text = Cp1251Lines({"ФЕДЕРАЛЬНЫЙ ЗАКОН", ""});
        for (int i = 1; i <= articles; ++i) {
            text.push_back(Cp1251("Статья ") + std::to_string(i) + Cp1251(". Предмет"));
            text.push_back("");
            text.push_back(Cp1251("Текст статьи."));
            text.push_back("");
        }
        return text;
    }
    void SetUp() override {
        // A single probe run on a two-article law decides, for every test of this class, whether
        // the engine finds anything yet.
        TocRecognizer probe(upperWords, kinds, EngineVariant::Scan);
        Lines lines = Law(2);
        probe.Run(lines);
        if (probe.items.empty())
            GTEST_SKIP() << "the recognition engine finds nothing yet";
    }
};

TEST_F(ScanWithEngineTest, OneHeadingGivesNothing) {
    // A single heading is not enough for the document to be listed.
    const DocumentScan scan = Scan(Law(1));
    EXPECT_FALSE(scan.listed);
    EXPECT_TRUE(scan.findings.empty());
}

TEST_F(ScanWithEngineTest, TwoHeadingsGiveTwoFindings) {
    const DocumentScan scan = Scan(Law(2));
    ASSERT_TRUE(scan.listed);
    ASSERT_EQ(scan.findings.size(), 2u);
    EXPECT_EQ(scan.findings[0].reason, ReasonNoToc);
    EXPECT_EQ(scan.findings[0].line, 2 + 4 + 1);
    EXPECT_EQ(scan.findings[0].itemText, Lines{Cp1251("Статья 1. Предмет")});
    // Law(2) has ten lines, so the window of the second heading, from 6 - 7 to 6 + 7, is cut to
    // [0, 10), which is the whole text.
    EXPECT_EQ(scan.findings[1].line, 6 + 4 + 1);
    // No closing marker: 7 lines before to 6 after the start, cut at both ends of the text.
    EXPECT_EQ(scan.findings[1].contextLines, Law(2));
}

}  // namespace
}  // namespace toc
