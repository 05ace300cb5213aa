#pragma once
// tocbatch's help: CLI11's help with Russian labels, every text wrapped at whole words to the
// width of the terminal (80 columns when standard output is no terminal).
#include <cstddef>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

namespace toc::cli {

// The columns of standard output when it is a terminal, else 80.
std::size_t HelpWidth();
// Columns of UTF-8 text on a terminal: Russian letters are as wide as Latin ones.
std::size_t Columns(std::string_view utf8);
// The text's paragraphs (its lines) cut at spaces into lines of at most width columns. The
// first line starts at column start (what stands before it on its line); every further line
// starts with indent spaces. A word longer than a line stands alone on its line, whole.
std::string WrapText(std::string_view text, std::size_t width, std::size_t indent,
                     std::size_t start = 0);

// The help texts of CLI11 in Russian, wrapped at the width; the help flag, --version and the
// group names. Called on the program before its commands are added.
void SetUpProgram(CLI::App& app);
// Sets up a command's help the same way.
void SetUpCommand(CLI::App& command);

}  // namespace toc::cli
