#pragma once
// --help and --version of a desktop program, answered before its QApplication exists: the
// application object needs a display, and these are asked where there is none (a terminal
// over ssh, a packaging script).
#include <optional>
#include <string_view>

namespace ui {

// When the arguments (before a "--") ask for the help (-h, --help) or the version
// (--version), prints that text on standard output and returns the exit status: 0, or 1
// with a message on standard error when the text could not be written (a full disk, a closed
// pipe). Otherwise nothing.
std::optional<int> AnswerInfoOptions(int argc, const char* const* argv, std::string_view program,
                                     std::string_view help, std::string_view version);

}  // namespace ui
