#include "cli/commands.h"

namespace toc::cli {
// Placeholder until the convert command lands.
void AddConvertCommand(CLI::App& app, int&) { app.add_subcommand("convert", "Convert documents"); }
}  // namespace toc::cli
