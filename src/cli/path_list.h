#pragma once
// The list of --files-from: one path per line, or with -0 (--null) separated by NUL bytes as
// find -print0 writes them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toc::cli {

// Appends the paths of the list's bytes. By lines: blank lines are skipped and a CR before
// the line end is dropped. By NUL bytes: every non-empty name is taken as it is. A list by
// lines that holds a NUL byte is refused (nothing taken): it would be read wrongly. Returns
// the reason of a refusal.
std::optional<std::string> SplitPathList(std::string_view bytes, bool nullSeparated,
                                         std::vector<std::string>& paths);
// Reads the list from the file, or from standard input for "-", and splits it. Returns the
// reason of a failure.
std::optional<std::string> ReadPathList(const std::string& listFile, bool nullSeparated,
                                        std::vector<std::string>& paths);

}  // namespace toc::cli
