#include "store/safe_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace toc {
namespace {

// Pieces are gathered up to this size before they go out: a report's lines are short.
constexpr std::size_t kBufferSize = std::size_t{1} << 18;

std::string Reason(const std::string& what) {
    return what + ": " + SystemReason(errno);
}

std::string Injected(const std::string& what) {
    return what + ": сбой, вызванный проверкой";
}

void CloseDescriptor(int& fd) {
    if (fd >= 0)
        close(fd);
    fd = -1;
}

// Writes all bytes where the descriptor stands.
bool WriteAll(int fd, std::string_view bytes, std::string& error) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = Reason("запись");
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

bool Sync(int fd, const WriteFaults& faults, std::string& error) {
    if (faults.failAtSync) {
        error = Injected("сброс на диск");
        return false;
    }
    if (fsync(fd) != 0) {
        error = Reason("сброс на диск");
        return false;
    }
    return true;
}

void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

std::string TemporaryName(const std::string& folder) {
    static std::atomic<unsigned> counter{0};
    return folder + "/.tocwrite-" + std::to_string(getpid()) + "-" +
           std::to_string(counter.fetch_add(1));
}

// The new file: without a name where the file system allows it, so that nothing is left
// behind whatever happens before its bytes are on disk; else under a temporary name. It is
// created with mode 0666 so that the process umask applies as it would to any new file.
int CreateNewFile(const std::string& folder, std::string& tempPath) {
    const int unnamed = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (unnamed >= 0) {
        tempPath.clear();
        return unnamed;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = TemporaryName(folder);
        const int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// A scratch file in the system's temp folder that vanishes when it is closed.
int CreateScratchFile() {
    const char* env = std::getenv("TMPDIR");
    const std::string folder = env != nullptr && *env != '\0' ? env : "/tmp";
    const int unnamed = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (unnamed >= 0)
        return unnamed;
    std::string pattern = folder + "/.tocscratch-XXXXXX";
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd >= 0)
        unlink(pattern.c_str());
    return fd;
}

// Gives the unnamed file a name.
bool LinkUnnamed(int fd, const std::string& name) {
    const std::string procPath = "/proc/self/fd/" + std::to_string(fd);
    if (linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno != ENOENT)
        return false;
    return linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

// Copies the whole of from (read from its start) to where to stands, through write, which
// may count the bytes against a fault.
template <typename WriteFn>
bool CopyFrom(int from, WriteFn write, std::string& error) {
    std::vector<char> chunk(kBufferSize);
    off_t offset = 0;
    for (;;) {
        const ssize_t n = pread(from, chunk.data(), chunk.size(), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = Reason("чтение");
            return false;
        }
        if (n == 0)
            return true;
        if (!write(std::string_view(chunk.data(), static_cast<std::size_t>(n))))
            return false;
        offset += n;
    }
}

// Puts the previous bytes, kept in backup, back into the file rewritten in place.
bool Restore(int target, int backup) {
    std::string ignored;
    const off_t size = lseek(backup, 0, SEEK_END);
    return size >= 0 && lseek(target, 0, SEEK_SET) == 0 &&
           CopyFrom(backup, [&](std::string_view b) { return WriteAll(target, b, ignored); },
                    ignored) &&
           ftruncate(target, size) == 0 && fsync(target) == 0;
}

}  // namespace

SafeFileWriter::~SafeFileWriter() {
    Cancel();
}

bool SafeFileWriter::Open(const std::string& path, const WriteFaults& faults) {
    Cancel();
    WritePlan plan;
    std::string error;
    if (!PlanFileWrite(path, plan, error)) {
        error_ = error;
        state_ = State::Failed;
        return false;
    }
    return Open(plan, faults);
}

bool SafeFileWriter::Open(const WritePlan& plan, const WriteFaults& faults) {
    Cancel();
    plan_ = plan;
    faults_ = faults;
    error_.clear();
    buffer_.clear();
    written_ = 0;
    state_ = State::Open;
    switch (plan_.method) {
        case WriteMethod::Replace: {
            const std::string folder = FolderOf(plan_.target);
            fd_ = CreateNewFile(folder, tempPath_);
            if (fd_ < 0)
                return Fail(Reason("не удалось создать файл в папке " + folder));
            struct stat old {};
            if (plan_.targetExists && stat(plan_.target.c_str(), &old) == 0) {
                // A replacement is only planned where the owner can be kept; the mode always
                // can.
                if ((old.st_uid != geteuid() || old.st_gid != getegid()) &&
                    fchown(fd_, old.st_uid, old.st_gid) != 0)
                    return Fail(Reason("передача владельца"));
                fchmod(fd_, old.st_mode & 07777);
            }
            return true;
        }
        case WriteMethod::InPlace:
        case WriteMethod::Direct:
            // The target is opened on Commit, so that it is touched only then: a file
            // rewritten in place stays whole meanwhile, and a device or standard output gets
            // the bytes at once, not between what else is written to it.
            fd_ = CreateScratchFile();
            if (fd_ < 0)
                return Fail(Reason("не удалось создать временный файл"));
            return true;
    }
    return Fail("неизвестный способ записи");
}

bool SafeFileWriter::Fail(std::string error) {
    error_ = std::move(error);
    state_ = State::Failed;
    return false;
}

// Writes bytes to fd. Where they count towards an injected fault (the bytes that reach the
// destination, not those gathered in a scratch file), the write stops at the fault.
bool SafeFileWriter::Out(int fd, std::string_view bytes, bool counted) {
    std::size_t limit = bytes.size();
    if (counted && faults_.failAfterBytes) {
        const std::uint64_t room =
            *faults_.failAfterBytes > written_ ? *faults_.failAfterBytes - written_ : 0;
        limit = static_cast<std::size_t>(std::min<std::uint64_t>(limit, room));
    }
    std::string error;
    if (!WriteAll(fd, bytes.substr(0, limit), error))
        return Fail(error);
    written_ += limit;
    if (limit < bytes.size())
        return Fail(Injected("запись после " + std::to_string(written_) + " байт"));
    return true;
}

bool SafeFileWriter::Flush() {
    if (buffer_.empty())
        return true;
    const bool ok = Out(fd_, buffer_, plan_.method == WriteMethod::Replace);
    buffer_.clear();
    return ok;
}

bool SafeFileWriter::Write(std::string_view bytes) {
    if (state_ != State::Open)
        return false;
    if (buffer_.size() + bytes.size() <= kBufferSize) {
        if (buffer_.capacity() < kBufferSize)
            buffer_.reserve(kBufferSize);
        buffer_.append(bytes);
        return true;
    }
    if (!Flush())
        return false;
    if (bytes.size() >= kBufferSize)  // a large piece goes out as it is, without a copy
        return Out(fd_, bytes, plan_.method == WriteMethod::Replace);
    buffer_.append(bytes);
    return true;
}

bool SafeFileWriter::Commit() {
    if (state_ == State::Failed)
        CloseAll();  // what a failed write left is gone at once, not only with the writer
    if (state_ != State::Open)
        return false;
    bool ok = false;
    switch (plan_.method) {
        case WriteMethod::Replace:
            ok = CommitReplace();
            break;
        case WriteMethod::InPlace:
            ok = CommitInPlace();
            break;
        case WriteMethod::Direct:
            ok = CommitDirect();
            break;
    }
    if (!ok) {
        CloseAll();
        return false;
    }
    state_ = State::Committed;
    buffer_ = std::string();
    return true;
}

bool SafeFileWriter::CommitReplace() {
    const std::string folder = FolderOf(plan_.target);
    const bool sync = plan_.targetExists || !plan_.deferSyncOfNewFile;
    std::string error;
    if (!Flush())
        return false;
    if (sync && !Sync(fd_, faults_, error))
        return Fail(error);
    if (tempPath_.empty()) {
        // A new file takes its name in one step, which also fails should a file of that
        // name have appeared meanwhile; an old one is replaced through a temporary name.
        if (!plan_.targetExists && !faults_.failAtLink && LinkUnnamed(fd_, plan_.target)) {
            CloseDescriptor(fd_);
            if (sync)
                SyncFolder(folder);
            return true;
        }
        const std::string name = TemporaryName(folder);
        if (faults_.failAtLink)
            return Fail(Injected("имя нового файла"));
        if (!LinkUnnamed(fd_, name))
            return Fail(Reason("имя нового файла"));
        tempPath_ = name;
    }
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0)
        return Fail(Reason("закрытие"));
    if (faults_.failAtRename)
        return Fail(Injected("замена файла"));
    if (rename(tempPath_.c_str(), plan_.target.c_str()) != 0)
        return Fail(Reason("замена файла"));
    tempPath_.clear();
    if (sync)
        SyncFolder(folder);
    return true;
}

// Copies the gathered bytes to target, counting them against an injected fault.
bool SafeFileWriter::CopyScratchTo(int target) {
    written_ = 0;
    std::string error;
    if (CopyFrom(fd_, [&](std::string_view b) { return Out(target, b, true); }, error))
        return true;
    return state_ == State::Failed ? false : Fail(error);
}

// Rewrites the old file where it is with the gathered bytes: what they do not cover is cut
// off at the end. A failure puts the previous bytes back, so that the document is lost only
// if the process dies in the middle (the caller keeps a backup for that).
bool SafeFileWriter::CommitInPlace() {
    if (!Flush())
        return false;
    const off_t size = lseek(fd_, 0, SEEK_END);
    int backup = CreateScratchFile();
    {
        const int old = open(plan_.target.c_str(), O_RDONLY | O_CLOEXEC);
        std::string ignored;
        const bool kept = old >= 0 && backup >= 0 &&
                          CopyFrom(old, [&](std::string_view b) { return WriteAll(backup, b, ignored); },
                                   ignored);
        if (old >= 0)
            close(old);
        if (!kept)
            CloseDescriptor(backup);
    }
    int target = open(plan_.target.c_str(), O_WRONLY | O_CLOEXEC);
    if (target < 0) {
        CloseDescriptor(backup);
        return Fail(Reason("открытие для записи"));
    }
    bool ok = CopyScratchTo(target);
    if (ok && ftruncate(target, size) != 0)
        ok = Fail(Reason("усечение"));
    std::string error;
    if (ok && !Sync(target, faults_, error))
        ok = Fail(error);
    if (ok) {
        const int fd = target;
        target = -1;
        if (close(fd) != 0)
            ok = Fail(Reason("закрытие"));
    }
    if (!ok && !faults_.killed) {
        const bool restored = target >= 0 && backup >= 0 && Restore(target, backup);
        error_ += restored ? "; прежнее содержимое файла восстановлено"
                           : "; прежнее содержимое файла восстановить не удалось";
    }
    CloseDescriptor(target);
    CloseDescriptor(backup);
    return ok;
}

// A device, a FIFO or standard output gets the gathered bytes, after what it already holds
// when it is a file opened for appending.
bool SafeFileWriter::CommitDirect() {
    if (!Flush())
        return false;
    const int target = open(plan_.target.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (target < 0)
        return Fail(Reason("открытие для записи"));
    bool ok = CopyScratchTo(target);
    if (close(target) != 0 && ok)
        ok = Fail(Reason("закрытие"));
    return ok;
}

// Closes what is open and removes the new file's temporary name, unless the process is
// meant to have died at an injected fault.
void SafeFileWriter::CloseAll() {
    CloseDescriptor(fd_);
    if (!tempPath_.empty() && !faults_.killed)
        unlink(tempPath_.c_str());
    tempPath_.clear();
    buffer_ = std::string();
}

void SafeFileWriter::Cancel() {
    if (state_ == State::Open || state_ == State::Failed)
        CloseAll();
    if (state_ == State::Open)
        state_ = State::Closed;
}

}  // namespace toc
