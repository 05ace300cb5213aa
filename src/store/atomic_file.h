#pragma once
// One place that writes a whole file safely: the bytes go to a temporary file in the same
// folder, are flushed to disk, and the temporary file is renamed over the target. A failure
// at any step leaves the previous file as it was.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace toc {

// Fault injection for tests (they run as root, where permissions do not make writes fail).
struct WriteFaults {
    std::optional<std::size_t> failAfterBytes;  // the write fails once this many bytes are out
    bool failAtRename = false;                  // the final rename fails
};

// Returns false with a reason in error when the file could not be written. An existing
// target keeps its permissions.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error,
                         const WriteFaults& faults = {});

}  // namespace toc
