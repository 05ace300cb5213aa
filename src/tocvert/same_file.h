#pragma once
// Whether two paths name the same file, as the file system sees it (device and inode), so
// that a file is never moved onto itself or deleted by a move through another spelling.
#include <string>

namespace tocvert {

// False when either path names nothing.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace tocvert
