#pragma once
// Writes a file piece by piece with the safety of a whole-file write, so that a report of
// any size costs only a buffer. The pieces go to a new file in the target's folder, which
// takes the target's name on Commit once its bytes are on disk; a writer dropped without
// Commit (a failure, a cancel, an exception) removes that file and leaves the target as it
// was. A file rewritten in place, a device, a FIFO or standard output is touched only on
// Commit: the pieces are gathered meanwhile in a scratch file of the system's temp folder.
#include <cstdint>
#include <string>
#include <string_view>

#include "store/atomic_file.h"

namespace toc {

class SafeFileWriter {
public:
    SafeFileWriter() = default;
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Plans and opens the write of path. Returns false with a reason in Error() when it must
    // not be written (a file we may not write, a folder) or the new file cannot be created.
    bool Open(const std::string& path, const WriteFaults& faults = {});
    bool Open(const WritePlan& plan, const WriteFaults& faults = {});

    // Adds bytes after those written before. Returns false once a write has failed; the
    // pieces after a failure are dropped, and Commit then fails with its reason.
    bool Write(std::string_view bytes);

    // Brings the bytes to disk and puts them under the target's name. Returns false with a
    // reason in Error(); the target is then as it was before (a device excepted).
    bool Commit();

    // Drops what was written; the target stays as it was. Also what the destructor does
    // when Commit was not called.
    void Cancel();

    bool IsOpen() const { return state_ == State::Open; }
    const std::string& Error() const { return error_; }

private:
    enum class State { Closed, Open, Failed, Committed };

    bool Fail(std::string error);
    bool Flush();
    bool Out(int fd, std::string_view bytes, bool fromStart);
    bool CopyScratchTo(int target);
    bool CommitReplace();
    bool CommitInPlace();
    bool CommitDirect();
    void CloseAll();

    WritePlan plan_;
    WriteFaults faults_;
    State state_ = State::Closed;
    std::string error_;
    std::string buffer_;
    int fd_ = -1;                // the new file, or the scratch file

    std::string tempPath_;    // the new file's temporary name, empty while it has none
    std::uint64_t written_ = 0;  // bytes out to where the fault injection counts them
};

}  // namespace toc
