#include "cli/commands.h"

namespace toc::cli {
// Placeholder until the scan command lands.
void AddScanCommand(CLI::App& app, int&) { app.add_subcommand("scan", "Scan documents"); }
}  // namespace toc::cli
