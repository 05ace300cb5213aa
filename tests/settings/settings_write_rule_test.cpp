/*
 * Checks SettingsNeedWriting, which decides from the settings path, the settings as read and the
 * current settings whether exit must write: unchanged settings need writing only when the file
 * exists, while any change needs it even when the path is empty.
 */
#include "settings/settings_write_rule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace toc {
namespace {

namespace fs = std::filesystem;

// Tocvert's exit writes the user's file only when there is one already or something changed.
TEST(SettingsWriteRule, WrittenWhenChangedOrWhenAFileIsThere) {
    const fs::path folder = fs::path(testing::TempDir()) / "write-rule";
    fs::create_directories(folder);
    const std::string missing = (folder / "missing.ini").string();
    const std::string present = (folder / "present.ini").string();
    std::ofstream(present) << "x";

    // Default settings stand for what was read. Each of the other values differs in one field: an
    // option, the folder or a kind.
    const Settings asRead;
    Settings sameAgain;
    Settings option;
    option.options.autoSave = true;
    Settings folderTyped;
    folderTyped.options.processedFolder = "/srv/done";
    Settings kinds;
    kinds.kinds.kinds.push_back("УСТАВ");

    // With no file on disk and nothing changed, nothing needs writing.
    EXPECT_FALSE(SettingsNeedWriting(missing, asRead, sameAgain));
    EXPECT_TRUE(SettingsNeedWriting(present, asRead, sameAgain));
    for (const Settings* changed : {&option, &folderTyped, &kinds}) {
        EXPECT_TRUE(SettingsNeedWriting(missing, asRead, *changed));
        EXPECT_TRUE(SettingsNeedWriting("", asRead, *changed));  // its loss must be told
    }
    // With an empty path and no change, the answer is false.
    EXPECT_FALSE(SettingsNeedWriting("", asRead, sameAgain));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace toc
