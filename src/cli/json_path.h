#pragma once
// A file's path in tocbatch's JSON lines. Paths are bytes, JSON text is UTF-8: a path that is
// valid UTF-8 is written as the string "path"; any other path is written as "path" with each
// byte that is no part of valid UTF-8 shown as U+FFFD (to be read), followed by "pathBase64",
// the path's own bytes in base64 (to find the file by).
#include <string>
#include <string_view>

namespace toc::cli {

// Appends "path":"…" and, for a path that is not valid UTF-8, ,"pathBase64":"…".
void AppendJsonPath(std::string& out, std::string_view path);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);
// Every byte that is no part of a valid UTF-8 sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view bytes);
std::string Base64(std::string_view bytes);

}  // namespace toc::cli
