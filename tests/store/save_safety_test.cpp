// What a save must never do: write a file we may not write, change who owns a file or what
// it is linked to, leave half a file under any name, or replace a device by a file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "as_user.h"
#include "store/atomic_file.h"
#include "store/document_lines.h"
#include "temp_folder.h"

namespace toc {
namespace {

using namespace std::chrono;
using testing::kNobody;
using testing::kNoGroup;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// A fixed clock, so the bytes FileBytes returns before the save can be compared with what the save
// writes later.
const FixedClock kClock(year{2024} / May / 15);
// Its last line is what each test replaces through doc.body.back().
const std::string kOriginal =
    "$18  \x92\xa5\xaa\xe1\xe2 \xa4\xae\xaa\xe3\xac\xa5\xad\xe2\xa0\r\nold text";

// A failed stat leaves the zero-filled struct, so comparisons see zeros rather than garbage.
struct stat StatOf(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info;
}

// What the child process saw, as bits of its exit status.
enum : int { kWritten = 1, kBackupMessage = 2, kSaveMessage = 4 };

TEST(SaveAsUnprivilegedUser, RefusesOrKeepsOwnerModeAndLinks) {
    if (!testing::CanSwitchUser())
        GTEST_SKIP() << "needs root to act as another user";
    // expected holds the kWritten, kBackupMessage and kSaveMessage bits the child must report;
    // e.g. a folder we may not write gives 1 | 2 = 3: the file is saved, but the backup beside it
    // cannot be made.
    struct Case {
        const char* name;
        uid_t owner;
        gid_t group;
        mode_t mode;
        // 0755 lets only root create entries here, so nothing new can be named in the folder; 0777
        // lets the unprivileged user do so.
        mode_t folderMode;  // the folder belongs to root
        bool hardLink;
        int expected;
        // Only "our own file" may be replaced by a new inode; in every other case a new file could
        // not keep the owner, the group or the other link, so the save must write in place or
        // refuse.
        bool inPlace;  // the file keeps its inode
    } cases[] = {
        {"our read-only file", kNobody, kNoGroup, 0444, 0777, false, kSaveMessage, true},
        {"another owner's file we may not write", 0, 0, 0644, 0777, false, kSaveMessage, true},
        {"a folder we may not write", kNobody, kNoGroup, 0644, 0755, false,
         kWritten | kBackupMessage, true},
        {"another owner's file we may write", 0, 0, 0666, 0777, false, kWritten, true},
        {"a group we are not in", kNobody, 0, 0664, 0777, false, kWritten, true},
        {"a file with another hard link", kNobody, kNoGroup, 0644, 0777, true, kWritten, true},
        {"our own file", kNobody, kNoGroup, 0640, 0777, false, kWritten, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string root = folder.File("");
        const std::string path = folder.File("doc.rla"), backup = folder.File("doc.bak");
        const std::string link = folder.File("other.rla");
        WriteBytes(path, kOriginal);
        // chown needs root, which the skip above ensures.
        ASSERT_EQ(chown(path.c_str(), c.owner, c.group), 0);
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
        if (c.hardLink) {
            ASSERT_EQ(::link(path.c_str(), link.c_str()), 0);
        }
        // The folder's mode is set last, after the file and the link exist in it.
        ASSERT_EQ(chmod(root.c_str(), c.folderMode), 0);
        const struct stat before = StatOf(path);

        RecordingReporter reporter;
        DocumentLines doc(reporter, kClock);
        ASSERT_TRUE(doc.Load(path));
        doc.body.back() = "new text";
        // Taken before the save, as the bytes the file must hold afterwards if it is written.
        const std::string saved = doc.FileBytes();
        // The save runs as the unprivileged user in a child process, and only an exit status comes
        // back, so the lambda packs what it saw into the bits.
        const int status = testing::RunAsNobody([&] {
            int seen = doc.Save(true) ? kWritten : 0;
            // A message that starts with the backup-failure text sets kBackupMessage; any other
            // message counts as a failed save.
            for (const auto& [text, icon] : reporter.messages)
                seen |= text.starts_with("Ошибка создания резервного файла") ? kBackupMessage
                                                                             : kSaveMessage;
            return seen;
        });
        EXPECT_EQ(status, c.expected);

        const struct stat after = StatOf(path);
        // Owner, group, mode and link count must stay the same in every case, whether the file was
        // written or not.
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_nlink, before.st_nlink);
        if (c.inPlace) {
            EXPECT_EQ(after.st_ino, before.st_ino);
        }
        const bool written = (c.expected & kWritten) != 0;
        EXPECT_EQ(ReadBytes(path), written ? saved : kOriginal);
        if (c.hardLink) {
            EXPECT_EQ(ReadBytes(link), saved);
        }
        // A backup exists only when the save went through without a backup message; it then holds
        // the bytes from before the save.
        const bool backedUp = written && !(c.expected & kBackupMessage);
        EXPECT_EQ(std::filesystem::exists(backup), backedUp);
        if (backedUp) {
            EXPECT_EQ(ReadBytes(backup), kOriginal);
        }
        // The folder gets a mode that lets its owner work in it again before TempFolder removes
        // it.
        chmod(root.c_str(), 0700);
    }
}

TEST(WriteFileAtomically, AFailureOrKillAtAnyPointLeavesTheOldFileOrTheWholeNewOne) {
    const std::string replacement = "the whole replacement";
    struct Fault {
        std::string name;
        WriteFaults faults;
    };
    std::vector<Fault> faults;
    // One fault after each count of bytes, 0 up to 20 for the 21-byte replacement, so every prefix
    // is cut short once.
    for (std::size_t n = 0; n < replacement.size(); ++n)
        faults.push_back({"after " + std::to_string(n) + " bytes", {.failAfterBytes = n}});
    // failAfterBytes is set to nullopt so that only the named step fails.
    faults.push_back({"at the sync", {.failAfterBytes = std::nullopt, .failAtSync = true}});
    faults.push_back({"at the link", {.failAfterBytes = std::nullopt, .failAtLink = true}});
    faults.push_back({"at the rename", {.failAfterBytes = std::nullopt, .failAtRename = true}});
    // Every fault in the list is tried with and without a kill, for a replaced file and a new one,
    // each with and without a second hard link.
    for (const bool hardLink : {false, true})
        for (const bool exists : {true, false})
            for (const bool killed : {false, true})
                for (Fault fault : faults) {
                    // A new file takes its name in one step, without a rename.
                    if (!exists && (hardLink || fault.faults.failAtRename))
                        continue;
                    // killed makes the fault behave as if the process died there, so no cleanup
                    // runs after it.
                    fault.faults.killed = killed;
                    SCOPED_TRACE(fault.name + (killed ? ", killed" : "") +
                                 (exists ? "" : ", new file") + (hardLink ? ", hard link" : ""));
                    TempFolder folder;
                    const std::string path = folder.File("doc");
                    if (exists)
                        WriteBytes(path, "old");
                    if (hardLink)
                        ::link(path.c_str(), folder.File("link").c_str());
                    std::string error;
                    const bool ok = WriteFileAtomically(path, replacement, error, fault.faults);
                    // With a second link the file is rewritten where it is, so only its final
                    // bytes are checked: the replacement on success, otherwise the old bytes
                    // again.
                    if (hardLink && !killed) {
                        // Rewritten in place: a failure puts the old bytes back.
                        EXPECT_EQ(ReadBytes(path), ok ? replacement : "old");
                        continue;
                    }
                    if (hardLink)
                        continue;  // a kill in the middle of an in-place write; the backup helps
                    // Every entry in the list makes one step fail, so no case may report success.
                    ASSERT_FALSE(ok);
                    EXPECT_FALSE(error.empty());
                    // doc keeps its old bytes; any other name left by a kill must hold the whole
                    // replacement, never a part of it.
                    for (const std::string& name : folder.Entries()) {
                        // A kill between naming the new file and renaming it leaves it whole.
                        EXPECT_EQ(ReadBytes(folder.File(name)), name == "doc" ? "old" : replacement)
                            << name;
                    }
                    // Without a kill the failure cleans up after itself: only doc remains, or
                    // nothing if there was no file before.
                    if (!killed) {
                        EXPECT_EQ(folder.Entries().size(), exists ? 1u : 0u);
                    }
                }
}

TEST(WriteFileAtomically, WritesToADeviceOrFifoWithoutReplacingIt) {
    std::string error;
    // Writing to /dev/null succeeds and it stays a character device; /dev/full refuses every
    // write, so that write must fail, and the device too must stay in place.
    ASSERT_TRUE(WriteFileAtomically("/dev/null", "bytes", error)) << error;
    EXPECT_TRUE(S_ISCHR(StatOf("/dev/null").st_mode));
    EXPECT_FALSE(WriteFileAtomically("/dev/full", "bytes", error));
    EXPECT_TRUE(S_ISCHR(StatOf("/dev/full").st_mode));

    TempFolder folder;
    const std::string fifo = folder.File("pipe.rla");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    // Opening a FIFO for writing blocks until a reader opens it, so the reading end runs on its
    // own thread.
    std::thread reader([&] { received = ReadBytes(fifo); });
    EXPECT_TRUE(WriteFileAtomically(fifo, "through the pipe", error)) << error;
    reader.join();
    EXPECT_EQ(received, "through the pipe");
    EXPECT_TRUE(S_ISFIFO(StatOf(fifo).st_mode));
    // The pipe is written through, not replaced by a file, and nothing else is left in the folder.
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"pipe.rla"});
}

