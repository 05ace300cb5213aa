#pragma once
// Errors of tocbatch's command line: each names what was wrong, in Russian, and where to read
// more (the command's own help when a command was given).
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace toc::cli {

// Looks at the arguments (without the program's name) before CLI11 parses them: "help" and
// "help COMMAND" become the help they ask for; a missing or unknown command, or an unknown
// option before it, is an error, whose message is returned.
std::optional<std::string> PrepareArguments(const CLI::App& app, std::vector<std::string>& args);
// The message of an error of the command line in Russian, with the program's name, or the
// help or version text; returns the exit status. command: the command given, if any.
int ReportParseError(const CLI::App& app, const CLI::ParseError& error,
                     const std::string& command = {});
// "tocbatch: TEXT" and where to read more: the command's help, else the program's.
void ReportUsageError(const std::string& text, const std::string& command = {});

}  // namespace toc::cli
