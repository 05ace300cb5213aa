#pragma once
// The files scan writes (--report, --documents) are checked before the scan: a slip on the
// command line must not replace a document, and a folder that cannot take the file should
// be said before a long scan, not after it.
#include <optional>
#include <string>
#include <vector>

#include "cli/file_identity.h"

namespace toc::cli {

// Why the file the option names must not be written: its name ends in .rla (any letter
// case), it is one of the inputs (given by their identities) under any name, it is a folder,
// or its folder cannot be written to. Returns the message of the usage error.
std::optional<std::string> CheckOutputFile(const std::string& option, const std::string& path,
                                           const std::set<FileIdentity>& inputs);

// The same for the two files of scan, and that they are not one file.
std::optional<std::string> CheckScanOutputFiles(const std::string& report,
                                                const std::string& documents,
                                                const std::vector<std::string>& inputs);

}  // namespace toc::cli
