/*
 * Checks the texts made from findings: the item column, reason labels, viewer captions, report
 * layout and document list. It also checks that a failed save keeps the earlier file and reports
 * the error. Expected texts are built with Cp1251 so they match byte for byte.
 */
#include "scan/report_writer.h"

#include <gtest/gtest.h>

#include "scan/finding_texts.h"
#include "scan_fixture.h"

namespace toc {
namespace {

using test::Cp1251;

// Findings in the report are separated by a line of 68 hyphens.
const std::string kSeparator(68, '-');

TEST(FindingTexts, ItemColumnAndReason) {
    struct Case {
        Lines itemText;
        std::string column;
    };
    // The column shows only the first line, adding " ..." when more lines follow. No lines and one
    // empty line both give an empty column.
    const Case cases[] = {
        {{"a"}, "a"},
        {{"a", "b", "c"}, "a ..."},
        {{""}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        TocFinding finding;
        finding.itemText = c.itemText;
        EXPECT_EQ(ItemColumnText(finding), c.column);
    }
    EXPECT_EQ(ReasonText(ReasonVersion70), Cp1251("Версия 7.0"));
    EXPECT_EQ(ReasonText(ReasonNoToc), Cp1251("Отсутствует"));
}

TEST(FindingTexts, Viewer) {
    const TocFinding finding{"/a.rla", "1234567", 42, {}, {}, ReasonNoToc};
    // The counter takes a 0-based index and shows it 1-based, so index 0 of 3 reads as item 1 of
    // 3.
    EXPECT_EQ(ViewerCounterText(0, 3), Cp1251("Пункт оглавления 1 из 3"));
    EXPECT_EQ(ViewerDocumentText(finding), Cp1251("Документ: 1234567"));
    EXPECT_EQ(ViewerLineText(finding), Cp1251("Строка: 42"));
}

TEST(ReportBytes, FiveCharacterNumbersAndSeparators) {
    const TocFindings findings = {
        {"/a.rla", "1234567", 15, {Cp1251("Глава 1"), Cp1251("Глава 2")}, {}, ReasonVersion70},
        {"/b.rla", "12", 7, {}, {}, ReasonNoToc},
    };
    // Document numbers are cut to five characters, 1234567 giving 12345. Each finding ends with a
    // blank line, the separator and another blank line, all with CRLF. An empty item text still
    // keeps its label line.
    const std::string expected =
        Cp1251("Документ: 12345   Строка: 15\r\nТекст пункта оглавления:\r\nГлава 1\r\nГлава 2") +
        "\r\n\r\n" + kSeparator + "\r\n\r\n" +
        Cp1251("Документ: 12   Строка: 7\r\nТекст пункта оглавления:") + "\r\n\r\n" + kSeparator +
        "\r\n\r\n";
    EXPECT_EQ(ReportBytes(findings), expected);
    EXPECT_EQ(ReportBytes(TocFindings{}), "");
}

TEST(DocumentListBytes, OneNumberALine) {
    // Each number takes one CRLF line, and an empty number gives an empty line.
    EXPECT_EQ(DocumentListBytes({"123", "", "45"}), "123\r\n\r\n45\r\n");
}

TEST(SaveReport, FailureIsReportedAndKeepsTheEarlierFile) {
    test::TempFolder folder("save-report");
    const std::string path = (folder.path() / "report.txt").string();
    test::WriteFile(path, "earlier");
    const TocFindings findings = {{"/a.rla", "1", 1, {"x"}, {}, ReasonVersion70}};
    RecordingReporter reporter;

    // failAfterBytes breaks the write after 10 bytes, and failAtRename breaks the final rename.
    // Each call returns false and adds one reporter message, and the earlier file stays as it was.
    EXPECT_FALSE(SaveReport(path, findings, reporter, {.failAfterBytes = 10}));
    EXPECT_FALSE(
        SaveDocumentList(path, {"1"}, reporter, {.failAfterBytes = {}, .failAtRename = true}));
    ASSERT_EQ(reporter.messages.size(), 2u);
    EXPECT_EQ(reporter.messages[0].first,
              "Ошибка сохранения файла " + path + "!\nзапись после 10 байт: сбой, вызванный проверкой");
    EXPECT_EQ(test::ReadFile(path), "earlier");

    // With no fault injected, the saved file holds exactly ReportBytes of the findings.
    EXPECT_TRUE(SaveReport(path, findings, reporter));
    EXPECT_EQ(test::ReadFile(path), ReportBytes(findings));
}

}  // namespace
}  // namespace toc
