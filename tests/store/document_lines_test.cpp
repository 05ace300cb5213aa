/*
 * Checks DocumentLines, which loads a document file from code page 866 and splits it into header
 * and body. The header runs through the first line equal to the text field; the lines after it
 * form the body. Tests cover byte-exact round trips through Load, PutFileBytes and Save, and
 * reading in 1 MiB pieces with the 0x1A end-of-file byte. They also cover date field updates that
 * depend on whether the text outside TOC blocks changed, backups and failed writes. FixedClock
 * pins today to 15 May 2024, and RecordingReporter collects reported messages with their icons.
 */
#include "store/document_lines.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "store/code_page.h"
#include "store/cp1251_literal.h"
#include "store/marker_line.h"
#include "temp_folder.h"

namespace toc {
namespace {

using namespace std::chrono;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Converts 1251 text to the 866 bytes a file holds, so test files can be written from _cp
// literals.
std::string Cp866(std::string_view cp1251) {
    std::string text(cp1251);
    ConvertCp1251To866(text);
    return text;
}

// Fixes today to 15 May 2024, so date fields moved by a save have a known result.
const FixedClock kClock(year{2024} / May / 15);
// The text field line ends the header; the two date fields are found by the beginnings of header
// lines.
const std::string kTextField = std::string("$18  Текст документа"_cp);
const std::string kChangeField = std::string("$100  Дата ввода/изменения"_cp);
const std::string kTextDateField = std::string("$101  Дата ввода текста"_cp);
// A header without date fields, as it stands in a file.
const std::string kHead =
    Cp866("$0  Номер в базе"_cp) + "\r\n12345\r\n" + Cp866(kTextField) + "\r\n";
// Marker and box lines in the form they take in a file.
const std::string kOpen866 = Cp866(MarkerLine(Marker::TocOpen));
const std::string kClose866 = Cp866(MarkerLine(Marker::TocClose));
const std::string kBoxLine866 = "\xDA\xC4\xBF";  // ┌─┐

TEST(DocumentLines, LoadAndSaveReproduceTheFile) {
    struct Case {
        const char* name;
        std::string file;
        std::string saved;
    } cases[] = {
        {"CR LF, box characters, Russian text",
         kHead + kBoxLine866 + Cp866(" Статья 1"_cp) + "\r\nb\r\n",
         kHead + kBoxLine866 + Cp866(" Статья 1"_cp) + "\r\nb"},
        {"lone LF", Cp866("$0  Номер в базе"_cp) + "\n12345\n" + Cp866(kTextField) + "\na\n\nb\n",
         kHead + "a\r\n\r\nb"},
        {"CR inside a line stays", kHead + "a\rb\r\r\n\rc\r", kHead + "a\rb\r\r\n\rc\r"},
        {"0x1A ends the file", kHead + "a\r\nb\x1A" + "c\r\nd", kHead + "a\r\nb"},
        {"one body line, no line end after it", kHead + "only\r\n", kHead + "only"},
        {"empty lines at the end stay", kHead + "a\r\n\r\n\r\n", kHead + "a\r\n\r\n"},
        {"no text field: all header", "a\r\nb", "a\r\nb\r\n"},
        {"text field is the last line", kHead, kHead},
        {"empty file", "", ""},
    };
    // Save writes CR LF after each header line and between body lines, but none after the last
    // body line. It drops everything from the first 0x1A on and turns a lone LF into CR LF. A CR
    // not directly before an LF stays inside its line. Trailing empty lines survive, while a final
    // line end produces no extra empty line.
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string path = folder.File("doc.rla");
        WriteBytes(path, c.file);
        RecordingReporter reporter;
        DocumentLines doc(reporter, kClock);
        ASSERT_TRUE(doc.Load(path)) << c.name;
        // The same bytes streamed, in pieces that split lines, line ends and the header.
        for (const std::size_t pieceSize : {std::size_t{1}, std::size_t{5}, std::size_t{1} << 20}) {
            std::string streamed;
            // Streaming in pieces of 1 byte, 5 bytes and 1 MiB must give exactly what Save writes,
            // wherever the piece borders fall.
            EXPECT_TRUE(doc.PutFileBytes(
                [&](std::string_view piece) {
                    streamed += piece;
                    return true;
                },
                pieceSize));
            EXPECT_EQ(streamed, c.saved) << c.name << ", pieces of " << pieceSize;
        }
        // Saving an unchanged load must reproduce the expected bytes and report nothing.
        ASSERT_TRUE(doc.Save(false)) << c.name;
        EXPECT_EQ(ReadBytes(path), c.saved) << c.name;
        EXPECT_TRUE(reporter.messages.empty()) << c.name;
    }
}

TEST(DocumentLines, StreamingStopsAtTheFirstRefusedPiece) {
    TempFolder folder;
    const std::string path = folder.File("doc.rla");
    WriteBytes(path, kHead + "a\r\nb\r\nc");
    RecordingReporter reporter;
    DocumentLines doc(reporter, kClock);
    ASSERT_TRUE(doc.Load(path));
    int pieces = 0;
    EXPECT_FALSE(doc.PutFileBytes(
        [&](std::string_view) {
            ++pieces;
            return false;
        },
        4));
    // PutFileBytes stops at the first callback that returns false and returns false itself, so
    // only one piece is counted.
    EXPECT_EQ(pieces, 1);
}

TEST(DocumentLines, LoadSplitsHeaderAndBodyAndMapsBoxCharactersInTheBodyOnly) {
    TempFolder folder;
    const std::string path = folder.File("doc.rla");
    const std::string closeEnough = Cp866("$18  Текст документа "_cp);
    WriteBytes(path, Cp866("$1  Поле"_cp) + kBoxLine866 + "\r\n" + closeEnough + "\r\n" +
                         Cp866("$18 Текст документа"_cp) + "\r\n" + Cp866(kTextField) + "\r\n" +
                         kBoxLine866 + "\r\n" + Cp866(kTextField) + "\r\n" + kOpen866 +
                         "\r\nx\r\n" + kClose866 + "\r\nend");
    // Only a line exactly equal to the text field ends the header; the variants with an extra
    // space or a single space stay in the header. Box characters become in-memory codes in the
    // body only, and textWithoutToc drops the marker block together with its contents.
    RecordingReporter reporter;
    DocumentLines doc(reporter, kClock);
    ASSERT_TRUE(doc.Load(path));

    std::string boxInHeader = kBoxLine866;
    ConvertCp866To1251(boxInHeader);
    EXPECT_EQ(doc.header, (Lines{std::string("$1  Поле"_cp) + boxInHeader,
                                 std::string("$18  Текст документа "_cp),
                                 std::string("$18 Текст документа"_cp), kTextField}));
    EXPECT_EQ(doc.body, (Lines{"\x1B\x16\x1A", kTextField, MarkerLine(Marker::TocOpen), "x",
                               MarkerLine(Marker::TocClose), "end"}));
    EXPECT_EQ(doc.textWithoutToc, (Lines{"\x1B\x16\x1A", kTextField, "end"}));
    EXPECT_EQ(doc.path, path);
    EXPECT_FALSE(doc.changeDateUpdated);
    EXPECT_FALSE(doc.textDateUpdated);

    // Clear empties the lines and the path but sets both date-updated flags to true.
    doc.Clear();
    EXPECT_TRUE(doc.header.empty() && doc.body.empty() && doc.textWithoutToc.empty());
    EXPECT_TRUE(doc.path.empty());
    EXPECT_TRUE(doc.changeDateUpdated && doc.textDateUpdated);
}

// Only the bytes that already are in-memory box codes change: they come back as the box
// characters they stand for. 0x0A and 0x1A cannot be inside a line at all.
TEST(DocumentLines, EveryByteOfABodyLineSurvivesButTheBoxCodes) {
    // Every byte value except LF, which splits lines, and 0x1A, which ends the file.
    std::string line;
    for (int b = 0; b < 256; ++b)
        if (b != 0x0A && b != 0x1A)
            line.push_back(static_cast<char>(b));
    std::string expected = line;
    const std::string boxCodes = "\x10\x11\x12\x13\x16\x17\x18\x19\x1B\x1C";
    const std::string boxChars = "\xC3\xB4\xB3\xC5\xC4\xD9\xC2\xC1\xDA\xC0";
    // Builds the expected output: each byte found among the box codes is replaced by the byte at
    // the same index of the second string.
    for (char& c : expected) {
        const std::size_t k = boxCodes.find(c);
        if (k != std::string::npos)
            c = boxChars[k];
    }

    TempFolder folder;
    const std::string path = folder.File("doc.rla");
    WriteBytes(path, kHead + line);
    RecordingReporter reporter;
    DocumentLines doc(reporter, kClock);
    ASSERT_TRUE(doc.Load(path));
    ASSERT_TRUE(doc.Save(false));
    EXPECT_EQ(ReadBytes(path), kHead + expected);
}

// A failed load still records the path and leaves header and body empty; a folder cannot be loaded
// either.
TEST(DocumentLines, LoadFailsOnAMissingFileOrAFolder) {
    TempFolder folder;
    RecordingReporter reporter;
    DocumentLines doc(reporter, kClock);
    EXPECT_FALSE(doc.Load(folder.File("missing.rla")));
    EXPECT_EQ(doc.path, folder.File("missing.rla"));
    EXPECT_TRUE(doc.header.empty() && doc.body.empty());
    std::filesystem::create_directory(folder.File("dir.rla"));
    EXPECT_FALSE(doc.Load(folder.File("dir.rla")));
}

// The file is read in pieces of 1 MiB: lines, line ends and the end-of-file byte's
// neighbourhood fall across the pieces' borders in files larger than one.
TEST(DocumentLines, LoadOfAFileLargerThanOneReadingPiece) {
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    // The header's bytes, then a first body line that puts its CR at the piece's last byte
    // and its LF at the next piece's first.
    const std::string straddle(kPiece - 1 - kHead.size(), 'a');
    const std::string longLine(kPiece + kPiece / 2, 'L');  // longer than a piece
    std::string lines;
    // Forty thousand lines of 0 to 96 bytes give several pieces with varied line borders.
    for (int i = 0; i < 40000; ++i) lines += std::string(i % 97, char('b' + i % 20)) + "\r\n";
    // The long line ends in a lone LF, and "last" has no line end at all.
    const std::string text = kHead + straddle + "\r\n" + lines + longLine + "\nlast";
    struct Case {
        const char* name;
        std::string file;
        std::size_t textSize;  // the bytes before the end-of-file byte
        std::optional<std::size_t> cut;
    } cases[] = {
        {"no end-of-file byte", text, text.size(), std::nullopt},
        {"text hidden after it", text + "\x1A\r\nmore", text.size(), text.size()},
        {"only line ends and such bytes after it",
         text + "\x1A\r\n" + std::string(kPiece, '\x1A') + "\n", text.size(), std::nullopt},
        {"in the first piece, text hidden in a later one",
         text.substr(0, kPiece - 2) + "\x1A" + std::string(kPiece, '\n') + "x", kPiece - 2,
         kPiece - 2},
    };
    // cut holds the offset of the 0x1A byte when something other than line ends and 0x1A bytes
    // follows it, and stays empty otherwise. In the last case the 0x1A byte lies in the first
    // piece while the hidden "x" sits in a later one.
    for (const Case& c : cases) {
        // What a text-mode reader gives: lines cut at LF, one CR before it dropped.
        Lines expected;
        const std::string_view kept = std::string_view(c.file).substr(0, c.textSize);
        // Expected body lines start right after the header's bytes and stop at the end-of-file
        // byte.
        for (std::size_t pos = kHead.size(); pos < kept.size();) {
            std::size_t end = std::min(kept.find('\n', pos), kept.size());
            std::string_view line = kept.substr(pos, end - pos);
            // Only the CR right before an LF is dropped; a CR at the end of the unterminated last
            // line stays.
            if (end < kept.size() && line.ends_with('\r'))
                line.remove_suffix(1);
            expected.emplace_back(line);
            pos = end + 1;
        }
        TempFolder folder;
        const std::string path = folder.File("doc.rla");
        WriteBytes(path, c.file);
        RecordingReporter reporter;
        DocumentLines doc(reporter, kClock);
        ASSERT_TRUE(doc.Load(path)) << c.name;
        EXPECT_EQ(doc.header, Lines({std::string("$0  Номер в базе"_cp), "12345", kTextField})) << c.name;
        EXPECT_TRUE(doc.body == expected) << c.name;
        EXPECT_EQ(doc.cutAtEndOfFileByte, c.cut) << c.name;
        // bodyAsLoaded must equal the fingerprint of the expected body lines.
        EXPECT_EQ(doc.bodyAsLoaded, TextFingerprint(expected)) << c.name;
    }
}

// A field is found by a line that starts with its name, and its value is the next line. Fields
// update in header order, and the first value that is not a full date stops the rest, while
// earlier updates stay. Only the first two date field lines are updated: the third in the
// last-but-one case keeps its value.
TEST(DocumentLines, DateFieldsMoveOnInHeaderOrderUntilAValueIsNoDate) {
    const std::string a = kChangeField, t = kTextDateField;
    struct Case {
        const char* name;
        Lines header, expected;
    } cases[] = {
        {"earlier than today becomes today",
         {a, "01.05.2024", t, "01.01.2020", kTextField},
         {a, "15.05.2024", t, "15.05.2024", kTextField}},
        {"today and later move one day on",
         {a, "15.05.2024", t, "31.12.2025", kTextField},
         {a, "16.05.2024", t, "01.01.2026", kTextField}},
        {"text date before change date",
         {t, "01.01.2020", a, "20.05.2024"},
         {t, "15.05.2024", a, "21.05.2024"}},
        {"short value stops the update",
         {a, "3.3.2003", t, "01.01.2020"},
         {a, "3.3.2003", t, "01.01.2020"}},
        {"no calendar date stops the update",
         {a, "31.02.2003", t, "01.01.2020"},
         {a, "31.02.2003", t, "01.01.2020"}},
        {"a later bad value keeps the earlier update",
         {a, "01.05.2024", t, "3.3.2003"},
         {a, "15.05.2024", t, "3.3.2003"}},
        {"field line is matched by its beginning",
         {a + " (old)", "01.05.2024"},
         {a + " (old)", "15.05.2024"}},
        {"field without a value", {t, a}, {t, a}},
        {"two date field lines at most",
         {a, "01.05.2024", t, "01.05.2024", t, "01.05.2024"},
         {a, "15.05.2024", t, "15.05.2024", t, "01.05.2024"}},
        {"no date fields", {"$0  x", "1", kTextField}, {"$0  x", "1", kTextField}},
    };
    for (const Case& c : cases) {
        RecordingReporter reporter;
        DocumentLines doc(reporter, kClock);
        doc.header = c.header;
        doc.body = {"changed text"};
        doc.textWithoutToc = Lines{"text"};
        // Both flags are reset so that each date field is free to move in this call.
        doc.changeDateUpdated = doc.textDateUpdated = false;
        doc.UpdateDateFields();
        EXPECT_EQ(doc.header, c.expected) << c.name;
    }
}

// Loads a file whose change date precedes today and whose text date is older still, with a TOC
// block holding "old item" before the body text "text".
class SavedDocument : public ::testing::Test {
protected:
    void SetUp() override {
        original = Cp866(kChangeField) + "\r\n01.05.2024\r\n" + Cp866(kTextDateField) +
                   "\r\n01.01.2020\r\n" + Cp866(kTextField) + "\r\n" + kOpen866 +
                   "\r\nold item\r\n" + kClose866 + "\r\ntext";
        WriteBytes(path, original);
        ASSERT_TRUE(doc.Load(path));
    }

