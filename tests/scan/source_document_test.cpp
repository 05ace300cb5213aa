/*
 * Checks how the bytes of a source document become a header and a text. The header runs through
 * the first text-field line, and the document number is the line after the "$0" field. The text is
 * split as a text-mode read would split it, stopping at an end-of-file byte. Box characters become
 * codes in the text only, while header values are only converted from code page 866. SourceText
 * records whether text follows that end-of-file byte. ReadSourceDocument reads a large file whole
 * and throws ScanError naming the path when it cannot read one.
 */
#include "scan/source_document.h"

#include <gtest/gtest.h>

#include "scan_fixture.h"

namespace toc {
namespace {

using test::Cp1251;
using test::Cp1251Lines;

TEST(ParseSourceDocument, SplitsHeaderAndTextAndReadsTheNumber) {
    const SourceDocument doc =
        ParseSourceDocument(test::DocumentBytes("12345678", Cp1251Lines({"ЗАКОН", "", "Текст"})));
    // The four header lines written by DocumentBytes are the number field, its value, another
    // field and the text field.
    EXPECT_EQ(doc.headerLines, 4);
    EXPECT_EQ(doc.documentNumber, "12345678");
    EXPECT_EQ(doc.textLines, Cp1251Lines({"ЗАКОН", "", "Текст"}));
}

TEST(ParseSourceDocument, HeaderCases) {
    struct Case {
        const char* name;
        Lines file;
        int headerLines;
        std::string number;
        std::size_t textLines;
    };
    // The header ends with the first line that is exactly the text field with two spaces; without
    // such a line, the whole file is header. The number is the line after "$0" only when that line
    // comes before the text field and is not the text field itself.
    const Case cases[] = {
        {"no text field: everything is header", Cp1251Lines({"$0  Номер в базе", "77", "текст"}), 3,
         "77", 0},
        {"no number field", Cp1251Lines({"$3  Вид", "x", "$18  Текст документа", "a"}), 3, "", 1},
        {"number field right before the text field has no value",
         Cp1251Lines({"$0  Номер в базе", "$18  Текст документа", "a"}), 2, "", 1},
        {"number field in the text is text",
         Cp1251Lines({"$18  Текст документа", "$0  Номер в базе", "5"}), 1, "", 2},
        {"text field with one space is an ordinary line", Cp1251Lines({"$18 Текст документа", "a"}),
         2, "", 0},
        {"second text field is a text line",
         Cp1251Lines({"$18  Текст документа", "$18  Текст документа"}), 1, "", 1},
    };
    for (const Case& c : cases) {
        const SourceDocument doc = ParseSourceDocument(test::FileBytes(c.file));
        EXPECT_EQ(doc.headerLines, c.headerLines) << c.name;
        EXPECT_EQ(doc.documentNumber, c.number) << c.name;
        EXPECT_EQ(doc.textLines.size(), c.textLines) << c.name;
    }
}

TEST(ParseSourceDocument, ReadsLinesAsTextMode) {
    const std::string head = test::FileBytes({Cp1251("$18  Текст документа")});
    struct Case {
        std::string text;
        Lines lines;
    };
    // A line ends at LF, and a CR right before the LF is dropped once, so "a\r\r\n" keeps "a\r". A
    // lone CR stays in the line, a last line without LF is kept, and a 0x1A byte ends the text.
    const Case cases[] = {
        {"a\nb\r\n", {"a", "b"}}, {"a\r\n\r\nb", {"a", "", "b"}},      {"a\rb\r\n", {"a\rb"}},
        {"a\r\r\n", {"a\r"}},     {"a\r\nb\x1A\r\nc\r\n", {"a", "b"}}, {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseSourceDocument(head + c.text).textLines, c.lines) << c.text;
}

TEST(SourceText, RecordsTextHiddenAfterAnEndOfFileByte) {
    const std::string document = test::DocumentBytes("1", Lines{"a"});
    const struct {
        std::string tail;
        std::optional<std::size_t> cut;
    } cases[] = {
        {"", std::nullopt},
        {"\x1A", std::nullopt},
        {"\x1A\r\n\x1A", std::nullopt},
        {"\x1A"
         "b",
         document.size()},
    };
    // cut is set only when something other than CR, LF or further end-of-file bytes follows the
    // first end-of-file byte. It is then that byte's offset, here document.size(). In every case
    // the text lines stop at that byte.
    for (const auto& c : cases) {
        const std::string all = document + c.tail;
        // This toc::FileBytes, built from a byte range, is not the fixture's test::FileBytes.
        const SourceText text(FileBytes(all.begin(), all.end()));
        EXPECT_EQ(text.cutAtEndOfFileByte(), c.cut) << c.tail;
        EXPECT_EQ(text.CopyTextLines(), Lines{"a"}) << c.tail;
    }
}

TEST(ParseSourceDocument, MapsBoxCharactersInTheTextOnly) {
    // ┌─┐ in code page 866, in the header (as the number) and in the text.
    const std::string box = "\xDA\xC4\xBF";
    // The number line and a text line both hold the same three box bytes.
    const std::string bytes = test::FileBytes({Cp1251("$0  Номер в базе")}) + box + "\r\n" +
                              test::FileBytes({Cp1251("$18  Текст документа")}) + box + "\r\n";
    const SourceDocument doc = ParseSourceDocument(bytes);
    std::string plain = box;
    ConvertCp866To1251(plain);
    // The number is only converted from code page 866; no box mapping is applied.
    EXPECT_EQ(doc.documentNumber, plain);
    // In the text the box characters become codes. The 0x1A among them is a mapped code and does
    // not end the text.
    EXPECT_EQ(doc.textLines, Lines{"\x1B\x16\x1A"});
}

TEST(ReadSourceDocument, FailureNamesThePath) {
    try {
        ReadSourceDocument("/nonexistent/x.rla");
        FAIL() << "no exception";
    } catch (const ScanError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/x.rla"), std::string::npos);
    }
}

TEST(ReadSourceDocument, ReadsTheWholeFile) {
    test::TempFolder folder("read-source");
    Lines text;
    for (int i = 0; i < 20000; ++i) text.push_back("line " + std::to_string(i));
    // Twenty thousand lines check that the file is read to its end, not just a first part.
    test::WriteFile(folder.path() / "a.rla", test::DocumentBytes("1", text));
    EXPECT_EQ(ReadSourceDocument((folder.path() / "a.rla").string()).textLines, text);
    // A folder path also throws ScanError.
    EXPECT_THROW(ReadSourceDocument(folder.path().string()), ScanError);
}

}  // namespace
}  // namespace toc
