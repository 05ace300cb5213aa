/*
 * Checks the file helpers: the backup name rule, SameFile comparing file-system identity,
 * MoveFileReplacing and CopyFileReplacing. Cases include moves onto the same file and failed moves
 * and copies, which must leave the target alone.
 */
#include "store/file_ops.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "temp_folder.h"

namespace toc {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(MakeBackupName, ReplacesTheLastThreeCharactersWhenRlaOccursAnywhere) {
    struct Case {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/docs/a.rla", "/docs/a.bak"},
        {"/docs/a.RLA", "/docs/a.RLA.bak"},
        {"/docs/a.txt", "/docs/a.txt.bak"},
        {"/x.rla/a.txt", "/x.rla/a.bak"},
    };
    // If "rla" occurs anywhere in the path, matched case-sensitively, the last three characters
    // become "bak"; otherwise ".bak" is appended. So "/x.rla/a.txt" gives "/x.rla/a.bak" even
    // though the file's own extension is txt.
    for (const Case& c : cases) EXPECT_EQ(MakeBackupName(c.path), c.expected) << c.path;
}

TEST(SameFile, ByTheFileSystem) {
    TempFolder folder;
    const std::string path = folder.File("a.rla");
    WriteBytes(path, "x");
    const std::string dir = std::filesystem::path(path).parent_path().string();
    std::filesystem::create_directories(dir + "/sub");
    std::filesystem::create_directory_symlink(dir, dir + "/sub/up");
    // Double slashes, ".." and a symlinked folder all name the same file, so the comparison cannot
    // be on path text. A name that differs only in case is another file here, and a missing file
    // never matches.
    EXPECT_TRUE(SameFile(path, dir + "//a.rla"));
    EXPECT_TRUE(SameFile(path, dir + "/sub/../a.rla"));
    EXPECT_TRUE(SameFile(path, dir + "/sub/up/a.rla"));
    EXPECT_FALSE(SameFile(path, dir + "/A.rla"));
    EXPECT_FALSE(SameFile(path, dir + "/missing.rla"));
}

TEST(MoveFileReplacing, ReplacesAnExistingTarget) {
    TempFolder folder;
    WriteBytes(folder.File("a"), "new");
    WriteBytes(folder.File("b"), "old");
    ASSERT_TRUE(MoveFileReplacing(folder.File("a"), folder.File("b")));
    EXPECT_EQ(ReadBytes(folder.File("b")), "new");
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"b"});
}

TEST(MoveFileReplacing, MovingOntoTheSameFileSucceedsAndKeepsIt) {
    TempFolder folder;
    WriteBytes(folder.File("a"), "text");
    ASSERT_EQ(link(folder.File("a").c_str(), folder.File("hard").c_str()), 0);
    // Moving a file onto itself or onto a hard link to itself succeeds, and both names keep the
    // content.
    EXPECT_TRUE(MoveFileReplacing(folder.File("a"), folder.File("a")));
    EXPECT_TRUE(MoveFileReplacing(folder.File("a"), folder.File("hard")));
    EXPECT_EQ(ReadBytes(folder.File("a")), "text");
    EXPECT_EQ(ReadBytes(folder.File("hard")), "text");
}

TEST(MoveFileReplacing, AFailedMoveLeavesTheTargetAlone) {
    TempFolder folder;
    WriteBytes(folder.File("b"), "old");
    EXPECT_FALSE(MoveFileReplacing(folder.File("missing"), folder.File("b")));
    // A missing source fails even when it is also the target.
    EXPECT_FALSE(MoveFileReplacing(folder.File("missing"), folder.File("missing")));
    EXPECT_EQ(ReadBytes(folder.File("b")), "old");
}

TEST(CopyFileReplacing, KeepsTheSourceAndReplacesTheTarget) {
    TempFolder folder;
    WriteBytes(folder.File("a"), "new");
    WriteBytes(folder.File("b"), "old");
    ASSERT_TRUE(CopyFileReplacing(folder.File("a"), folder.File("b")));
    EXPECT_EQ(ReadBytes(folder.File("a")), "new");
    EXPECT_EQ(ReadBytes(folder.File("b")), "new");
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"a", "b"}));
    // A failed copy creates no file.
    EXPECT_FALSE(CopyFileReplacing(folder.File("missing"), folder.File("b")));
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace toc
