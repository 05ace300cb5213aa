#pragma once
// The reason of a failed system call in Russian, whatever the user's locale: the programs
// speak Russian, and a system without Russian messages would otherwise answer in English.
#include <string>
#include <system_error>

namespace toc {

// The Russian text of an errno value for the failures a file operation meets in practice
// (no such file, no access, a full disk ...); the system's own text for any other.
// SystemReason gives this text too.
std::string RussianReason(int error);

// The same for an error code of the file-system library: its system errors are errno values.
std::string RussianReason(const std::error_code& error);

}  // namespace toc
