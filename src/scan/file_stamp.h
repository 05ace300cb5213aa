#pragma once
// What tells a file changed since it was read: its size and the time of its last change.
#include <cstdint>
#include <optional>
#include <string>

namespace toc {

struct FileStamp {
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;  // since the epoch

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Nothing when the file cannot be looked at.
std::optional<FileStamp> StampOf(const std::string& path);

}  // namespace toc
