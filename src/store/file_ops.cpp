/*
 * Replaces whole files in one step by building the new file under a temporary name beside its
 * target and renaming it over the target. SameFile spots moves and copies that have nothing to do.
 * MoveFileReplacing tries a plain rename first and copies only across file systems.
 * CopyFileReplacing makes a hard link where allowed and a copy otherwise. MakeBackupName and
 * HasDocumentExtension look only at names.
 */
#include "store/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "store/atomic_file.h"
#include "store/russian_reason.h"

namespace toc {

bool SameFile(const std::string& source, const std::string& target) {
    // Equal spellings match without calling stat, so a path that names nothing still matches
    // itself.
    if (source == target)
        return true;
    struct stat a {
    }, b{};
    // If either path cannot be examined, the two are not the same file.
    if (stat(source.c_str(), &a) != 0 || stat(target.c_str(), &b) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

namespace {

namespace fs = std::filesystem;

// A name for a file that is built beside target and then renamed over it.
std::string TemporaryBeside(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    const fs::path folder = fs::path(target).parent_path();
    // The process id and the counter keep the names apart between processes and between calls.
    // With process id 42, the first two names are .tocmove-42-0 and .tocmove-42-1.
    const std::string name =
        ".tocmove-" + std::to_string(getpid()) + "-" + std::to_string(counter.fetch_add(1));
    // A target with no folder part gets a bare name, which is relative to the current directory.
    return (folder.empty() ? fs::path(name) : folder / name).string();
}

bool RenameOrDiscard(const std::string& temporary, const std::string& target, std::string& reason) {
    if (std::rename(temporary.c_str(), target.c_str()) == 0)
        return true;
    reason = SystemReason(errno);
    // A failed rename removes the temporary file so that no stray copy is left behind.
    std::remove(temporary.c_str());
    return false;
}

bool CopyBeside(const std::string& source, const std::string& target, std::string& reason) {
    const std::string temporary = TemporaryBeside(target);
    std::error_code error;
    if (!fs::copy_file(source, temporary, error)) {
        reason = RussianReason(error);
        std::remove(temporary.c_str());
        return false;
    }
    return RenameOrDiscard(temporary, target, reason);
}

}  // namespace

bool HasDocumentExtension(const std::string& name) {
    if (name.size() < 4)
        return false;
    std::string extension = name.substr(name.size() - 4);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return extension == ".rla";
}

std::string MakeBackupName(const std::string& path) {
    if (path.find(".rla") == std::string::npos)
        return path + ".bak";
    // "doc.rla" becomes "doc.bak", and "a.rla.txt" becomes "a.rla.bak", because only the last
    // three characters are replaced.
    return path.substr(0, path.size() - 3) + "bak";
}

bool MoveFileReplacing(const std::string& source, const std::string& target) {
    if (SameFile(source, target))
        return access(source.c_str(), F_OK) == 0;
    if (std::rename(source.c_str(), target.c_str()) == 0)
        return true;
    // Only a cross-device error falls back to copying; any other rename error fails.
    if (errno != EXDEV)
        return false;
    std::string reason;
    if (!CopyBeside(source, target, reason))
        return false;
    // The source is removed only once the target is in place.
    std::remove(source.c_str());
    return true;
}

bool CopyFileReplacing(const std::string& source, const std::string& target) {
    std::string reason;
    return CopyFileReplacing(source, target, true, reason);
}

bool CopyFileReplacing(const std::string& source, const std::string& target, bool allowLink,
                       std::string& reason) {
    if (access(source.c_str(), F_OK) != 0) {
        reason = SystemReason(errno);
        return false;
    }
    // Without allowLink, two spellings of one file are still copied.
    if (source == target || (allowLink && SameFile(source, target)))
        return true;
    const std::string temporary = TemporaryBeside(target);
    // Following a symbolic link, so that the backup holds the document and not the link.
    if (allowLink &&
        linkat(AT_FDCWD, source.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return RenameOrDiscard(temporary, target, reason);
    // This point is reached when no link was allowed or the link could not be made.
    return CopyBeside(source, target, reason);
}

}  // namespace toc
