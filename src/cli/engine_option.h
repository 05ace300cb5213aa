#pragma once
// The extended recognition as options of tocbatch convert, scan and outline: --extended and
// --law-words FILE. tocbatch reads no desktop program's settings: without --law-words the
// user's words are the default ones.
#include <optional>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

#include "engine/engine_options.h"

namespace toc::cli {

struct EngineOptionArguments {
    bool extended = false;
    std::string lawWordsFile;  // empty: the default words
    std::string command;       // whose help a usage error points to
};

// --extended and --law-words FILE, with their help.
void AddEngineOptions(CLI::App& command, EngineOptionArguments& arguments);

// The words of a --law-words file: UTF-8, one word a line; blank lines, a byte-order mark and
// the CR of CR LF line ends are passed over. Code page 1251.
Lines LawWordsFromUtf8(std::string_view text);

// The engine's options the arguments ask for; the message of the usage error when the word
// file cannot be read or comes without --extended.
std::optional<std::string> ReadEngineOptions(const EngineOptionArguments& arguments,
                                             EngineOptions& options);
// The same, its message reported as a usage error; returns whether the options are usable.
bool EngineOptionsUsable(const EngineOptionArguments& arguments, EngineOptions& options);

}  // namespace toc::cli
