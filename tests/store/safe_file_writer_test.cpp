/*
 * Checks that SafeFileWriter makes the written pieces the target's contents only when Commit
 * succeeds, for a new file, a replaced file and a file with a second hard link. Each case builds a
 * Scene that records the folder's entries before writing, so ExpectUntouched can show that an
 * unfinished or failed write left the old bytes and no extra file. The order exercised is Open,
 * any number of Write calls, then Commit, Cancel or destruction. WriteFaults passed to Open make a
 * write, the sync or the rename fail on purpose.
 */
#include "store/safe_file_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "temp_folder.h"

namespace toc {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Pieces small and large, so that some are gathered and some go out at once: together
// several times the writer's buffer.
std::vector<std::string> Pieces() {
    std::vector<std::string> pieces;
    for (int i = 0; i < 3000; ++i)
        pieces.push_back("line " + std::to_string(i) + "\r\n");
    pieces.push_back(std::string(700000, 'x'));
    // Lengths run from 0 to 299 and repeat, so every 300th piece is empty, and letters cycle
    // through the alphabet: i = 301 gives one 'p'.
    for (int i = 0; i < 3000; ++i)
        pieces.push_back(std::string(static_cast<std::size_t>(i % 300), 'a' + i % 26));
    return pieces;
}

std::string Joined(const std::vector<std::string>& pieces) {
    std::string all;
    for (const std::string& piece : pieces)
        all += piece;
    return all;
}

// A target replaced (its own file, or a new one) or rewritten in place (another hard link).
struct Target {
    const char* name;
    bool exists;
    bool hardLink;
};
constexpr Target kTargets[] = {
    {"new file", false, false},
    {"replaced file", true, false},
    {"file rewritten in place", true, true},
};

struct Scene {
    TempFolder folder;
    std::string path = folder.File("report.txt");
    std::set<std::string> entries;

    // The link is made before entries is taken, so it counts as part of the untouched folder; with
    // two names the file must be rewritten where it is, and the link must then read the new bytes
    // as well.
    explicit Scene(const Target& t) {
        if (t.exists)
            WriteBytes(path, "previous");
        if (t.hardLink)
            link(path.c_str(), folder.File("link").c_str());
        entries = folder.Entries();
    }
    // The target as it was, and nothing else in the folder.
    void ExpectUntouched() const {
        EXPECT_EQ(folder.Entries(), entries);
        // A new target starts from an empty folder, so there are no old bytes to check.
        if (!entries.empty()) {
            EXPECT_EQ(ReadBytes(path), "previous");
        }
    }
};

TEST(SafeFileWriter, ThePiecesTakeTheTargetsPlaceOnlyOnCommit) {
    const std::vector<std::string> pieces = Pieces();
    for (const Target& t : kTargets) {
        SCOPED_TRACE(t.name);
        Scene scene(t);
        SafeFileWriter writer;
        ASSERT_TRUE(writer.Open(scene.path)) << writer.Error();
        for (const std::string& piece : pieces)
            ASSERT_TRUE(writer.Write(piece));
        // Before Commit nothing may show: the target keeps its old bytes, and no working entry
        // appears beside it.
        scene.ExpectUntouched();
        ASSERT_TRUE(writer.Commit()) << writer.Error();
        EXPECT_EQ(ReadBytes(scene.path), Joined(pieces));
        if (t.hardLink) {
            EXPECT_EQ(ReadBytes(scene.folder.File("link")), Joined(pieces));
        }
        // Only the target, and the link if there is one; nothing the writer used is left behind.
        EXPECT_EQ(scene.folder.Entries().size(), t.hardLink ? 2u : 1u);
    }
}

TEST(SafeFileWriter, AWriteDroppedOrFailedLeavesTheTargetAndNothingElse) {
    const std::vector<std::string> pieces = Pieces();
    // The total places the write faults at the first byte, the middle and the last byte of the
    // whole stream.
    const std::size_t total = Joined(pieces).size();
    struct Ending {
        const char* name;
        WriteFaults faults;
        bool cancel;  // else the writer is dropped without a call
    } endings[] = {
        {"cancelled", {}, true},
        {"dropped", {}, false},
        {"a write fails at the start", {.failAfterBytes = 0}, false},
        {"a write fails in the middle", {.failAfterBytes = total / 2}, false},
        {"a write fails at the last byte", {.failAfterBytes = total - 1}, false},
        {"the sync fails", {.failAtSync = true}, false},
        {"the rename fails", {.failAtRename = true}, false},
    };
    for (const Target& t : kTargets)
        for (const Ending& e : endings) {
            SCOPED_TRACE(std::string(t.name) + ", " + e.name);
            Scene scene(t);
            {
                SafeFileWriter writer;
                ASSERT_TRUE(writer.Open(scene.path, e.faults)) << writer.Error();
                for (const std::string& piece : pieces)
                    writer.Write(piece);
                // Write must refuse once the writer is cancelled.
                if (e.cancel) {
                    writer.Cancel();
                    EXPECT_FALSE(writer.Write("more"));
                } else if (e.faults.failAfterBytes || e.faults.failAtSync ||
                           (e.faults.failAtRename && t.exists && !t.hardLink)) {
                    EXPECT_FALSE(writer.Commit());
                    EXPECT_FALSE(writer.Error().empty());
                }
            }
            // Checked after the writer's scope ends, so whatever its destruction does is included.
            scene.ExpectUntouched();
        }
}

TEST(SafeFileWriter, RefusesAFolderAndAMissingFolder) {
    TempFolder folder;
    // File("") names the folder itself; the second path lies in a subfolder that does not exist.
    for (const std::string& path : {folder.File(""), folder.File("missing/report.txt")}) {
        SafeFileWriter writer;
        EXPECT_FALSE(writer.Open(path)) << path;
        EXPECT_FALSE(writer.Error().empty()) << path;
        EXPECT_FALSE(writer.Write("text"));
        EXPECT_FALSE(writer.Commit());
    }
    // A refused Open creates nothing.
    EXPECT_TRUE(folder.Entries().empty());
}

}  // namespace
}  // namespace toc
