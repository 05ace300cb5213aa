/*
 * Turns the --extended and --law-words arguments into the engine's options. AddEngineOptions
 * registers both on a subcommand before parsing. After parsing, EngineOptionsUsable checks the
 * pair and reads the word file through ReadEngineOptions, then reports any problem as a usage
 * error for that subcommand.
 */
#include "cli/engine_option.h"

#include "cli/cli_common.h"
#include "store/atomic_file.h"
#include "store/code_page.h"
#include "store/read_file.h"

namespace toc::cli {

void AddEngineOptions(CLI::App& command, EngineOptionArguments& arguments) {
    // Kept so that a usage error points to this subcommand's help.
    arguments.command = command.get_name();
    command.add_flag(
        "--extended", arguments.extended,
        "расширенное распознавание, как одноимённый флажок Tocvert: статьи со вставленными "
        "номерами (\"Статья 12.1.\", \"Статья 12-1.\", \"Статья 5.35.\"), а статьи ищутся и "
        "в документе, вид которого назван в заголовке (первый блок ЗАГ и первые 40 строк до "
        "первой статьи) одним из восьми слов или слов пользователя (по умолчанию "
        "КОНСТИТУЦИЯ, ОСНОВЫ, ПОЛОЖЕНИЕ, ПРАВИЛА)");
    command
        .add_option("--law-words", arguments.lawWordsFile,
                    "слова пользователя для --extended из ФАЙЛА (UTF-8, по слову в строке) "
                    "вместо слов по умолчанию")
        ->type_name("ФАЙЛ");
}

Lines LawWordsFromUtf8(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    Lines words;
    // Lines are cut at line feeds, and a last line without one is still taken. Each line is
    // trimmed and empty lines are dropped. For example, " ПРАВИЛА\r\n\n" gives the single word
    // "ПРАВИЛА", converted to code page 1251.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (!line.empty())
            words.push_back(Utf8ToCp1251(line));
    }
    return words;
}

std::optional<std::string> ReadEngineOptions(const EngineOptionArguments& arguments,
                                             EngineOptions& options) {
    // Reset first, so no law words from an earlier call remain; extended is copied even when no
    // file is named.
    options = {};
    options.extended = arguments.extended;
    if (arguments.lawWordsFile.empty())
        return std::nullopt;
    // Refused before the file is opened, even if the file could be read.
    if (!arguments.extended)
        return "--law-words действует только вместе с --extended";
    std::string bytes;
    // A folder or device is refused before reading, since reading it might never end or might
    // block.
    std::optional<std::string> reason = NotARegularFile(arguments.lawWordsFile);
    if (!reason)
        if (const int error = ReadWholeFile(arguments.lawWordsFile, bytes); error != 0)
            reason = SystemReason(error);
    if (reason)
        return "--law-words " + arguments.lawWordsFile + ": " + *reason;
    options.lawWords = LawWordsFromUtf8(bytes);
    return std::nullopt;
}

bool EngineOptionsUsable(const EngineOptionArguments& arguments, EngineOptions& options) {
    // True only when no message came back; the message is reported once, against the recorded
    // command.
    const auto error = ReadEngineOptions(arguments, options);
    if (error)
        ReportUsageError(*error, arguments.command);
    return !error;
}

}  // namespace toc::cli
