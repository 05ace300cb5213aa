/*
 * Checks where the settings file is looked for and where it is written. The candidate places are
 * the user folder from the config home or HOME, the system folders from a colon-separated list,
 * and the program's own folder. A read takes the first existing file in the search order, where
 * the program folder comes first unless it is a system program folder. An empty result means the
 * built-in dictionaries are used. A write goes to the program folder only when a file is already
 * there; otherwise it goes to the user folder, which is created, and never to a system folder.
 */
#include "settings/settings_location.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "settings/settings_archive.h"

namespace toc {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<std::string>;

TEST(SettingsLocation, FoldersFromTheEnvironment) {
    struct Case {
        const char* xdgConfigHome;
        const char* home;
        std::string expected;
    } cases[] = {
        {"/cfg", "/home/u", "/cfg/Tocvert"},
        {"", "/home/u", "/home/u/.config/Tocvert"},
        {"relative", "/home/u", "/home/u/.config/Tocvert"},
        {nullptr, "/home/u", "/home/u/.config/Tocvert"},
        {nullptr, nullptr, ""},
    };
    // An absolute config home gets Tocvert appended. An empty or relative one falls back to
    // HOME/.config, and with neither the result is empty.
    for (const Case& c : cases)
        EXPECT_EQ(UserSettingsFolder(c.xdgConfigHome, c.home), c.expected) << c.expected;

    EXPECT_EQ(SystemSettingsFolders(nullptr), Paths{"/etc/xdg/Tocvert"});
    EXPECT_EQ(SystemSettingsFolders(""), Paths{"/etc/xdg/Tocvert"});
    // Empty and relative entries are dropped, and a trailing slash does not double the separator.
    EXPECT_EQ(SystemSettingsFolders("/a:relative::/b/"), (Paths{"/a/Tocvert", "/b/Tocvert"}));
}

TEST(SettingsLocation, FoldersOfThePackagesAreNeverWritten) {
    // /usr, /etc and folders under them by whole path component count as system folders, so
    // /usr2/bin and / do not.
    for (const char* folder : {"/usr/bin", "/usr/local/bin", "/etc", "/etc/xdg/Tocvert", "/usr"})
        EXPECT_TRUE(IsSystemFolder(folder)) << folder;
    for (const char* folder : {"/opt/tocvert/bin", "/usr2/bin", "/home/u/build/bin", "/", "bin"})
        EXPECT_FALSE(IsSystemFolder(folder)) << folder;
}

// An installed program looks in the configuration folders alone.
TEST(SettingsLocation, NothingIsLookedForBesideAnInstalledProgram) {
    for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin", "/sbin", "/usr/sbin/"})
        EXPECT_TRUE(IsSystemProgramFolder(folder)) << folder;
    for (const char* folder : {"/opt/tocvert/bin", "/home/u/build/bin", "/binaries"})
        EXPECT_FALSE(IsSystemProgramFolder(folder)) << folder;
    const SettingsEnvironment env{nullptr, "/home/u", "/etc/xdg"};
    // For /usr/bin the program folder is left out and the search starts at the user folder.
    EXPECT_EQ(SettingsSearchPaths("/usr/bin", env),
              (Paths{"/home/u/.config/Tocvert/Tocvert.ini", "/etc/xdg/Tocvert/Tocvert.ini"}));
    EXPECT_EQ(SettingsSearchPaths("/opt/tocvert", env).front(), "/opt/tocvert/Tocvert.ini");
}

class SettingsLocationTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "location-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        program_ = root_ + "/bin";
        configHome_ = root_ + "/config";
        systemDirs_ = root_ + "/xdg1:" + root_ + "/xdg2";
        // HOME points at a missing folder, and the config home given here is what the tests expect
        // to be used.
        env_ = {configHome_.c_str(), "/nonexistent-home", systemDirs_.c_str()};
        fs::create_directory(program_);
    }
    void TearDown() override { fs::remove_all(root_); }

    void Touch(const std::string& folder) const {
        fs::create_directories(root_ + folder);
        std::ofstream(root_ + folder + "/Tocvert.ini") << "x";
    }
    std::string File(const std::string& folder) const { return root_ + folder + "/Tocvert.ini"; }
    std::string Read() const { return SettingsReadPathIn(program_, env_); }
    std::string Write() const { return SettingsWritePathIn(program_, env_); }

    std::string root_, program_, configHome_, systemDirs_;
    SettingsEnvironment env_;
};

TEST_F(SettingsLocationTest, ReadOrderEndsInTheBuiltInDictionaries) {
    EXPECT_EQ(SettingsSearchPaths(program_, env_),
              (Paths{File("/bin"), File("/config/Tocvert"), File("/xdg1/Tocvert"),
                     File("/xdg2/Tocvert")}));
    // With no file anywhere the result is empty. Each file then touched in a higher place wins
    // over those after it.
    EXPECT_EQ(Read(), "");
    Touch("/xdg2/Tocvert");
    EXPECT_EQ(Read(), File("/xdg2/Tocvert"));
    Touch("/xdg1/Tocvert");
    EXPECT_EQ(Read(), File("/xdg1/Tocvert"));
    Touch("/config/Tocvert");
    EXPECT_EQ(Read(), File("/config/Tocvert"));
    Touch("/bin");
    EXPECT_EQ(Read(), File("/bin"));
}

TEST_F(SettingsLocationTest, WrittenBesideTheProgramOnlyWhereAFileIsAlready) {
    // By default the file is written to the user folder, which Write creates.
    EXPECT_EQ(Write(), File("/config/Tocvert"));
    EXPECT_TRUE(fs::is_directory(root_ + "/config/Tocvert"));
    Touch("/bin");
    EXPECT_EQ(Write(), File("/bin"));
    // What is written is what the next start reads.
    Touch("/config/Tocvert");
    // The program folder, where the file was written, is also the place read first.
    EXPECT_EQ(Read(), File("/bin"));
}

TEST_F(SettingsLocationTest, NoPlaceToWriteWithoutAUserFolder) {
    env_ = {nullptr, nullptr, systemDirs_.c_str()};
    EXPECT_EQ(Write(), "");
    // An absolute config home under /etc/xdg is a system folder, so it is refused for writing as
    // well.
    env_ = {"/etc/xdg", nullptr, nullptr};
    EXPECT_EQ(Write(), "");
}

TEST(SettingsLocation, ProgramFolderIsTheFolderOfTheRunningProgram) {
    // canonical resolves links and dots in TOC_BIN_DIR so that the two paths compare equal.
    EXPECT_EQ(fs::path(ProgramFolder()), fs::canonical(TOC_BIN_DIR));
}

}  // namespace
}  // namespace toc