    // Builds the expected message: the prefix, then the path, then an exclamation mark.
    std::string Message(const char* prefix, const std::string& name) const {
        return prefix + name + "!";
    }

    TempFolder folder;
    const std::string path = folder.File("doc.rla");
    const std::string backup = folder.File("doc.bak");
    std::string original;
    RecordingReporter reporter;
    DocumentLines doc{reporter, kClock};
};

// Editing only inside the TOC moves the change date to today but leaves the text date. The first
// edit outside the TOC moves the text date, and a later save moves neither again, so each date
// moves once per load. Save(true) first copies the file as it was into the backup.
TEST_F(SavedDocument, TextDateWaitsForAChangeOutsideTheTocAndEachDateMovesOncePerLoad) {
    doc.body[1] = "new item";
    ASSERT_TRUE(doc.Save(true));
    EXPECT_EQ(doc.header[1], "15.05.2024");
    EXPECT_EQ(doc.header[3], "01.01.2020");
    EXPECT_FALSE(doc.textDateUpdated);
    EXPECT_EQ(ReadBytes(backup), original);

    doc.body.back() = "changed text";
    ASSERT_TRUE(doc.Save(false));
    EXPECT_EQ(doc.header[1], "15.05.2024");
    EXPECT_EQ(doc.header[3], "15.05.2024");

    doc.body.back() = "changed again";
    ASSERT_TRUE(doc.Save(false));
    EXPECT_EQ(doc.header[3], "15.05.2024");
    EXPECT_EQ(ReadBytes(path), Cp866(kChangeField) + "\r\n15.05.2024\r\n" + Cp866(kTextDateField) +
                                   "\r\n15.05.2024\r\n" + Cp866(kTextField) + "\r\n" + kOpen866 +
                                   "\r\nnew item\r\n" + kClose866 + "\r\nchanged again");
    EXPECT_TRUE(reporter.messages.empty());
}

// An older backup is replaced, and replacing the file keeps its 0604 mode.
TEST_F(SavedDocument, BackupReplacesAnOlderBackupAndTheFileKeepsItsPermissions) {
    WriteBytes(backup, "older backup");
    chmod(path.c_str(), 0604);
    ASSERT_TRUE(doc.Save(true));
    EXPECT_EQ(ReadBytes(backup), original);
    struct stat info {};
    stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"doc.rla", "doc.bak"}));
}

