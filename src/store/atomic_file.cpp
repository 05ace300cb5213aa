#include "store/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace toc {
namespace {

std::string Reason(const std::string& what) {
    return what + ": " + std::strerror(errno);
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

// A fresh file beside the target. It is created with mode 0666 so that the process umask
// applies as it would to any new file; a short name keeps clear of the name length limit.
int CreateTemporary(const std::string& folder, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folder + "/.tocwrite-" + std::to_string(getpid()) + "-" +
                   std::to_string(counter.fetch_add(1));
        const int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The new file takes over the permissions and, where allowed, the owner of the old one.
void KeepAttributes(int fd, const std::string& target) {
    struct stat info {};
    if (stat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    if (fchown(fd, info.st_uid, info.st_gid) != 0) {
        // Only the owner's permissions are guaranteed; another owner is a nicety.
    }
    fchmod(fd, info.st_mode & 07777);
}

bool WriteAll(int fd, std::string_view bytes, const WriteFaults& faults, std::string& error) {
    std::size_t limit = bytes.size();
    if (faults.failAfterBytes && *faults.failAfterBytes < limit)
        limit = *faults.failAfterBytes;
    std::size_t written = 0;
    while (written < limit) {
        const ssize_t n = write(fd, bytes.data() + written, limit - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = Reason("write");
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    if (limit < bytes.size()) {
        error = "write: injected failure after " + std::to_string(limit) + " bytes";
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

// Writes the bytes and brings them to disk; the descriptor is closed in every case.
bool WriteAndClose(int fd, const std::string& target, std::string_view bytes,
                   const WriteFaults& faults, std::string& error) {
    KeepAttributes(fd, target);
    bool ok = WriteAll(fd, bytes, faults, error);
    if (ok && fsync(fd) != 0) {
        error = Reason("fsync");
        ok = false;
    }
    if (close(fd) != 0 && ok) {
        error = Reason("close");
        ok = false;
    }
    return ok;
}

bool RenameOver(const std::string& tempPath, const std::string& target, const WriteFaults& faults,
                std::string& error) {
    if (faults.failAtRename) {
        error = "rename: injected failure";
        return false;
    }
    if (rename(tempPath.c_str(), target.c_str()) != 0) {
        error = Reason("rename");
        return false;
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error,
                         const WriteFaults& faults) {
    const std::string target = ResolveTarget(path);
    const std::string folder = FolderOf(target);
    std::string tempPath;
    const int fd = CreateTemporary(folder, tempPath);
    if (fd < 0) {
        error = Reason("create temporary file in " + folder);
        return false;
    }
    if (!WriteAndClose(fd, target, bytes, faults, error) ||
        !RenameOver(tempPath, target, faults, error)) {
        unlink(tempPath.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

}  // namespace toc
