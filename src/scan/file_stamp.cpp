/*
 * Reads a file's size and last change time with stat, folding seconds and nanoseconds into one
 * nanosecond count; if stat fails, the result is empty.
 */
#include "scan/file_stamp.h"

#include <sys/stat.h>

namespace toc {

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return FileStamp{static_cast<std::int64_t>(info.st_size),
                     static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 +
                         info.st_mtim.tv_nsec};
}

}  // namespace toc
