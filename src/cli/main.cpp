// tocbatch: the converter and the checker over whole archives, without a display.
#include <CLI/CLI.hpp>

#include "cli/cli_common.h"
#include "cli/commands.h"

int main(int argc, char** argv) {
    CLI::App app{"tocbatch: converts tables of contents of .rla documents to the new form "
                 "(convert) and finds documents whose table of contents is in the old form or "
                 "missing (scan)."};
    app.require_subcommand(1);
    int exitCode = toc::cli::kExitOk;
    toc::cli::AddConvertCommand(app, exitCode);
    toc::cli::AddScanCommand(app, exitCode);
    toc::cli::AddOutlineCommand(app, exitCode);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);
        return status == 0 ? 0 : toc::cli::kExitUsage;
    }
    return exitCode;
}
