/*
 * Copies the documents of a scan's findings into one folder. CopyEach walks the paths in order,
 * skips a path equal to the one before or already copied, and refuses a second source with a file
 * name already taken. Each real copy goes through CopyFileReplacing. That function writes into a
 * temporary file in the target's folder, gives it the source's permission bits, closes it and
 * renames it over the target. The destructor of TemporaryFile removes it on any earlier failure.
 */
#include "scan/copy_documents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>

#include "store/russian_reason.h"

namespace toc {
namespace {

// Closes the descriptor and removes the temporary file unless it was renamed.
class TemporaryFile {
public:
    // mkstemp rewrites the XXXXXX in place, so path_ then holds the name actually created; the
    // descriptor is negative if it failed.
    explicit TemporaryFile(std::string pattern) : path_(std::move(pattern)) {
        fd_ = ::mkstemp(path_.data());
    }
    ~TemporaryFile() {
        Close();
        if (!renamed_)
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    // Resetting fd_ lets the destructor call Close again without closing twice; an explicit Close
    // before the rename reports errors close gives.
    bool Close() {
        if (fd_ < 0)
            return true;
        const bool ok = ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }
    bool RenameTo(const std::string& target) {
        renamed_ = ::rename(path_.c_str(), target.c_str()) == 0;
        return renamed_;
    }

private:
    std::string path_;
    int fd_ = -1;
    bool renamed_ = false;
};

// write may take fewer bytes than asked, so the loop goes on from where it stopped; a zero return
// counts as failure rather than looping forever.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// read returns 0 at end of file; a read interrupted by a signal is simply retried.
bool CopyContents(int from, int to) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || !WriteAll(to, buffer, static_cast<std::size_t>(n)))
            return false;
    }
}

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

bool CopyFileReplacing(const std::string& source, const std::string& target, std::string& error) {
    const auto fail = [&]() {
        error = RussianReason(errno);
        return false;
    };
    const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0)
        return fail();
    struct stat info {};
    if (::fstat(from, &info) != 0 || S_ISDIR(info.st_mode)) {
        if (S_ISDIR(info.st_mode))
            errno = EISDIR;
        // close may change errno, so the reason from fstat or the directory check is kept for the
        // message.
        const int savedErrno = errno;
        ::close(from);
        errno = savedErrno;
        return fail();
    }
    const std::string folder = std::filesystem::path(target).parent_path().string();
    // The temporary file sits beside the target so that rename stays on one file system and
    // replaces the target in a single step.
    TemporaryFile temporary((folder.empty() ? "." : folder) + "/.tocscan-copy-XXXXXX");
    // The steps short-circuit, so errno is that of the first one that failed.
    const bool ok = temporary.fd() >= 0 && CopyContents(from, temporary.fd()) &&
                    ::fchmod(temporary.fd(), info.st_mode & 07777) == 0 && temporary.Close() &&
                    temporary.RenameTo(target);
    const int savedErrno = errno;
    ::close(from);
    errno = savedErrno;
    return ok || fail();
}

namespace {

// pathAt(i) for i below count: the path of every finding, or of every document.
template <typename PathAt>
CopyResult CopyEach(std::size_t count, PathAt pathAt, const std::string& folder,
                    ErrorReporter& reporter, const std::function<void()>& pump) {
    CopyResult result;
    // The views point into the paths pathAt returns, which outlive this loop.
    std::map<std::string, std::string_view> copiedNames;  // file name -> the path copied
    std::string_view last;                                // the path of the last document
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& path = pathAt(i);
        // The findings of one document are consecutive, so only the first of them gets this far.
        if (path == last)
            continue;
        last = path;
        const std::string name = FileName(path);
        const std::string target = (std::filesystem::path(folder) / name).string();
        const auto [named, fresh] = copiedNames.emplace(name, path);
        // A name already taken by another path is a conflict; the same path seen again after other
        // documents is a duplicate.
        if (!fresh && named->second == path)
            continue;  // the same file listed twice is copied once
        ++result.documents;
        std::string message;
        std::string error;
        if (!fresh)
            message = "Не удалось скопировать файл " + path + ": в " + target + " копируется " +
                      std::string(named->second) + " с тем же именем";
        else if (!CopyFileReplacing(path, target, error))
            message = "Не удалось скопировать файл " + path + " в " + target + ": " + error;
        if (message.empty()) {
            ++result.copied;
        } else {
            reporter.ShowError(message, MessageIcon::Error);
            result.failures.push_back({path, std::move(message)});
        }
        // It runs for i of 0, 100, 200 and so on, and only when the loop gets this far: a skipped
        // path goes on before reaching it.
        if (pump && i % 100 == 0)
            pump();
    }
    return result;
}

}  // namespace

CopyResult CopyDocuments(const TocFindings& findings, const std::string& folder,
                         ErrorReporter& reporter, const std::function<void()>& pump) {
    return CopyEach(
        findings.size(), [&](std::size_t i) -> const std::string& { return findings[i].path; },
        folder, reporter, pump);
}

CopyResult CopyDocuments(const FindingStore& findings, const std::string& folder,
                         ErrorReporter& reporter, const std::function<void()>& pump) {
    return CopyEach(
        findings.documentCount(),
        [&](std::size_t i) -> const std::string& { return findings.document(i).path; }, folder,
        reporter, pump);
}

}  // namespace toc
