/*
 * Reads the --files-from list whole, from a file or from standard input, and cuts it into paths at
 * newlines or NUL bytes. ReadPathList reads first and hands the bytes to SplitPathList, which
 * appends to the caller's vector.
 */
#include "cli/path_list.h"

#include <unistd.h>

#include <cerrno>

#include "store/atomic_file.h"
#include "store/read_file.h"

namespace toc::cli {
namespace {

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// Standard input as a whole; returns the error number of a failed read, else 0.
int ReadStandardInput(std::string& bytes) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        // A read interrupted by a signal is retried. End of input ends the loop with 0.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return 0;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

std::optional<std::string> SplitPathList(std::string_view bytes, bool nullSeparated,
                                         std::vector<std::string>& paths) {
    const char separator = nullSeparated ? '\0' : '\n';
    // The NUL test runs before any entry is taken, so a refused list appends nothing.
    if (!nullSeparated && bytes.find('\0') != std::string_view::npos)
        return "в списке есть нулевые байты (как у find -print0); такой список читается с -0 "
               "(--null)";
    while (!bytes.empty()) {
        // Without a further separator, the last entry runs to the end. For example, "a\nb" yields
        // "a" then "b", and a trailing separator leaves nothing behind it.
        const std::size_t end = std::min(bytes.find(separator), bytes.size());
        std::string_view entry = bytes.substr(0, end);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        // Only line lists drop the CR of a CR LF ending; a NUL-separated name keeps every byte.
        if (!nullSeparated && !entry.empty() && entry.back() == '\r')
            entry.remove_suffix(1);
        if (nullSeparated ? !entry.empty() : !IsBlank(entry))
            paths.emplace_back(entry);
    }
    return std::nullopt;
}

std::optional<std::string> ReadPathList(const std::string& listFile, bool nullSeparated,
                                        std::vector<std::string>& paths) {
    std::string bytes;
    const int error = listFile == "-" ? ReadStandardInput(bytes) : ReadWholeFile(listFile, bytes);
    if (error != 0)
        return SystemReason(error);
    return SplitPathList(bytes, nullSeparated, paths);
}

}  // namespace toc::cli
