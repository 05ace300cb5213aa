#pragma once
// The one shape of tocbatch's messages about a file: the file first, then what failed, then
// why ("PATH: не удалось прочитать: REASON"). The libraries' messages, made for the desktop
// programs' message boxes, are brought to it.
#include <string>

namespace toc::cli {

std::string ReadFailure(const std::string& path, const std::string& reason);
std::string SaveFailure(const std::string& path, const std::string& reason);
// A file without the "$18" line that starts a document's text.
std::string NotADocument(const std::string& path);

// A library's message about the file in the shape above; any other message as it is.
std::string FileFirst(const std::string& path, const std::string& message);

}  // namespace toc::cli
