#pragma once
// How a file is written safely, and the write of a whole file at once (SafeFileWriter writes
// one piece by piece). A regular file is replaced through a new file in the same folder
// that gets its name only once its bytes are on disk, so that a failure
// or a kill at any step leaves the previous file as it was. Where a replacement could not
// keep what the old file had (its owner or group, its other hard links, a folder we may not
// write), the file is rewritten in place instead; a device, a FIFO or standard output is
// written to as it is; a file we may not write is refused.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace toc {

// Fault injection for tests (they run as root, where permissions do not make writes fail).
struct WriteFaults {
    std::optional<std::size_t> failAfterBytes;  // the write fails once this many bytes are out
    bool failAtRename = false;                  // the final rename fails
    bool failAtSync = false;                    // bringing the bytes to disk fails
    bool failAtLink = false;                    // giving the new file its temporary name fails
    bool killed = false;  // the process dies at the fault: nothing is cleaned up or restored
};

enum class WriteMethod {
    Replace,  // a new file, renamed over the old one (or created where none was)
    InPlace,  // the old file rewritten where it is: it keeps owner, group, mode and links
    Direct,   // not a regular file (a device, a FIFO, standard output): written to as it is
};

struct WritePlan {
    std::string target;  // the path, a symbolic link followed
    WriteMethod method = WriteMethod::Replace;
    bool targetExists = false;
    // A new file (none of its name before) is left for the caller to bring to disk with
    // SyncFileSystem after many others, instead of each on its own: an archive written
    // into a new folder then costs one sync, not two per file. Where a file is replaced
    // its bytes always reach the disk before it takes the name.
    bool deferSyncOfNewFile = false;
};

// Decides how path is to be written. Returns false with a reason in error when it must
// not be written at all (a file we may not write, a folder).
bool PlanFileWrite(const std::string& path, WritePlan& plan, std::string& error);

// Writes bytes as planned. Returns false with a reason in error; after a failure of an
// in-place write the previous bytes are put back where that is possible.
bool WritePlannedFile(const WritePlan& plan, std::string_view bytes, std::string& error,
                      const WriteFaults& faults = {});

// PlanFileWrite and WritePlannedFile in one.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error,
                         const WriteFaults& faults = {});

// The folder that holds path: "." for a bare name.
std::string FolderOf(const std::string& path);

// Brings every file written on the file system that holds path to disk. Returns false with
// a reason in error.
bool SyncFileSystem(const std::string& path, std::string& error);

// The system's description of an errno value, in Russian (RussianReason).
std::string SystemReason(int error);

}  // namespace toc
