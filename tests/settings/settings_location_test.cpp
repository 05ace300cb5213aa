#include "settings/settings_location.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "settings/settings_archive.h"

namespace toc {
namespace {

namespace fs = std::filesystem;

TEST(SettingsLocation, UserFolderFromTheEnvironment) {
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
    for (const Case& c : cases) {
        EXPECT_EQ(UserSettingsFolder(c.xdgConfigHome, c.home), c.expected) << c.expected;
    }
}

class SettingsLocationTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "location-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        program_ = root_ + "/bin";
        user_ = root_ + "/config/Tocvert";
        fs::create_directory(program_);
    }
    void TearDown() override { fs::remove_all(root_); }

    static void Touch(const std::string& path) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path) << "x";
    }

    std::string root_, program_, user_;
};

TEST_F(SettingsLocationTest, WritableProgramFolderComesFirst) {
    EXPECT_EQ(SettingsWritePathIn(program_, user_), program_ + "/Tocvert.ini");
    EXPECT_FALSE(fs::exists(user_));
    EXPECT_EQ(SettingsReadPathIn(program_, user_), program_ + "/Tocvert.ini");
    Touch(user_ + "/Tocvert.ini");  // left by a run whose program folder was read-only
    EXPECT_EQ(SettingsReadPathIn(program_, user_), user_ + "/Tocvert.ini");
    Touch(program_ + "/Tocvert.ini");
    EXPECT_EQ(SettingsReadPathIn(program_, user_), program_ + "/Tocvert.ini");
}

TEST_F(SettingsLocationTest, UnwritableProgramFolderFallsBackToTheUserFolder) {
    // Tests run as root, for whom permissions allow every write: a missing folder stands in.
    const std::string missing = root_ + "/missing";
    EXPECT_EQ(SettingsWritePathIn(missing, user_), user_ + "/Tocvert.ini");
    EXPECT_TRUE(fs::is_directory(user_));
    EXPECT_EQ(SettingsReadPathIn(missing, user_), missing + "/Tocvert.ini");
    Touch(user_ + "/Tocvert.ini");
    EXPECT_EQ(SettingsReadPathIn(missing, user_), user_ + "/Tocvert.ini");
    EXPECT_EQ(SettingsWritePathIn(missing, ""), missing + "/Tocvert.ini");
}

TEST(SettingsLocation, ProgramFolderIsTheFolderOfTheRunningProgram) {
    EXPECT_EQ(fs::path(ProgramFolder()), fs::canonical(TOC_BIN_DIR));
}

}  // namespace
}  // namespace toc
