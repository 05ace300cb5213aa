// tocbatch: the converter and the checker over whole archives, without a display.
#include <algorithm>
#include <clocale>
#include <csignal>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/cli_common.h"
#include "cli/commands.h"

int main(int argc, char** argv) {
    // The system's reasons for failures in the user's language; numbers and the engine's
    // byte tables do not depend on the locale.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    // A closed pipe is a failed write, said like a full disk, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    CLI::App app{
        "tocbatch: переводит оглавления документов .rla в новую форму (convert), находит "
        "документы, где оглавление в старой форме или его нет (scan), и выводит оглавления "
        "документов, с проверкой нумерации заголовков или без неё (outline)."};
    app.name(toc::cli::kProgramName);
    toc::cli::SetUpProgram(app);
    app.require_subcommand(1);
    int exitCode = toc::cli::kExitOk;
    toc::cli::AddConvertCommand(app, exitCode);
    toc::cli::AddScanCommand(app, exitCode);
    toc::cli::AddOutlineCommand(app, exitCode);

    std::vector<std::string> args(argv + 1, argv + argc);
    if (const auto error = toc::cli::PrepareArguments(app, args)) {
        toc::cli::ReportUsageError(*error);
        return toc::cli::kExitUsage;
    }
    const std::string command = args.front().starts_with('-') ? std::string() : args.front();
    std::reverse(args.begin(), args.end());  // CLI11 takes the arguments last first
    try {
        app.parse(args);
    } catch (const CLI::ParseError& e) {
        return toc::cli::ReportParseError(app, e, command);
    }
    return exitCode;
}
