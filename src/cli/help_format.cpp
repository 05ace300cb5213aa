/*
 * Customizes CLI11's help. A Formatter subclass lays out option and command rows in a name column
 * whose width depends on the terminal. It counts UTF-8 characters rather than bytes and wraps
 * descriptions, footers and constraint notes at spaces. SetUpProgram installs one shared
 * formatter, sized once from HelpWidth, together with Russian labels, a footer callback and the
 * version flag; SetUpCommand gives each command the same groups and help flag. WrapText splits
 * text into paragraphs at line breaks, and WrapParagraph fills each one while tracking the current
 * column.
 */
#include "cli/help_format.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <set>

#include "cli/cli_common.h"

namespace toc::cli {
namespace {

constexpr std::size_t kDefaultWidth = 80;
constexpr std::size_t kOptionColumn = 34;   // where an option's description starts
constexpr std::size_t kNarrowestText = 30;  // columns a description keeps on a narrow terminal

// Returns the end of the word that starts at from: the next space, or the end of the text.
std::size_t SpaceAt(std::string_view text, std::size_t from) {
    const std::size_t space = text.find(' ', from);
    return space == std::string_view::npos ? text.size() : space;
}

// One paragraph without line breaks.
void WrapParagraph(std::string& out, std::string_view paragraph, std::size_t width,
                   std::size_t indent, std::size_t column) {
    bool lineHasWord = false;
    for (std::size_t at = 0; at < paragraph.size();) {
        // Runs of spaces collapse to one, and leading and trailing spaces are dropped.
        if (paragraph[at] == ' ') {
            ++at;
            continue;
        }
        const std::size_t end = SpaceAt(paragraph, at);
        const std::string_view word = paragraph.substr(at, end - at);
        const std::size_t columns = Columns(word);
        // A word breaks to a new line only when the line already holds a word, so a word wider
        // than the width stays whole on its own line. The first word of a paragraph stays after
        // whatever fills the start column. The 1 counts the joining space. Example: width 20,
        // column 15 and a 5-column word need 21 columns, so the word wraps to the indent.
        if (lineHasWord && column + 1 + columns > width) {
            out += '\n';
            out.append(indent, ' ');
            column = indent;
            lineHasWord = false;
        }
        if (lineHasWord) {
            out += ' ';
            ++column;
        }
        out += word;
        column += columns;
        lineHasWord = true;
        at = end;
    }
}

// CLI11's help with the option column padded by columns instead of bytes and the texts
// wrapped at the width.
class HelpFormatter final : public CLI::Formatter {
public:
    // On a narrow terminal the description keeps 30 columns. Width 80 gives min(34, 50) = 34,
    // width 62 gives 32, and width 60 or less gives half the width, for example 50 gives 25.
    explicit HelpFormatter(std::size_t width)
        : width_(width),
          column_(std::min(kOptionColumn,
                           width > kNarrowestText * 2 ? width - kNarrowestText : width / 2)) {
        column_width(column_);
    }

    // What an option needs or excludes is said after its description, so that the name
    // column keeps the name alone and the description stays on the name's line.
    std::string make_option(const CLI::Option* option, bool positional) const override {
        // The constraint notes join the description, so they wrap with it rather than widening the
        // name column.
        return Row("  " + make_option_name(option, positional) + ValueName(option),
                   make_option_desc(option) + Constraints(option));
    }
    std::string make_subcommand(const CLI::App* command) const override {
        return Row("  " + command->get_display_name(true), command->get_description());
    }
    // "help" is no command of the parser (the arguments are rewritten before it), but the
    // user's list of commands names it.
    std::string make_subcommands(const CLI::App* app, CLI::AppFormatMode mode) const override {
        std::string out = CLI::Formatter::make_subcommands(app, mode);
        // Only the top-level app gets the help row, and only when it lists commands at all.
        if (app->get_parent() == nullptr && !out.empty())
            out += Row("  help [КОМАНДА]",
                       "показать справку программы или команды (то же, что КОМАНДА --help)");
        return out;
    }
    std::string make_description(const CLI::App* app) const override {
        const std::string& text = app->get_description();
        // An empty description prints nothing, not even a line break.
        return text.empty() ? std::string() : WrapText(text, width_, 0) + "\n";
    }
    std::string make_footer(const CLI::App* app) const override {
        const std::string text = app->get_footer();
        return text.empty() ? std::string() : WrapText(text, width_, 0) + "\n";
    }

private:
    static std::string ValueName(const CLI::Option* option) {
        if (option->get_type_size() == 0)
            return {};
        if (!option->get_type_name().empty())
            return " " + option->get_type_name();
        // A flag shows no value name; an option with a type name shows that name; an option with
        // no type name that takes an unlimited number of values shows " ...".
        return option->get_expected_max() == CLI::detail::expected_max_vector_size ? " ..." : "";
    }

