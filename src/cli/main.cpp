// tocbatch: the converter and the checker over whole archives, without a display.
#include <clocale>

#include <CLI/CLI.hpp>

#include "cli/cli_common.h"
#include "cli/commands.h"

int main(int argc, char** argv) {
    // The system's reasons for failures in the user's language; numbers and the engine's
    // byte tables do not depend on the locale.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    CLI::App app{
        "tocbatch: переводит оглавления документов .rla в новую форму (convert) и "
        "находит документы, где оглавление в старой форме или его нет (scan)."};
    app.name(toc::cli::kProgramName);
    toc::cli::SetUpProgram(app);
    app.require_subcommand(1);
    int exitCode = toc::cli::kExitOk;
    toc::cli::AddConvertCommand(app, exitCode);
    toc::cli::AddScanCommand(app, exitCode);
    toc::cli::AddOutlineCommand(app, exitCode);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return toc::cli::ReportParseError(app, e);
    }
    return exitCode;
}
