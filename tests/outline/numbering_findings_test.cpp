/*
 * Builds small law documents in memory, encodes them as a source file and checks that
 * NumberingFindings reports the single gap between articles as one finding on the right file line.
 * Body lays out a title block and three articles. Source puts them under a three-line header in
 * CP866 with CRLF endings. LineOf maps a heading back to its 1-based file line. The first test
 * runs both with a scan result and with none; the second reads new-form TOC blocks.
 */
#include "outline/numbering_findings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "scan/scan_document.h"
#include "store/code_page.h"
#include "store/marker_line.h"

namespace toc {
namespace {

// A law with articles 1, 2 and 4 after a header of two lines; hooks put TOC blocks in front
// of the first article.
Lines Body(const Lines& beforeFirstArticle) {
    // Six lines: title marker, two title lines around a blank, block end and a blank. The hooked
    // lines come right after them.
    Lines body = {MarkerLine(Marker::Title), Utf8ToCp1251("ФЕДЕРАЛЬНЫЙ ЗАКОН"), "",
                  Utf8ToCp1251("О ПРОБЕ"),   MarkerLine(Marker::BlockEnd),      ""};
    body.insert(body.end(), beforeFirstArticle.begin(), beforeFirstArticle.end());
    // Article 3 is missing, so the check has exactly one gap to find. Each article takes four
    // lines: heading, blank, indented text, blank.
    for (const char* heading : {"Статья 1. Предмет", "Статья 2. Понятия", "Статья 4. Сроки"})
        body.insert(body.end(), {Utf8ToCp1251(heading), "", Utf8ToCp1251("    Текст."), ""});
    return body;
}

SourceText Source(const Lines& body) {
    std::string bytes = Utf8ToCp1251("$0  Номер в базе") + "\r\n77\r\n" +
                        Utf8ToCp1251("$18  Текст документа") + "\r\n";
    ConvertCp1251To866(bytes);
    for (std::string line : body) {
        ConvertCp1251To866(line);
        bytes += line + "\r\n";
    }
    return SourceText(FileBytes(bytes.begin(), bytes.end()));
}

// The file line of the heading: its last occurrence, after any block that repeats it.
int LineOf(const Lines& body, const char* utf8) {
    // Searching from the end finds the copy that stands after any TOC block repeating the same
    // text.
    const auto at = std::find(body.rbegin(), body.rend(), Utf8ToCp1251(utf8));
    return static_cast<int>(body.rend() - at - 1) + 3 + 1;  // header lines, 1-based
}

TEST(NumberingFindingsTest, BlocksOrWhatTheEngineFinds) {
    const CUpperCaseWordsDict upperWords;
    const DocumentKindDictionary kinds;
    const ScanDictionaries dictionaries{upperWords, kinds};
    const Lines open = {MarkerLine(Marker::TocOpen)}, close = {MarkerLine(Marker::TocClose)};
    struct Case {
        const char* name;
        Lines beforeFirstArticle;
    };
    const Case cases[] = {
        {"no table of contents", {}},
        {"an old-form block", {open[0], Utf8ToCp1251("Статья 1. Предмет"), close[0]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Lines body = Body(c.beforeFirstArticle);
        const SourceText text = Source(body);
        const DocumentScan scanned = ScanSourceText("a.rla", text, dictionaries);
        // The scan must already report something for this document, so the scan result passed
        // below is not an empty one.
        ASSERT_FALSE(scanned.findings.empty());
        // The loop runs once with the scan result and once with a null scan, and expects the same
        // single finding both times.
        for (const DocumentScan* scan : {&scanned, static_cast<const DocumentScan*>(nullptr)}) {
            const TocFindings findings =
                NumberingFindings("a.rla", text, HeadingsToCheck(text, dictionaries, scan), true);
            ASSERT_EQ(findings.size(), 1u);
            EXPECT_EQ(findings[0].line, LineOf(body, "Статья 4. Сроки"));
            EXPECT_EQ(Cp1251ToUtf8(findings[0].message), "после статьи 2 идёт статья 4");
            EXPECT_EQ(findings[0].reason, ReasonNumbering);
            EXPECT_EQ(findings[0].documentNumber, "77");
            EXPECT_FALSE(findings[0].contextLines.empty());
        }
    }
}

TEST(NumberingFindingsTest, NewFormBlocksAreReadAsTheyStand) {
    const CUpperCaseWordsDict upperWords;
    const DocumentKindDictionary kinds;
    // Only two blocks: article 2 has none, so 1 is followed by 4.
    Lines body = Body({});
    // A new-form block: open marker, a star line giving its level, the item text, close marker.
    const auto block = [](const char* text) {
        return Lines{MarkerLine(Marker::TocOpen), "*", Utf8ToCp1251(text),
                     MarkerLine(Marker::TocClose)};
    };
    const auto at = [&](const char* heading) {
        return std::find(body.begin(), body.end(), Utf8ToCp1251(heading));
    };
    const Lines four = block("Статья 4. Сроки");
    body.insert(at("Статья 4. Сроки"), four.begin(), four.end());
    const Lines one = block("Статья 1. Предмет");
    body.insert(at("Статья 1. Предмет"), one.begin(), one.end());
    const SourceText text = Source(body);
    const TocFindings findings =
        NumberingFindings("a.rla", text, HeadingsToCheck(text, {upperWords, kinds}), false);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].line, LineOf(body, "Статья 4. Сроки"));
    EXPECT_EQ(Cp1251ToUtf8(findings[0].message), "после статьи 1 идёт статья 4");
    EXPECT_TRUE(findings[0].contextLines.empty());
}

}  // namespace
}  // namespace toc