// A non-empty folder standing at the backup's name makes the backup fail; the failure is reported
// as an error, and the file is still written.
TEST_F(SavedDocument, AFailedBackupIsReportedAndTheSaveGoesOn) {
    std::filesystem::create_directories(backup + "/occupied");
    ASSERT_TRUE(doc.Save(true));
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].first, Message("Ошибка создания резервного файла ", backup));
    EXPECT_EQ(reporter.messages[0].second, MessageIcon::Error);
    EXPECT_NE(ReadBytes(path), original);
}

TEST_F(SavedDocument, AFailedWriteLeavesTheDocumentIntact) {
    struct Case {
        const char* name;
        WriteFaults faults;
    } cases[] = {
        {"after some bytes", {10, false}},
        {"at the rename", {std::nullopt, true}},
    };
    for (const Case& c : cases) {
        reporter.messages.clear();
        // Injected faults make Save fail with one report, leaving the file as it was and no
        // temporary file beside it.
        doc.SetWriteFaults(c.faults);
        EXPECT_FALSE(doc.Save(false)) << c.name;
        EXPECT_EQ(ReadBytes(path), original) << c.name;
        EXPECT_EQ(folder.Entries(), std::set<std::string>{"doc.rla"}) << c.name;
        ASSERT_EQ(reporter.messages.size(), 1u) << c.name;
        EXPECT_EQ(reporter.messages[0].first, Message("Ошибка сохранения файла ", path));
    }
}

// In a missing folder both the backup and the write fail, and they are reported in that order.
TEST_F(SavedDocument, SavingIntoAMissingFolderFails) {
    doc.path = folder.File("missing/doc.rla");
    EXPECT_FALSE(doc.Save(true));
    ASSERT_EQ(reporter.messages.size(), 2u);
    EXPECT_EQ(reporter.messages[0].first,
              Message("Ошибка создания резервного файла ", folder.File("missing/doc.bak")));
    EXPECT_EQ(reporter.messages[1].first, Message("Ошибка сохранения файла ", doc.path));
}

}  // namespace
}  // namespace toc
