/*
 * Checks the settings archive. WriteSettings stores the three option flags, the processed folder
 * and both dictionaries in that order. ReadSettings and ReadDictionaries read them back, return
 * false on a short or missing file, and keep what came before the cut. Each test works in a fresh
 * temporary folder that TearDown removes. SampleBytes writes the expected archive by hand with
 * ArchiveWriter, so the byte layout is checked as well as the round trip. A failed write must
 * leave the previous file unchanged and report one error.
 */
#include "settings/settings_archive.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "store/archive.h"
#include "store/cp1251_literal.h"

namespace toc {
namespace {

class SettingsArchiveTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "settings-XXXXXX";
        // mkdtemp replaces the Xs with a unique name and creates the folder, so tests never share
        // an archive.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        path_ = folder_ + "/Tocvert.ini";
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    void WriteBytes(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }
    std::string ReadBytes() const {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // A run's settings: every option away from its default, a long folder, both dictionaries.
    static Settings Sample() {
        Settings s;
        // The fields are in the order autoSave, makeBak, moveOnSave, processedFolder, as the reads
        // below show. The folder is 5 + 295 = 300 characters.
        s.options = {true, false, true, "/srv/" + std::string(295, 'x')};
        NullReporter reporter;
        s.upperWords.AddWord("Газпром"_cp, reporter);
        s.kinds.AddKind("закон"_cp, reporter);
        s.kinds.AddKind("указ"_cp, reporter);
        return s;
    }
    static std::string SampleBytes() {
        // The layout is three booleans, the folder string, then the upper-case words and the
        // kinds, each dictionary serializing itself.
        ArchiveWriter w;
        w.WriteBool(true);
        w.WriteBool(false);
        w.WriteBool(true);
        w.WriteString(Sample().options.processedFolder);
        Sample().upperWords.Serialize(w);
        Sample().kinds.Serialize(w);
        return w.bytes();
    }

    std::string folder_;
    std::string path_;
};

TEST_F(SettingsArchiveTest, WritesOptionsThenDictionariesAndReadsThemBack) {
    RecordingReporter reporter;
    ASSERT_TRUE(WriteSettings(path_, Sample(), reporter));
    EXPECT_TRUE(reporter.messages.empty());
    const std::string bytes = ReadBytes();
    // Three booleans of four bytes each put the folder string at offset 12.
    EXPECT_EQ(bytes, SampleBytes());
    // The 300-character folder takes the three-byte prefix.
    EXPECT_EQ(bytes.substr(12, 3), std::string("\xFF\x2C\x01", 3));

    // Bytes after the kinds are never read, so appended text does not make the read fail.
    WriteBytes(bytes + "trailing bytes are ignored");
    Settings read;
    ASSERT_TRUE(ReadSettings(path_, read));
    EXPECT_TRUE(read.options.autoSave);
    EXPECT_FALSE(read.options.makeBak);
    EXPECT_TRUE(read.options.moveOnSave);
    EXPECT_EQ(read.options.processedFolder, Sample().options.processedFolder);
    EXPECT_EQ(read.upperWords.userWords, Sample().upperWords.userWords);
    // The built-in words stay alongside the user words read from the archive.
    EXPECT_EQ(read.upperWords.builtinWords.size(), 15u);
    EXPECT_EQ(read.kinds.kinds, Sample().kinds.kinds);
}

TEST_F(SettingsArchiveTest, ShortOrMissingArchiveFallsBack) {
    const std::string full = SampleBytes();
    // The folder ends after 12 bytes of booleans, its three-byte length prefix and its 300
    // characters.
    const std::size_t folderEnd = 12 + 3 + 300;
    // The kinds take a four-byte count and two strings, each with a one-byte length: five
    // single-byte letters for the first and four for the second.
    const std::size_t wordsEnd = full.size() - (4 + 1 + 5 + 1 + 4);
    struct Case {
        const char* name;
        std::optional<std::size_t> keptBytes;  // nullopt: no file at all
        bool moveOnSave;
        std::string folder;
        std::size_t userWords;
        std::size_t kinds;
    } cases[] = {
        {"missing file", std::nullopt, false, "initial", 0, 1},
        {"empty file", 0, false, "initial", 0, 1},
        {"ends inside the folder string", 12 + 3 + 100, true, "initial", 0, 1},
        {"ends inside the upper-case words", folderEnd + 6, true, full.substr(15, 300), 0, 1},
        {"ends inside the kinds", wordsEnd + 4 + 6 + 1, true, full.substr(15, 300), 1, 1},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(path_);
        if (c.keptBytes)
            WriteBytes(full.substr(0, *c.keptBytes));
        Settings read;
        // The starting values differ from what a read would set, so the test sees which fields a
        // failed read changes. autoSave and makeBak always come back off and on. moveOnSave and
        // the folder keep their starting values unless the read got past them before the cut.
        read.options = {true, false, false, "initial"};
        read.kinds.kinds = {"old"};
        // Every cut, and a missing file, makes the read return false.
        EXPECT_FALSE(ReadSettings(path_, read)) << c.name;
        EXPECT_FALSE(read.options.autoSave) << c.name;
        EXPECT_TRUE(read.options.makeBak) << c.name;
        EXPECT_EQ(read.options.moveOnSave, c.moveOnSave) << c.name;
        EXPECT_EQ(read.options.processedFolder, c.folder) << c.name;
        EXPECT_EQ(read.upperWords.userWords.size(), c.userWords) << c.name;
        EXPECT_EQ(read.upperWords.builtinWords.size(), 15u) << c.name;
        EXPECT_EQ(read.kinds.kinds.size(), c.kinds) << c.name;
    }
}

TEST_F(SettingsArchiveTest, DictionariesAloneSkipTheOptions) {
    const std::string full = SampleBytes();
    const std::size_t wordsEnd = full.size() - (4 + 1 + 5 + 1 + 4);
    struct Case {
        const char* name;
        std::optional<std::size_t> keptBytes;
        bool ok;
        std::size_t userWords;
        std::size_t kinds;
    } cases[] = {
        {"whole archive", full.size(), true, 1, 2},
        {"missing file", std::nullopt, false, 0, 0},
        {"ends after the upper-case words", wordsEnd, false, 1, 0},
        {"ends inside the kinds", wordsEnd + 4 + 6 + 1, false, 1, 1},
    };
    // ReadDictionaries fills only the two dictionaries. A missing file leaves both empty, and a
    // cut inside the kinds still keeps the kinds read before it.
    for (const Case& c : cases) {
        std::filesystem::remove(path_);
        if (c.keptBytes)
            WriteBytes(full.substr(0, *c.keptBytes));
        CUpperCaseWordsDict words;
        DocumentKindDictionary kinds;
        EXPECT_EQ(ReadDictionaries(path_, words, kinds), c.ok) << c.name;
        EXPECT_EQ(words.userWords.size(), c.userWords) << c.name;
        EXPECT_EQ(kinds.kinds.size(), c.kinds) << c.name;
    }
}

TEST_F(SettingsArchiveTest, FailedWriteLeavesThePreviousArchive) {
    const std::string previous = "previous archive, byte for byte";
    // Two kinds of injected fault. Each must leave the old file byte for byte and report exactly
    // one error.
    for (const WriteFaults& faults : {WriteFaults{5, false}, WriteFaults{std::nullopt, true}}) {
        WriteBytes(previous);
        RecordingReporter reporter;
        EXPECT_FALSE(WriteSettings(path_, Sample(), reporter, faults));
        EXPECT_EQ(ReadBytes(), previous);
        ASSERT_EQ(reporter.messages.size(), 1u);
        EXPECT_EQ(reporter.messages[0].first, "Ошибка сохранения служебных данных");
        EXPECT_EQ(reporter.messages[0].second, MessageIcon::Error);
    }
    // The folder holds one entry, the archive itself, so no file is left behind by the failed
    // writes.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);

    RecordingReporter nowhere;  // no folder may take the archive
    // An empty path gives no place to write, and the failure is still reported once.
    EXPECT_FALSE(WriteSettings("", Sample(), nowhere));
    EXPECT_EQ(nowhere.messages.size(), 1u);
}

}  // namespace
}  // namespace toc
