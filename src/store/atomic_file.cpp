#include "store/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "store/read_file.h"
#include "store/russian_reason.h"

namespace toc {
namespace {

std::string Reason(const std::string& what) {
    return what + ": " + SystemReason(errno);
}

std::string Injected(const std::string& what) {
    return what + ": сбой, вызванный проверкой";
}

// A document reached through a symbolic link is rewritten where the link points, so the
// link stays a link.
std::string ResolveTarget(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) == nullptr)
        return path;
    return resolved;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

bool MayAccess(const std::string& path, int mode) {
    return faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

bool InOurGroups(gid_t group) {
    if (group == getegid())
        return true;
    const int count = getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = getgroups(count, groups.data());
    for (int i = 0; i < got; ++i)
        if (groups[static_cast<std::size_t>(i)] == group)
            return true;
    return false;
}

// Whether a new file of ours could be given the old file's owner and group.
bool CanTakeOverOwnership(const struct stat& info) {
    if (geteuid() == 0)
        return true;
    return info.st_uid == geteuid() && InOurGroups(info.st_gid);
}

bool IsSystemPath(const std::string& path) {
    return path.starts_with("/dev/") || path.starts_with("/proc/");
}

// Writes the first limit bytes: from the start of the file, or where a device or a FIFO
// takes them.
bool WriteAt(int fd, std::string_view bytes, std::size_t limit, std::string& error,
             bool fromStart = true) {
    std::size_t written = 0;
    while (written < limit) {
        const ssize_t n = fromStart ? pwrite(fd, bytes.data() + written, limit - written,
                                             static_cast<off_t>(written))
                                    : write(fd, bytes.data() + written, limit - written);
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

// Writes the bytes, stopping where a test asks for a failure.
bool WriteBytes(int fd, std::string_view bytes, const WriteFaults& faults, std::string& error,
                bool fromStart = true) {
    std::size_t limit = bytes.size();
    if (faults.failAfterBytes && *faults.failAfterBytes < limit)
        limit = *faults.failAfterBytes;
    if (!WriteAt(fd, bytes, limit, error, fromStart))
        return false;
    if (limit < bytes.size()) {
        error = Injected("запись после " + std::to_string(limit) + " байт");
        return false;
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

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool Close() {
        if (fd_ < 0)
            return true;
        const bool ok = close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

private:
    int fd_;
};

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

// Gives the unnamed file a name.
bool LinkUnnamed(int fd, const std::string& name) {
    const std::string procPath = "/proc/self/fd/" + std::to_string(fd);
    if (linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno != ENOENT)
        return false;
    return linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

// Unlinks a temporary name unless the process is meant to have died.
void Discard(const std::string& tempPath, const WriteFaults& faults) {
    if (!tempPath.empty() && !faults.killed)
        unlink(tempPath.c_str());
}

bool Replace(const WritePlan& plan, std::string_view bytes, std::string& error,
             const WriteFaults& faults) {
    const std::string folder = FolderOf(plan.target);
    std::string tempPath;
    Descriptor file(CreateNewFile(folder, tempPath));
    if (file.get() < 0) {
        error = Reason("не удалось создать файл в папке " + folder);
        return false;
    }
    const bool unnamed = tempPath.empty();
    struct stat old {};
    if (plan.targetExists && stat(plan.target.c_str(), &old) == 0) {
        // A replacement is only planned where the owner can be kept; the mode always can.
        if ((old.st_uid != geteuid() || old.st_gid != getegid()) &&
            fchown(file.get(), old.st_uid, old.st_gid) != 0) {
            error = Reason("передача владельца");
            Discard(tempPath, faults);
            return false;
        }
        fchmod(file.get(), old.st_mode & 07777);
    }
    const bool sync = plan.targetExists || !plan.deferSyncOfNewFile;
    if (!WriteBytes(file.get(), bytes, faults, error) ||
        (sync && !Sync(file.get(), faults, error))) {
        Discard(tempPath, faults);
        return false;
    }
    if (unnamed) {
        // A new document takes its name in one step, which also fails should a file of that
        // name have appeared meanwhile; an old one is replaced through a temporary name.
        if (!plan.targetExists && !faults.failAtLink && LinkUnnamed(file.get(), plan.target)) {
            file.Close();
            if (sync)
                SyncFolder(folder);
            return true;
        }
        tempPath = TemporaryName(folder);
        if (faults.failAtLink || !LinkUnnamed(file.get(), tempPath)) {
            error = faults.failAtLink ? Injected("имя нового файла") : Reason("имя нового файла");
            return false;
        }
    }
    if (!file.Close()) {
        error = Reason("закрытие");
        Discard(tempPath, faults);
        return false;
    }
    if (faults.failAtRename || rename(tempPath.c_str(), plan.target.c_str()) != 0) {
        error = faults.failAtRename ? Injected("замена файла") : Reason("замена файла");
        Discard(tempPath, faults);
        return false;
    }
    if (sync)
        SyncFolder(folder);
    return true;
}

// Rewrites the old file where it is: what the new bytes do not cover is cut off at the end.
// A failure puts the previous bytes back, so that the document is lost only if the
// process dies in the middle (the caller keeps a backup for that).
bool RewriteInPlace(const WritePlan& plan, std::string_view bytes, std::string& error,
                    const WriteFaults& faults) {
    std::string previous;
    const bool havePrevious = ReadWholeFile(plan.target, previous) == 0;
    Descriptor file(open(plan.target.c_str(), O_WRONLY | O_CLOEXEC));
    if (file.get() < 0) {
        error = Reason("открытие для записи");
        return false;
    }
    bool ok = WriteBytes(file.get(), bytes, faults, error);
    if (ok && ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0) {
        error = Reason("усечение");
        ok = false;
    }
    ok = ok && Sync(file.get(), faults, error);
    if (ok && !file.Close()) {
        error = Reason("закрытие");
        ok = false;
    }
    if (ok || faults.killed)
        return ok;
    std::string ignored;
    const bool restored = havePrevious && WriteAt(file.get(), previous, previous.size(), ignored) &&
                          ftruncate(file.get(), static_cast<off_t>(previous.size())) == 0 &&
                          fsync(file.get()) == 0;
    error += restored ? "; прежнее содержимое файла восстановлено"
                      : "; прежнее содержимое файла восстановить не удалось";
    return false;
}

// A device, a FIFO or standard output: written to as it is, after what it already holds
// when it is a file opened for appending.
bool WriteDirect(const WritePlan& plan, std::string_view bytes, std::string& error,
                 const WriteFaults& faults) {
    Descriptor file(open(plan.target.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
    if (file.get() < 0) {
        error = Reason("открытие для записи");
        return false;
    }
    if (!WriteBytes(file.get(), bytes, faults, error, false))
        return false;
    if (!file.Close()) {
        error = Reason("закрытие");
        return false;
    }
    return true;
}

}  // namespace

std::string SystemReason(int error) {
    return RussianReason(error);
}

bool SyncFileSystem(const std::string& path, std::string& error) {
    Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0 || syncfs(file.get()) != 0) {
        error = Reason("сброс на диск");
        return false;
    }
    return true;
}

bool PlanFileWrite(const std::string& path, WritePlan& plan, std::string& error) {
    plan = WritePlan{};
    struct stat info {};
    // Nothing at all under the name, the usual case of a new file, costs one call.
    if (lstat(path.c_str(), &info) != 0) {
        plan.target = path;
        return true;  // a new file; where it cannot be created the write says why
    }
    if (S_ISLNK(info.st_mode) && stat(path.c_str(), &info) != 0) {
        plan.target = ResolveTarget(path);
        return true;  // a link to nothing: a new file
    }
    plan.targetExists = true;
    if (S_ISDIR(info.st_mode)) {
        error = SystemReason(EISDIR);
        return false;
    }
    if (!S_ISREG(info.st_mode) || IsSystemPath(path)) {
        plan.target = path;
        plan.method = WriteMethod::Direct;
        return true;
    }
    plan.target = ResolveTarget(path);
    if (!MayAccess(plan.target, W_OK)) {
        error = Reason("запись запрещена");
        return false;
    }
    const bool keepsEverything = info.st_nlink == 1 && CanTakeOverOwnership(info) &&
                                 MayAccess(FolderOf(plan.target), W_OK | X_OK);
    plan.method = keepsEverything ? WriteMethod::Replace : WriteMethod::InPlace;
    return true;
}

bool WritePlannedFile(const WritePlan& plan, std::string_view bytes, std::string& error,
                      const WriteFaults& faults) {
    switch (plan.method) {
        case WriteMethod::Replace:
            return Replace(plan, bytes, error, faults);
        case WriteMethod::InPlace:
            return RewriteInPlace(plan, bytes, error, faults);
        case WriteMethod::Direct:
            return WriteDirect(plan, bytes, error, faults);
    }
    return false;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error,
                         const WriteFaults& faults) {
    WritePlan plan;
    return PlanFileWrite(path, plan, error) && WritePlannedFile(plan, bytes, error, faults);
}

}  // namespace toc