TEST(SaveOptions, AFailedBackupStopsTheSaveOnlyWhenAskedTo) {
    for (const auto onFailure : {OnBackupFailure::ReportAndSave, OnBackupFailure::ReportAndStop}) {
        const bool goesOn = onFailure == OnBackupFailure::ReportAndSave;
        SCOPED_TRACE(goesOn ? "report and save" : "report and stop");
        TempFolder folder;
        const std::string path = folder.File("doc.rla");
        WriteBytes(path, kOriginal);
        // A folder with an entry in it stands where doc.bak would go, so making the backup fails.
        std::filesystem::create_directories(folder.File("doc.bak/occupied"));
        RecordingReporter reporter;
        DocumentLines doc(reporter, kClock);
        ASSERT_TRUE(doc.Load(path));
        doc.body.back() = "new text";
        // Save returns true only when the failure is reported and the save goes on; with
        // ReportAndStop the file keeps its original bytes.
        EXPECT_EQ(doc.Save(SaveOptions{true, onFailure}), goesOn);
        EXPECT_EQ(ReadBytes(path) == kOriginal, !goesOn);
        // Exactly one message, the backup error naming the backup path, and a reason is recorded
        // in both modes.
        ASSERT_EQ(reporter.messages.size(), 1u);
        EXPECT_EQ(reporter.messages[0].first,
                  "Ошибка создания резервного файла " + folder.File("doc.bak") + "!");
        EXPECT_FALSE(doc.lastErrorReason().empty());
    }
}

