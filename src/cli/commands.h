#pragma once
#include <CLI/CLI.hpp>

namespace toc::cli {

// Each adds its subcommand; the callback stores the command's exit status in exitCode.
void AddConvertCommand(CLI::App& app, int& exitCode);
void AddScanCommand(CLI::App& app, int& exitCode);
void AddOutlineCommand(CLI::App& app, int& exitCode);

}  // namespace toc::cli
