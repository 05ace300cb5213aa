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

#include "store/russian_reason.h"
#include "store/safe_file_writer.h"

namespace toc {
namespace {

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

}  // namespace

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string SystemReason(int error) {
    return RussianReason(error);
}

bool SyncFileSystem(const std::string& path, std::string& error) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool ok = fd >= 0 && syncfs(fd) == 0;
    if (!ok)
        error = "сброс на диск: " + SystemReason(errno);
    if (fd >= 0)
        close(fd);
    return ok;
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
        error = "запись запрещена: " + SystemReason(errno);
        return false;
    }
    const bool keepsEverything = info.st_nlink == 1 && CanTakeOverOwnership(info) &&
                                 MayAccess(FolderOf(plan.target), W_OK | X_OK);
    plan.method = keepsEverything ? WriteMethod::Replace : WriteMethod::InPlace;
    return true;
}

bool WritePlannedFile(const WritePlan& plan, std::string_view bytes, std::string& error,
                      const WriteFaults& faults) {
    SafeFileWriter writer;
    if (writer.Open(plan, faults) && writer.Write(bytes) && writer.Commit())
        return true;
    error = writer.Error();
    return false;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error,
                         const WriteFaults& faults) {
    WritePlan plan;
    return PlanFileWrite(path, plan, error) && WritePlannedFile(plan, bytes, error, faults);
}

}  // namespace toc