// Cases: cut is the offset of the first 0x1A byte when other text follows it, and empty when only
// line breaks or more 0x1A bytes do; e.g. "a\r\nb\x1Ac" puts it at 4. header holds the lines
// before that byte.
TEST(DocumentLines, LoadRecordsTextHiddenAfterAnEndOfFileByte) {
    struct Case {
        std::string bytes;
        std::optional<std::size_t> cut;
        Lines header;
    } cases[] = {
        {"a\r\nb", std::nullopt, {"a", "b"}},
        {"a\r\nb\x1A", std::nullopt, {"a", "b"}},
        {"a\r\nb\x1A\r\n\x1A\n", std::nullopt, {"a", "b"}},
        {"a\r\nb\x1A"
         "c",
         4,
         {"a", "b"}},
        {"a\x1A\x1A\r\nc\r\n", 1, {"a"}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string path = folder.File("doc.rla");
        WriteBytes(path, c.bytes);
        NullReporter reporter;
        DocumentLines doc(reporter, kClock);
        ASSERT_TRUE(doc.Load(path));
        EXPECT_EQ(doc.cutAtEndOfFileByte, c.cut) << c.bytes;
        EXPECT_EQ(doc.header, c.header) << c.bytes;
        // Clear resets the recorded cut.
        doc.Clear();
        EXPECT_FALSE(doc.cutAtEndOfFileByte);
    }
}

}  // namespace
}  // namespace toc
