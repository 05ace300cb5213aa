#include "store/atomic_file.h"

namespace toc {
// Placeholder until the atomic write lands.
bool WriteFileAtomically(const std::string&, std::string_view, std::string& error, const WriteFaults&) {
    error = "not implemented";
    return false;
}
}  // namespace toc
