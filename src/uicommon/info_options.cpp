/*
 * Answers -h, --help and --version before any Qt object exists. The chosen text is written
 * straight to standard output with write(). The result is 0 or 1 for use as the exit status, or
 * nothing so that the program goes on starting.
 */
#include "uicommon/info_options.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

#include "store/atomic_file.h"

namespace ui {
namespace {

// Returns 0, or the error of the write that failed.
int WriteAll(std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = write(STDOUT_FILENO, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // A short write advances past the bytes written, and the loop writes the rest.
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

}  // namespace

std::optional<int> AnswerInfoOptions(int argc, const char* const* argv, std::string_view program,
                                     std::string_view help, std::string_view version) {
    std::string_view text;
    // The first matching argument decides, since the loop stops once text is set. A "--" ends the
    // scan, so arguments after it are never read as options.
    for (int i = 1; i < argc && text.empty(); ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        if (argument == "-h" || argument == "--help")
            text = help;
        else if (argument == "--version")
            text = version;
    }
    if (text.empty())
        return std::nullopt;
    // A closed pipe is a failed write, said like a full disk.
    std::signal(SIGPIPE, SIG_IGN);
    // With SIGPIPE ignored, writing to a closed pipe fails with EPIPE instead of ending the
    // process, so it reaches this message.
    if (const int error = WriteAll(text); error != 0) {
        // "%.*s" is used because program is a string_view with no terminating null.
        std::fprintf(stderr, "%.*s: не удалось записать в стандартный вывод: %s\n",
                     static_cast<int>(program.size()), program.data(),
                     toc::SystemReason(error).c_str());
        return 1;
    }
    return 0;
}

}  // namespace ui
