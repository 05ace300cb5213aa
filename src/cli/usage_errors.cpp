/*
 * Turns command-line problems into one-line Russian usage messages, each followed by a pointer to
 * the help. PrepareArguments screens the raw arguments before CLI11 parses them: it rewrites "help
 * [COMMAND]" into a --help request and refuses an unknown first word. Parse errors are sorted by
 * CLI11 exit code and reworded from parts cut out of CLI11's English message. A help or version
 * request arrives as a parse error with the success code and is printed to standard output
 * instead.
 */
#include "cli/usage_errors.h"

#include <cstdio>
#include <sstream>

#include "cli/cli_common.h"

namespace toc::cli {
namespace {

// "convert, scan или outline".
std::string CommandList(const CLI::App& app) {
    // With three commands the list reads "a, b или c"; with one it is just its name.
    const std::vector<const CLI::App*> commands = app.get_subcommands({});
    std::string list;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (i > 0)
            list += i + 1 == commands.size() ? " или " : ", ";
        list += commands[i]->get_name();
    }
    return list;
}

bool IsCommand(const CLI::App& app, const std::string& word) {
    for (const CLI::App* command : app.get_subcommands({}))
        if (command->get_name() == word)
            return true;
    return false;
}

bool IsProgramOption(const std::string& word) {
    return word == "-h" || word == "--help" || word == "--version";
}

std::string UnknownCommand(const CLI::App& app, const std::string& word) {
    return "неизвестная команда \"" + word + "\"; команды: " + CommandList(app);
}

// The part of a CLI11 message after its first ": ", where the names and values stand.
std::string Detail(const std::string& message) {
    const std::size_t colon = message.find(": ");
    // Without ": " the whole message is kept.
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

std::string Head(const std::string& message) {
    // Returns the text before the first colon, or the whole message if there is none; it is used
    // below as the option's name.
    return message.substr(0, message.find(':'));
}

// CLI11 names the arguments it did not expect, separated by spaces; the options among them
// are the ones the command does not know.
std::string ExtrasText(const std::string& message, const std::string& command) {
    std::string options, others;
    const std::string detail = Detail(message);
    for (std::size_t at = 0; at < detail.size();) {
        std::size_t end = detail.find(' ', at);
        if (end == std::string::npos)
            end = detail.size();
        const std::string word = detail.substr(at, end - at);
        // CLI11 names them last first.
        std::string& list = word.size() > 1 && word[0] == '-' ? options : others;
        // Prepending restores command-line order. For example, a detail of "-b -a" gives options
        // "-a, -b".
        list = word + (list.empty() ? "" : ", ") + list;
        at = end + 1;
    }
    const std::string where = command.empty() ? "" : " у команды " + command;
    // Unknown options outrank extra arguments: when both occur, only the options are named.
    if (!options.empty())
        return (options.find(',') == std::string::npos ? "неизвестный параметр "
                                                       : "неизвестные параметры ") +
               options + where;
    return "лишние аргументы" + where + ": " + others;
}

std::string ParseErrorText(const CLI::App& app, const CLI::ParseError& error,
                           const std::string& command) {
    const std::string message = error.what();
    // The class of the error shows in its exit code; its name may be a command's.
    const auto code = static_cast<CLI::ExitCodes>(error.get_exit_code());
    if (code == CLI::ExitCodes::ExtrasError)
        return ExtrasText(message, command);
    if (code == CLI::ExitCodes::RequiredError) {
        // The phrases are tried from the most specific to a generic fallback with no name.
        if (message.find("subcommand") != std::string::npos)
            return "не указана команда: " + CommandList(app);
        if (message.find("option from") != std::string::npos)
            return "не указаны документы: нужны пути или --files-from";
        if (message.find(" is required") != std::string::npos)
            return "не указан обязательный аргумент " +
                   message.substr(0, message.find(" is required"));
        return "не указан обязательный аргумент";
    }
    if (code == CLI::ExitCodes::ExcludesError) {
        const std::size_t excludes = message.find(" excludes ");
        if (excludes != std::string::npos)
            return "параметры " + message.substr(0, excludes) + " и " +
                   message.substr(excludes + 10) + " несовместимы";
        return "несовместимые параметры";
    }
    if (code == CLI::ExitCodes::RequiresError) {
        const std::size_t requires_ = message.find(" requires ");
        if (requires_ != std::string::npos)
            return "параметр " + message.substr(0, requires_) + " требует " +
                   message.substr(requires_ + 10);
        return "не хватает параметра";
    }
    if (code == CLI::ExitCodes::ArgumentMismatch)
        return "у параметра " + Head(message) + " нет значения или их слишком много";
    if (code == CLI::ExitCodes::ConversionError)
        return "недопустимое значение: " + Detail(message);
    if (code == CLI::ExitCodes::ValidationError)
        return "недопустимое значение параметра " + Head(message);
    return "ошибка в командной строке";
}

// The help or the version, into a full disk or a closed pipe too: then said, and a failure.
int PrintHelpOrVersion(const CLI::App& app, const CLI::ParseError& request) {
    std::ostringstream text;
    // app.exit writes the help or version into the string stream rather than straight to the
    // terminal, so a failed write can be caught below.
    app.exit(request, text);
    std::string reason;
    if (WriteStandardOutput(text.str(), reason))
        return kExitOk;
    std::fprintf(stderr, "%s: %s\n", kProgramName, StandardOutputFailure(reason).c_str());
    return kExitFailure;
}

}  // namespace

std::optional<std::string> PrepareArguments(const CLI::App& app, std::vector<std::string>& args) {
    // No arguments at all are reported as a missing command, with the command list.
    if (args.empty())
        return "не указана команда: " + CommandList(app);
    const std::string& first = args.front();
    if (first == "help") {
        if (args.size() > 2)
            return "help: лишние аргументы; нужно: help [КОМАНДА]";
        if (args.size() == 2 && !IsCommand(app, args[1]))
            return UnknownCommand(app, args[1]);
        // For example, "help scan" becomes "scan --help" and a bare "help" becomes "--help".
        args = args.size() == 2 ? std::vector<std::string>{args[1], "--help"}
                                : std::vector<std::string>{"--help"};
        return std::nullopt;
    }
    // A leading option other than -h, --help or --version is refused before parsing. A lone "-" is
    // not taken for an option and is checked as a command.
    if (first.size() > 1 && first[0] == '-')
        return IsProgramOption(first) ? std::nullopt
                                      : std::optional<std::string>("неизвестный параметр " + first);
    if (!IsCommand(app, first))
        return UnknownCommand(app, first);
    return std::nullopt;
}

void ReportUsageError(const std::string& text, const std::string& command) {
    const std::string help = command.empty() ? "--help" : command + " --help";
    std::fprintf(stderr, "%s: %s\nПодробнее: %s %s\n", kProgramName, text.c_str(), kProgramName,
                 help.c_str());
}

int ReportParseError(const CLI::App& app, const CLI::ParseError& error,
                     const std::string& command) {
    // A success exit code marks a help or version request, not an error.
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
        return PrintHelpOrVersion(app, error);
    ReportUsageError(ParseErrorText(app, error, command), command);
    return kExitUsage;
}

}  // namespace toc::cli
