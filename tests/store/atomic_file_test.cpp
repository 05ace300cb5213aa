/*
 * Checks WriteFileAtomically and its planned form. A write replaces the whole file or nothing,
 * keeps the old permission bits, writes through a symbolic link to its target and leaves no
 * temporary file behind. WriteFaults inject a failure after a given number of written bytes or at
 * the rename. The plan API lets the flush of a new file wait for one SyncFileSystem call at the
 * end.
 */
#include "store/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "temp_folder.h"

namespace toc {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Masks st_mode down to the permission and special bits so it can be compared with the values
// given to chmod.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

TEST(WriteFileAtomically, CreatesOrReplacesTheFileKeepingItsPermissions) {
    TempFolder folder;
    const std::string path = folder.File("doc");
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, "first", error)) << error;
    EXPECT_EQ(ReadBytes(path), "first");

    // 0640 is set on the existing file, so the second write must carry the mode over from the
    // replaced file instead of creating a fresh one.
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(path, "second", error)) << error;
    EXPECT_EQ(ReadBytes(path), "second");
    EXPECT_EQ(ModeOf(path), 0640u);
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"doc"});
}

TEST(WriteFileAtomically, WritesThroughASymbolicLink) {
    TempFolder folder;
    WriteBytes(folder.File("doc"), "old");
    ASSERT_EQ(symlink(folder.File("doc").c_str(), folder.File("link").c_str()), 0);
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(folder.File("link"), "new", error)) << error;
    EXPECT_EQ(ReadBytes(folder.File("doc")), "new");
    struct stat info {};
    lstat(folder.File("link").c_str(), &info);
    // The link itself must still be a link: the replacement went to the file it points at.
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST(WriteFileAtomically, AFailureLeavesTheTargetIntactAndNoTemporaryFile) {
    struct Case {
        const char* name;
        WriteFaults faults;
    } cases[] = {
        {"no bytes written", {0, false}},
        {"some bytes written", {4, false}},
        {"rename", {std::nullopt, true}},
    };
    // Each fault must leave the old content, a non-empty error and only the original entry in the
    // folder, so no temporary file remains.
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string path = folder.File("doc");
        WriteBytes(path, "previous content");
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(path, "replacement content", error, c.faults)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_EQ(ReadBytes(path), "previous content") << c.name;
        EXPECT_EQ(folder.Entries(), std::set<std::string>{"doc"}) << c.name;
    }
}

TEST(WriteFileAtomically, FailsInAMissingFolder) {
    TempFolder folder;
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(folder.File("missing/doc"), "text", error));
    EXPECT_FALSE(error.empty());
}

TEST(WriteFileAtomically, ANewFileLeftForOneSyncAtTheEndIsComplete) {
    TempFolder folder;
    std::string error;
    // The first pass finds no file and creates it; the second finds it and replaces it. With the
    // new file's flush deferred, the content must already be complete before SyncFileSystem runs.
    for (const bool exists : {false, true}) {
        WritePlan plan;
        ASSERT_TRUE(PlanFileWrite(folder.File("doc"), plan, error)) << error;
        EXPECT_EQ(plan.targetExists, exists);
        plan.deferSyncOfNewFile = true;
        ASSERT_TRUE(WritePlannedFile(plan, exists ? "second" : "first", error)) << error;
    }
    EXPECT_EQ(ReadBytes(folder.File("doc")), "second");
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"doc"});
    EXPECT_TRUE(SyncFileSystem(folder.File("doc"), error)) << error;
    // Syncing a missing path fails, and its error carries the expected phrase.
    EXPECT_FALSE(SyncFileSystem(folder.File("missing"), error));
    EXPECT_NE(error.find("сброс на диск"), std::string::npos);
}

}  // namespace
}  // namespace toc
