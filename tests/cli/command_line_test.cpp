// tocbatch's command line as a user meets it: the errors name what was wrong and where to
// read more, "help [COMMAND]" shows the help, and the help fits the terminal.
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/tocbatch_fixture.h"

namespace {

namespace fs = std::filesystem;

using toc::test::Quote;
using toc::test::ReadBytes;
using toc::test::RunResult;

class CommandLineTest : public toc::test::TocbatchTest {
protected:
    // The help without this test's folder, which the list of settings places names.
    std::string Help(const std::string& arguments) const {
        std::string help = Run(arguments).out;
        for (std::size_t at; (at = help.find(root_.string())) != std::string::npos;)
            help.erase(at, root_.string().size());
        return help;
    }
};

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Columns of UTF-8 text on a terminal.
std::size_t Columns(const std::string& text) {
    std::size_t columns = 0;
    for (const char c : text) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return columns;
}

// The words of a text in order, whatever the line breaks and indents between them.
std::string Words(const std::string& text) {
    return std::regex_replace(text, std::regex("[ \n]+"), " ");
}

TEST_F(CommandLineTest, UsageErrorsNameWhatWasWrongAndWhereToReadMore) {
    const std::string law = Quote(Doc("federal_law.rla"));
    struct Case {
        std::string arguments;
        std::string message;  // the first line, after "tocbatch: "
        std::string help;     // where the second line points
    };
    const Case cases[] = {
        {"", "не указана команда: convert, scan или outline", "--help"},
        {"foo", "неизвестная команда \"foo\"; команды: convert, scan или outline", "--help"},
        {"help foo", "неизвестная команда \"foo\"; команды: convert, scan или outline", "--help"},
        {"help scan convert", "help: лишние аргументы; нужно: help [КОМАНДА]", "--help"},
        {"-V", "неизвестный параметр -V", "--help"},
        {"convert --bogus " + law, "неизвестный параметр --bogus у команды convert",
         "convert --help"},
        {"outline -Z " + law, "неизвестный параметр -Z у команды outline", "outline --help"},
        {"scan", "не указаны документы: нужны пути или --files-from", "scan --help"},
        {"scan -A " + law + " --bb", "неизвестные параметры -A, --bb у команды scan",
         "scan --help"},
        {"convert --stdout " + law + " " + law, "convert: --stdout принимает ровно один документ",
         "convert --help"},
        {"convert --settings", "у параметра --settings нет значения или их слишком много",
         "convert --help"},
        {"outline --extended --law-words " + Quote(root_ / "none.txt") + " " + law,
         "--law-words " + (root_ / "none.txt").string() + ": нет такого файла или папки",
         "outline --help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const RunResult run = Run(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "tocbatch: " + c.message + "\nПодробнее: tocbatch " + c.help + "\n");
        EXPECT_TRUE(run.out.empty());
    }
    const RunResult badValue = Run("convert --jobs many " + law);
    EXPECT_EQ(badValue.status, 2);
    EXPECT_EQ(badValue.err.rfind("tocbatch: недопустимое значение", 0), 0u) << badValue.err;
}

TEST_F(CommandLineTest, HelpCommandShowsTheHelp) {
    EXPECT_EQ(Run("help").status, 0);
    EXPECT_EQ(Help("help"), Help("--help"));
    for (const std::string command : {"convert", "scan", "outline"}) {
        SCOPED_TRACE(command);
        const std::string help = Help("help " + command);
        EXPECT_EQ(help, Help(command + " --help"));
        EXPECT_NE(help.find("Использование: tocbatch " + command), std::string::npos) << help;
        for (const char* english : {"Usage", "Options", "OPTIONS", "Positionals", "REQUIRED"})
            EXPECT_EQ(help.find(english), std::string::npos) << english << "\n" << help;
    }
    // The program's description and its list of commands name all three.
    const std::string program = Help("--help");
    for (const char* command : {"(convert)", "(scan)", "(outline)", "\n  outline "})
        EXPECT_NE(program.find(command), std::string::npos) << command << "\n" << program;
    EXPECT_NE(program.find("/nonexistent/Tocvert/Tocvert.ini"), std::string::npos) << program;
    EXPECT_NE(program.find("\n  help [КОМАНДА]  "), std::string::npos) << program;
    // Every reason a finding may give.
    const std::string scan = Words(Help("scan --help"));
    for (const char* reason : {"\"Версия 7.0\"", "\"Отсутствует\"", "\"Нумерация\"",
                               "\"version70\"", "\"missing\"", "\"numbering\""})
        EXPECT_NE(scan.find(reason), std::string::npos) << reason;
}

// An option that needs or excludes another keeps its description on its own line; the
// constraint follows the description.
TEST_F(CommandLineTest, ConstrainedOptionsKeepTheirDescriptionBesideThem) {
    const std::string help = Help("convert --help");
    for (const char* line : {"\n  -0,--null                       пути в списке",
                             "\n  --stdout                        вывести",
                             "\n  -o,--output ПАПКА               записать"})
        EXPECT_NE(help.find(line), std::string::npos) << line << "\n" << help;
    EXPECT_NE(Words(help).find("; несовместим с --stdout"), std::string::npos) << help;
    EXPECT_NE(Words(help).find("; требует --files-from"), std::string::npos) << help;
}

// The version is the package's: the project's version in the build files.
TEST_F(CommandLineTest, VersionIsTheProjectVersion) {
    std::ifstream build(fs::path(TOC_SAMPLES_DIR).parent_path() / "CMakeLists.txt");
    const std::string text{std::istreambuf_iterator<char>(build), {}};
    std::smatch version;
    ASSERT_TRUE(std::regex_search(text, version, std::regex(R"(project\(\w+ VERSION ([0-9.]+))")));
    EXPECT_EQ(Run("--version").out, "tocbatch " + version[1].str() + "\n");
}

// A file that cannot be read is said alike by every command, the file first.
TEST_F(CommandLineTest, ReadFailuresHaveOneShapeInEveryCommand) {
    const fs::path missing = Doc("missing.rla");
    for (const std::string command : {"convert", "scan", "outline"}) {
        SCOPED_TRACE(command);
        const RunResult run = Run(command + " " + Quote(missing));
        EXPECT_EQ(run.err.rfind("tocbatch: " + missing.string() +
                                    ": не удалось прочитать: нет такого файла или папки\n",
                                0),
                  0u)
            << run.err;
    }
}

// Help and version that do not reach their reader are a failure, said on standard error: a
// full disk, and a pipe whose reader has gone (the reader closes its end before tocbatch
// starts, so the write is sure to fail).
TEST_F(CommandLineTest, HelpAndVersionThatCannotBeWrittenFail) {
    const fs::path sync = root_ / "sync", status = root_ / "status", err = root_ / "err";
    ASSERT_EQ(std::system(("mkfifo " + Quote(sync)).c_str()), 0);
    const std::string tocbatch = Quote(program_.string());
    for (const std::string arguments : {"--help", "--version", "help scan", "convert --help"}) {
        SCOPED_TRACE(arguments);
        const RunResult full = Run(arguments, "/dev/null", "/dev/full");
        EXPECT_EQ(full.status, 3);
        EXPECT_EQ(full.err,
                  "tocbatch: не удалось записать в стандартный вывод: на диске не "
                  "осталось места\n");

        const std::string pipeline = "{ cat " + Quote(sync) + " >/dev/null; " + tocbatch + " " +
                                     arguments + " 2>" + Quote(err) + "; echo $? >" +
                                     Quote(status) + "; } | { exec 0<&-; echo >" + Quote(sync) +
                                     "; }";
        std::system(pipeline.c_str());
        EXPECT_EQ(ReadBytes(status), "3\n");
        EXPECT_EQ(ReadBytes(err).rfind("tocbatch: не удалось записать в стандартный вывод: ", 0),
                  0u)
            << ReadBytes(err);
    }
}

// Not a terminal: 80 columns. On a terminal: its width. Every text wrapped at whole words.
TEST_F(CommandLineTest, HelpIsWrappedAtTheWidthAtWholeWords) {
    const std::string description =
        "каждый блок оглавления старой формы (блок ОГЛ, первая строка которого не начинается "
        "с \"*\") - находка \"Версия 7.0\"";
    const std::string tocbatch = Quote(std::string(TOC_BIN_DIR) + "/tocbatch");
    for (const std::size_t width : {0, 60, 100}) {
        SCOPED_TRACE(width);
        std::string help;
        if (width == 0) {
            help = Help("scan --help");
        } else {
            // script gives the run a terminal of that width.
            const fs::path shown = root_ / "terminal";
            const std::string inner =
                "stty cols " + std::to_string(width) + "; " + tocbatch + " scan --help";
            std::system(
                ("script -qec " + Quote(inner) + " /dev/null </dev/null >" + Quote(shown)).c_str());
            help = std::regex_replace(ReadBytes(shown), std::regex("\r"), "");
        }
        const std::size_t limit = width == 0 ? 80 : width;
        std::size_t widest = 0;
        for (const std::string& line : LinesOf(help)) {
            EXPECT_LE(Columns(line), limit) << line;
            widest = std::max(widest, Columns(line));
        }
        EXPECT_GT(widest, limit - 15);  // the width is used, not a narrower one
        EXPECT_NE(Words(help).find(description), std::string::npos) << help;
        EXPECT_NE(Words(help).find("--files-from ФАЙЛ взять пути из ФАЙЛА"), std::string::npos)
            << help;
    }
}

}  // namespace
