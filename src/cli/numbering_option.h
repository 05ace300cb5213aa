#pragma once
// The numbering check as an option of tocbatch scan and tocbatch outline.
#include <CLI/CLI.hpp>

#include "cli/cli_common.h"
#include "scan/scan_file_list.h"

namespace toc::cli {

// --check-numbering, with its help.
void AddCheckNumberingFlag(CLI::App& command, bool& checkNumbering);

// The check as a further examination of every document the scan reads: its findings
// "Нумерация" follow the scan's own findings of the document.
DocumentCheck NumberingCheck(const Dictionaries& dictionaries, bool contextLines);

}  // namespace toc::cli
