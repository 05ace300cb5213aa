/*
 * Tests the dictionary of document kinds on code page 1251 titles built with _cp. AddKind
 * normalises a title and refuses a blank or repeated one, sending an error message to a
 * RecordingReporter. ImportFromFile takes lines as they are, in either code page, and passes over
 * repeats without a message. Sort orders by unsigned bytes, Serialize writes a count and then each
 * title, and Deserialize is checked on repeated and broken archives. One test runs TocRecognizer
 * to show that blank titles change no conversion.
 */
#include "engine/document_kind_dictionary.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/toc_recognizer.h"
#include "engine/upper_case_words_dict.h"
#include "store/code_page.h"
#include "store/cp1251_literal.h"
#include "store/marker_line.h"

namespace toc {
namespace {

// Copies the bytes of a _cp literal into a std::string, the type that Lines and the case fields
// hold.
std::string Cp(std::string_view text) {
    return std::string(text);
}

// Gives the bytes a DOS file holds for a 1251 text, so an import with ImportCodePage::Dos must
// turn them back into the 1251 titles.
std::string Cp866(std::string_view cp1251) {
    std::string text(cp1251);
    ConvertCp1251To866(text);
    return text;
}

using Message = std::pair<std::string, MessageIcon>;

// Latin and Cyrillic letters go to upper case, outer spaces go, and each inner run of spaces
// shrinks to one. A title of spaces alone becomes empty.
TEST(DocumentKindDictionary, NormalizeKind) {
    struct Case {
        std::string title, expected;
    } cases[] = {
        {Cp("  федеральный   закон  "_cp), Cp("ФЕДЕРАЛЬНЫЙ ЗАКОН"_cp)},
        {"ab", "AB"},
        {"   ", ""},
        {Cp("\tзакон\t"_cp), Cp("\tЗАКОН\t"_cp)},  // only the space character is trimmed
        {Cp("а  б"_cp), Cp("А Б"_cp)},
    };
    for (const Case& c : cases) EXPECT_EQ(NormalizeKind(c.title), c.expected) << c.title;
}

// The second title normalises to the stored one and is refused, and its message quotes the stored
// form. The title of spaces and the one with a tab are both refused as blank. Each refusal adds
// one message, in call order.
TEST(DocumentKindDictionary, AddKindNormalisesAndRejectsEmptyAndDuplicateTitles) {
    DocumentKindDictionary dict;
    RecordingReporter reporter;
    EXPECT_TRUE(dict.AddKind("  федеральный   закон "_cp, reporter));
    EXPECT_FALSE(dict.AddKind("Федеральный закон"_cp, reporter));
    EXPECT_FALSE(dict.AddKind("  ", reporter));
    EXPECT_FALSE(dict.AddKind(" \t ", reporter));  // blank once trimmed
    EXPECT_EQ(dict.kinds, Lines{Cp("ФЕДЕРАЛЬНЫЙ ЗАКОН"_cp)});
    EXPECT_EQ(
        reporter.messages,
        (std::vector<Message>{
            {"Вид документа \"ФЕДЕРАЛЬНЫЙ ЗАКОН\" уже находится в словаре!", MessageIcon::Error},
            {"Введите вид документа!", MessageIcon::Error},
            {"Введите вид документа!", MessageIcon::Error},
        }));
}

// Each test gets a fresh folder, which TearDown removes with its contents. WriteFile always writes
// kinds.txt there, so each call replaces the file the previous call wrote.
class ImportFromFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "kinds-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string WriteFile(const std::string& bytes) {
        const std::string path = folder_ + "/kinds.txt";
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::string folder_;
    DocumentKindDictionary dict_;
    RecordingReporter reporter_;
};

// Blank lines (also of tabs alone) are passed over: as titles they would match the blank
// lines of every title block.
TEST_F(ImportFromFileTest, DosLinesAreTakenOverOnceAsTheyAreButBlankOnesNot) {
    dict_.kinds = {Cp("КОДЕКС"_cp)};
    // The import keeps each line's case, so ЗАКОН and закон become two titles, while the second
    // ЗАКОН and the КОДЕКС already present are dropped. Importing the same file again adds
    // nothing, and neither import reports anything.
    const std::string path =
        WriteFile(Cp866("ЗАКОН\r\nзакон\r\nЗАКОН\r\n\r\n \t \r\nКОДЕКС\r\n"_cp));
    ASSERT_TRUE(dict_.ImportFromFile(path, ImportCodePage::Dos, reporter_));
    const Lines expected = {Cp("КОДЕКС"_cp), Cp("ЗАКОН"_cp), Cp("закон"_cp)};
    EXPECT_EQ(dict_.kinds, expected);
    ASSERT_TRUE(dict_.ImportFromFile(path, ImportCodePage::Dos, reporter_));
    EXPECT_EQ(dict_.kinds, expected);
    EXPECT_TRUE(reporter_.messages.empty());
}

// A lone LF ends a line, but a lone CR stays inside it. A last line without an end is kept, and
// outer spaces stay. The byte 0x1A ends the text, so C and D are never read.
TEST_F(ImportFromFileTest, LineEndsAndCodePages) {
    struct Case {
        const char* name;
        std::string bytes;
        ImportCodePage codePage;
        Lines expected;
    } cases[] = {
        {"LF and a last line without its end",
         Cp(" Указ\nа\rб\nПОСТАНОВЛЕНИЕ"_cp),
         ImportCodePage::Windows,
         {Cp(" Указ"_cp), Cp("а\rб"_cp), Cp("ПОСТАНОВЛЕНИЕ"_cp)}},
        {"empty file", "", ImportCodePage::Windows, {}},
        {"the end-of-file byte ends the text",
         "A\r\nB\x1A"
         "C\r\nD\r\n",
         ImportCodePage::Windows,
         {"A", "B"}},
        {"a Windows file read as DOS", Cp("ЗАКОН\r\n"_cp), ImportCodePage::Dos, {[] {
             std::string line(Cp("ЗАКОН"_cp));
             ConvertCp866To1251(line);
             return line;
         }()}},
    };
    for (const Case& c : cases) {
        DocumentKindDictionary dict;
        ASSERT_TRUE(dict.ImportFromFile(WriteFile(c.bytes), c.codePage, reporter_)) << c.name;
        EXPECT_EQ(dict.kinds, c.expected) << c.name;
    }
}

// A missing file and a path that is a folder both fail with one read error each, and both leave
// the titles as they were.
TEST_F(ImportFromFileTest, UnreadableFileChangesNothing) {
    dict_.kinds = {"A"};
    for (const std::string& path : {folder_ + "/missing.txt", folder_}) {
        EXPECT_FALSE(dict_.ImportFromFile(path, ImportCodePage::Windows, reporter_)) << path;
    }
    EXPECT_EQ(dict_.kinds, Lines{"A"});
    EXPECT_EQ(reporter_.messages,
              (std::vector<Message>(2, {"Ошибка чтения файла!", MessageIcon::Error})));
}

// An archive written before blank titles were refused may hold one; the engine must not
// take a blank line of the title block for the document's kind.
TEST(DocumentKindDictionary, ABlankTitleOfAnOldArchiveMatchesNothing) {
    const Lines document = {MarkerLine(Marker::Title),
                            Cp("РОССИЙСКАЯ ФЕДЕРАЦИЯ"_cp),
                            "",
                            Cp("ФЕДЕРАЛЬНЫЙ ЗАКОН"_cp),
                            "",
                            Cp("О ДОБРОВОЛЬНЫХ ДРУЖИНАХ"_cp),
                            MarkerLine(Marker::BlockEnd),
                            "",
                            MarkerLine(Marker::Title),
                            Cp("Глава 1. ОБЩИЕ ПОЛОЖЕНИЯ"_cp),
                            MarkerLine(Marker::BlockEnd),
                            "",
                            Cp("Статья 1. Предмет регулирования"_cp),
                            "",
                            Cp("    Текст."_cp),
                            "",
                            Cp("Статья 2. Основные понятия"_cp),
                            "",
                            Cp("    Текст."_cp)};
    const CUpperCaseWordsDict upperWords;
    // Converts a fresh copy of the document with the given titles as the only kinds and returns
    // the converted lines.
    const auto convert = [&](const Lines& titles) {
        DocumentKindDictionary kinds;
        kinds.kinds = titles;
        TocRecognizer recognizer(upperWords, kinds);
        Lines lines = document;
        recognizer.Run(lines);
        return lines;
    };
    const Lines expected = convert({Cp("ФЕДЕРАЛЬНЫЙ ЗАКОН"_cp)});
    // An empty title and a title of a space and a tab must leave the converted lines exactly as
    // they are with the kind alone.
    EXPECT_EQ(convert({"", Cp("ФЕДЕРАЛЬНЫЙ ЗАКОН"_cp), " \t"}), expected);
}

// Unsigned order puts Latin first, then Cyrillic by 1251 code: Ё (0xA8), then А (0xC0), then У
// (0xD3). With signed chars these bytes would be negative and would sort before Z.
TEST(DocumentKindDictionary, SortOrdersBytesUnsigned) {
    DocumentKindDictionary dict;
    dict.kinds = {Cp("УКАЗ"_cp), Cp("ЁЛКА"_cp), "Z", Cp("АКТ"_cp), "a"};
    dict.Sort();
    EXPECT_EQ(dict.kinds, (Lines{"Z", "a", Cp("ЁЛКА"_cp), Cp("АКТ"_cp), Cp("УКАЗ"_cp)}));
}

std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

// The expected bytes are the count 2 as a little-endian 32-bit value, then length 3 and the 1251
// bytes of АКТ, then length 0 for the empty title. Reading them back gives the same titles.
TEST(DocumentKindDictionary, SerializesCountThenTitles) {
    DocumentKindDictionary dict;
    dict.kinds = {Cp("АКТ"_cp), ""};
    ArchiveWriter writer;
    dict.Serialize(writer);
    EXPECT_EQ(writer.bytes(), Bytes({2, 0, 0, 0, 3, 0xC0, 0xCA, 0xD2, 0}));
    ArchiveReader reader(writer.bytes());
    DocumentKindDictionary read;
    read.Deserialize(reader);
    EXPECT_EQ(read.kinds, dict.kinds);
}

// A title shorter than 3 bytes stored again is read once: an archive of millions of them
// would otherwise take dozens of times its size. Longer titles stay as stored.
TEST(DocumentKindDictionary, DeserializeReadsAShortTitleOnce) {
    const Lines stored = {"",  "a",  "",           "ab", Cp("АКТ"_cp),
                          "a", "ab", Cp("АКТ"_cp), "b",  "\xFF\xFF"};
    ArchiveWriter writer;
    // The count is one more than stored because a second \xFF\xFF follows. Of the 11 titles read,
    // the repeats of the empty title, a, ab and \xFF\xFF are left out, all of them under 3 bytes.
    // АКТ is kept twice, which leaves 7 titles in first-seen order.
    writer.WriteInt32(static_cast<std::int32_t>(stored.size() + 1));
    for (const std::string& title : stored) writer.WriteString(title);
    writer.WriteString("\xFF\xFF");
    DocumentKindDictionary dict;
    ArchiveReader reader(writer.bytes());
    dict.Deserialize(reader);
    EXPECT_EQ(dict.kinds, (Lines{"", "a", "ab", Cp("АКТ"_cp), Cp("АКТ"_cp), "b", "\xFF\xFF"}));
}

TEST(DocumentKindDictionary, DeserializeKeepsWhatWasReadBeforeAFailure) {
    struct Case {
        const char* name;
        std::string bytes;
        Lines expected;
        bool malformed = true;
    } cases[] = {
        {"count of 0", Bytes({0, 0, 0, 0}), {}, false},
        {"ends inside the count", Bytes({1, 0, 0}), {"old"}},  // count first, then emptied
        {"ends inside the second title", Bytes({2, 0, 0, 0, 1, 'a', 2, 'b'}), {"a"}},
        {"huge count", Bytes({0xFF, 0xFF, 0xFF, 0x7F, 1, 'a'}), {"a"}},
        {"huge string length", Bytes({1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), {}},
    };
    // Each case starts from the title old, so the expectation shows whether the list was emptied
    // before the failure. The capacity bound shows that a huge stored count is never used to
    // reserve room.
    for (const Case& c : cases) {
        DocumentKindDictionary dict;
        dict.kinds = {"old"};
        ArchiveReader reader(c.bytes);
        if (c.malformed) {
            EXPECT_THROW(dict.Deserialize(reader), ArchiveError) << c.name;
        } else {
            dict.Deserialize(reader);
        }
        EXPECT_EQ(dict.kinds, c.expected) << c.name;
        EXPECT_LE(dict.kinds.capacity(), 16u) << c.name;
    }
}

}  // namespace
}  // namespace toc