    static std::string Names(const std::set<CLI::Option*>& options) {
        std::string names;
        for (const CLI::Option* option : options)
            names += (names.empty() ? "" : ", ") + option->get_name();
        return names;
    }

    static std::string Constraints(const CLI::Option* option) {
        std::string text;
        if (!option->get_needs().empty())
            text += "; требует " + Names(option->get_needs());
        if (!option->get_excludes().empty())
            text += "; несовместим с " + Names(option->get_excludes());
        return text;
    }

    // The name in the option column, its description beside it.
    std::string Row(const std::string& name, const std::string& description) const {
        std::string out = name;
        std::size_t used = Columns(name);
        // The name needs at least one space before the description column, otherwise the
        // description moves to the next line and is padded from column 0. With column 34, a
        // 33-column name gives 34 ≥ 34 and breaks, while a 32-column name gets 2 spaces.
        if (used + 1 >= column_) {
            out += '\n';
            used = 0;
        }
        out.append(column_ - used, ' ');
        // The first description line starts at column_, and continuation lines are indented by
        // column_, so they align under it.
        return out + WrapText(description, width_, column_, column_) + "\n";
    }

    std::size_t width_;
    std::size_t column_;
};

}  // namespace

// Only a terminal on standard output is asked. Redirected output, a failed ioctl or a zero width
// falls back to 80.
std::size_t HelpWidth() {
    winsize size{};
    if (isatty(STDOUT_FILENO) == 1 && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 &&
        size.ws_col > 0)
        return size.ws_col;
    return kDefaultWidth;
}

std::size_t Columns(std::string_view utf8) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte Cyrillic
    // letter counts as one column.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string WrapText(std::string_view text, std::size_t width, std::size_t indent,
                     std::size_t start) {
    std::string out;
    // Running to at == size lets a text that ends in '\n' produce a final empty paragraph. It adds
    // the line break and indent, and the trim below removes the indent. An empty text yields an
    // empty string.
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        if (at > 0) {
            out += '\n';
            out.append(indent, ' ');
        }
        // Only the first paragraph starts at start; later ones start at indent after the added
        // line break.
        WrapParagraph(out, text.substr(at, end - at), width, indent, at > 0 ? indent : start);
        at = end + 1;
        if (end == text.size())
            break;
    }
    // A text that ends with a line break ends with it, not with an indent.
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

void SetUpProgram(CLI::App& app) {
    const auto formatter = std::make_shared<HelpFormatter>(HelpWidth());
    app.formatter(formatter);
    formatter->label("Usage", "Использование");
    formatter->label("OPTIONS", "ПАРАМЕТРЫ");
    formatter->label("SUBCOMMAND", "КОМАНДА");
    formatter->label("SUBCOMMANDS", "КОМАНДЫ");
    formatter->label("Positionals", "Аргументы");
    formatter->label("REQUIRED", "обязательно");
    SetUpCommand(app);
    // The footer is a callback, so the settings-file help is built when help is shown, not at
    // setup.
    app.footer([] { return SettingsFileHelp(); });
    app.set_version_flag("--version", std::string(kProgramName) + " " + TOC_VERSION,
                         "показать версию программы и выйти");
}

void SetUpCommand(CLI::App& command) {
    // option_defaults applies only to options added after this call, so it has to come before the
    // command's options are added.
    command.option_defaults()->group("Параметры");
    command.set_help_flag("-h,--help", "показать эту справку и выйти");
    command.group("Команды");
}

}  // namespace toc::cli
