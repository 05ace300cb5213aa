// Runs the built tocbatch scan on copies of the sample documents.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/tocbatch_fixture.h"
#include "engine/document_kind_dictionary.h"
#include "engine/upper_case_words_dict.h"
#include "scan/report_writer.h"
#include "scan/scan_file_list.h"
#include "settings/settings_archive.h"
#include "store/code_page.h"
#include "store/marker_line.h"

namespace toc {
namespace {

namespace fs = std::filesystem;

// Only '\n' bytes are counted, so a last line without a newline is not counted.
std::size_t CountLines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

using test::Quote;
using test::ReadBytes;
using test::RunResult;
using test::WriteBytes;

class ScanCommandTest : public test::TocbatchTest {
protected:
    static std::string Settings() { return SamplesSettings(); }

    // Every scan built this way reads the sample settings, so its findings depend only on the
    // arguments given.
    std::string Scan(const std::string& arguments) const {
        return "scan --settings " + Quote(Settings()) + " " + arguments;
    }
};

TEST_F(ScanCommandTest, ExitStatuses) {
    struct Case {
        std::string arguments;
        int status;
    };
    const std::string d = Quote(docs());
    // 0 means no findings and 1 means findings. 3 means an input could not be read, and it wins
    // over findings. 2 means a usage error: a report folder that does not exist, no inputs, an
    // unknown option, or a negative job count.
    const Case cases[] = {
        {Scan(Quote(Doc("new_form_order.rla"))), 0},
        {Scan(d), 1},
        {Scan(d + " " + Quote(Doc("missing.rla"))), 3},
        {Scan("--report " + Quote(root_ / "no" / "such" / "folder" / "r.txt") + " " + d), 2},
        {"scan", 2},
        {"scan --bogus " + d, 2},
        {"scan --jobs -1 " + d, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(Run(c.arguments).status, c.status);
    }
}

TEST_F(ScanCommandTest, ReadFailureIsReportedAndTheScanGoesOn) {
    // The missing file comes first, yet the folder after it is still scanned and its findings are
    // printed.
    const RunResult run = Run(Scan(Quote(Doc("missing.rla")) + " " + Quote(docs())));
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("missing.rla"), std::string::npos) << run.err;
    EXPECT_GT(CountLines(run.out), 0u);
}

TEST_F(ScanCommandTest, OutputReportAndListAreTocscans) {
    const fs::path report = root_ / "report.txt", list = root_ / "docs.txt";
    const RunResult run = Run(
        Scan("--report " + Quote(report) + " --documents " + Quote(list) + " " + Quote(docs())));
    ASSERT_EQ(run.status, 1) << run.err;

    // The library's scan of the same files gives the same bytes.
    CUpperCaseWordsDict upperWords;
    DocumentKindDictionary kinds;
    ASSERT_TRUE(ReadDictionaries(Settings(), upperWords, kinds));
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(docs())) files.push_back(entry.path().string());
    RecordingReporter reporter;
    const FileListScan scan = ScanFileList(files, {upperWords, kinds}, {}, reporter);
    ASSERT_FALSE(scan.findings.empty());
    EXPECT_TRUE(ReadBytes(report) == ReportBytes(scan.findings));
    EXPECT_TRUE(ReadBytes(list) == DocumentListBytes(scan.documentList));

    EXPECT_EQ(CountLines(run.out), scan.findings.size());
    const TocFinding& first = scan.findings.front();
    // The document number is stored in code page 1251 and is printed as UTF-8. It is followed by
    // the path and line, separated by tabs.
    const std::string firstLine = Cp1251ToUtf8(first.documentNumber) + "\t" + first.path + "\t" +
                                  std::to_string(first.line) + "\t";
    // rfind at position 0 is a starts-with test. The first output line must belong to the
    // library's first finding.
    EXPECT_EQ(run.out.rfind(firstLine, 0), 0u) << run.out;
    EXPECT_NE(run.err.find("находок: " + std::to_string(scan.findings.size()) +
                           ", документов с находками: " + std::to_string(scan.documentList.size()) +
                           ", файлов: 5"),
              std::string::npos)
        << run.err;
}

// A slip such as "scan --report *.rla" must not replace a document, and a file that cannot
// be written is said before the scan: nothing is scanned, nothing written.
TEST_F(ScanCommandTest, ReportThatWouldReplaceAnInputOrCannotBeWrittenIsRefusedFirst) {
    const fs::path law = Doc("federal_law.rla");
    const std::string original = ReadBytes(law);
    // A hard link and a symlink both reach the law document, so a report written through either
    // would overwrite an input.
    fs::create_hard_link(law, root_ / "linked.txt");
    fs::create_symlink(law, root_ / "symlinked.txt");
    WriteBytes(root_ / "list.txt", law.string() + "\n");
    // The settings read are a copy: a failure here must not reach the samples.
    const fs::path settings = root_ / "Tocvert.ini";
    fs::copy_file(Settings(), settings);
    const std::string r = Quote(root_ / "r.txt");
    struct Case {
        std::string options;
        std::string message;  // after "tocbatch: "
    };
    const Case cases[] = {
        {"--report " + Quote(law), "--report " + law.string() + ": имя документа .rla"},
        {"--documents " + Quote(root_ / "new.RLA"), "--documents " + (root_ / "new.RLA").string()},
        {"--report " + Quote(root_ / "linked.txt"), "это один из проверяемых файлов"},
        {"--documents " + Quote(root_ / "symlinked.txt"), "это один из проверяемых файлов"},
        {"--files-from " + Quote(root_ / "list.txt") + " --report " + Quote(root_ / "list.txt"),
         "это один из проверяемых файлов"},
        {"--report " + Quote(settings), "это один из проверяемых файлов"},
        {"--report " + Quote(root_ / "no" / "r.txt"), "папка " + (root_ / "no").string() + ": "},
        {"--report " + Quote(docs()), "это папка"},
        {"--report " + r + " --documents " + r, "--report и --documents называют один файл"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const RunResult run =
            Run("scan --settings " + Quote(settings) + " " + c.options + " " + Quote(law));
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("tocbatch: "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Подробнее: tocbatch scan --help"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("находок:"), std::string::npos) << run.err;  // not scanned
        EXPECT_TRUE(run.out.empty());
        EXPECT_TRUE(ReadBytes(law) == original);
        EXPECT_TRUE(ReadBytes(settings) == ReadBytes(Settings()));
        // r.txt must not exist afterwards, even in the case where both --report and --documents
        // name it.
        EXPECT_FALSE(fs::exists(root_ / "r.txt"));
    }
}

TEST_F(ScanCommandTest, OutputDoesNotDependOnJobs) {
    // Eight prefixed copies of each sample, plus a missing file, give both runs enough work to
    // spread over four jobs. The missing file makes the expected status 3.
    for (int copy = 0; copy < 8; ++copy)
        for (const auto& entry : fs::directory_iterator(TOC_SAMPLES_DIR))
            if (entry.path().extension() == ".rla")
                fs::copy_file(entry.path(),
                              docs() / (std::to_string(copy) + entry.path().filename().string()));
    const std::string inputs = Quote(docs()) + " " + Quote(Doc("missing.rla"));
    const RunResult one = Run(Scan("--jobs 1 --json " + inputs));
    const RunResult many = Run(Scan("--jobs 4 --json " + inputs));
    EXPECT_EQ(one.status, 3);
    EXPECT_TRUE(one.out == many.out);
    EXPECT_TRUE(one.err == many.err);
}

// A settings file named on the command line must be read to its end; without one and
// without a file in the default places the built-in dictionaries are used, and that is said.
TEST_F(ScanCommandTest, SettingsFileNamedMustBeReadable) {
    const std::string settings = ReadBytes(Settings());
    // The last byte is dropped, so the named settings file cannot be read to its end, and the scan
    // stops with status 2 before printing anything.
    WriteBytes(root_ / "cut.ini", settings.substr(0, settings.size() - 1));
    const RunResult cut = Run("scan --settings " + Quote(root_ / "cut.ini") + " " + Quote(docs()));
    EXPECT_EQ(cut.status, 2);
    EXPECT_TRUE(cut.out.empty());

    const RunResult beside = Run("scan " + Quote(docs()));  // build/bin/Tocvert.ini
    // Without --settings, the file beside the binary is used, and it gives the same findings as
    // the sample settings.
    EXPECT_EQ(beside.out, Run(Scan(Quote(docs()))).out);
    // After UseLoneCopy the scan falls back to the built-in dictionaries. It says so on standard
    // error and still finds things, with status 1.
    UseLoneCopy();
    const RunResult builtIn = Run("scan " + Quote(docs()));
    EXPECT_EQ(builtIn.status, 1) << builtIn.err;
    EXPECT_NE(builtIn.err.find("используются встроенные словари"), std::string::npos)
        << builtIn.err;
    EXPECT_NE(builtIn.out, Run(Scan(Quote(docs()))).out);  // the document kinds matter
}

TEST_F(ScanCommandTest, JsonEscapesAndShowsBoxCharacters) {
    // An old-form block whose item line holds a control byte, a quote and a box character.
    std::string item = Utf8ToCp1251("Глава \"1\"") + "\x01\x1B";
    // The number holds a control byte too: a header is never box-mapped, so it stays a byte.
    std::string text = Utf8ToCp1251("$0  Номер в базе\r\n4\x12\x32\r\n$18  Текст документа\r\n");
    // The block is an opening marker, one item line and a closing marker. The line after the
    // opening marker does not begin with '*', so it is an old-form block.
    std::string body = MarkerLine(Marker::TocOpen) + "\r\n" + item + "\r\n" +
                       MarkerLine(Marker::TocClose) + "\r\n";
    ConvertCp1251To866(text);
    ConvertCp1251To866(body);
    std::replace(body.begin(), body.end(), '\x1B', '\xDA');  // the box code as it is in a file
    WriteBytes(root_ / "box.rla", text + body);

    const RunResult run = Run(Scan("--json " + Quote(root_ / "box.rla")));
    ASSERT_EQ(run.status, 1) << run.err;
    const std::string expected =
        "{\"path\":\"" + (root_ / "box.rla").string() +
        "\",\"documentNumber\":\"4\\u00122\",\"line\":4,\"itemText\":[\"Глава \\\"1\\\"\\u0001┌\"],"
        "\"contextLines\":[\"##ОГЛ" +
        std::string(61, '-') + "\",\"Глава \\\"1\\\"\\u0001┌\",\"##КОН" + std::string(61, '-') +
        "\"],\"reason\":\"version70\"}\n";
    EXPECT_EQ(run.out, expected);

    const RunResult lines = Run(Scan(Quote(root_ / "box.rla")));
    // The text form keeps the control bytes raw and shows the same box character. The reason is
    // named "Версия 7.0", and the fields are separated by tabs.
    EXPECT_EQ(lines.out,
              "4\x12"
              "2\t" +
                  (root_ / "box.rla").string() + "\t4\tВерсия 7.0\tГлава \"1\"\x01┌\n");
}

TEST_F(ScanCommandTest, FilesFromStandardInputAndCopy) {
    const fs::path list = root_ / "list.txt";
    // The list mixes LF and CR LF line ends. Both names must be read without a stray CR.
    WriteBytes(list, Doc("old_form_instruction.rla").string() + "\n" +
                         Doc("new_form_order.rla").string() + "\r\n");
    const fs::path target = root_ / "copies" / "nested";
    // The list path is given as the second argument of Run, to be read through "--files-from -".
    // The target folder does not exist beforehand.
    const RunResult run = Run(Scan("--files-from - --copy-to " + Quote(target)), list.string());
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("файлов: 2"), std::string::npos) << run.err;
    std::vector<std::string> copied;
    for (const auto& entry : fs::directory_iterator(target))
        copied.push_back(entry.path().filename().string());
    // Only the document with a finding is copied; the other listed file is not.
    EXPECT_EQ(copied, std::vector<std::string>{"old_form_instruction.rla"});
    EXPECT_TRUE(ReadBytes(target / "old_form_instruction.rla") ==
                ReadBytes(Doc("old_form_instruction.rla")));
}

TEST_F(ScanCommandTest, CopyFailureIsReported) {
    const fs::path target = root_ / "copies";
    // A folder with the document's name blocks the copy. The failure must give status 3 and name
    // the document.
    fs::create_directories(target / "old_form_instruction.rla");  // a folder in the way
    const RunResult run =
        Run(Scan("--copy-to " + Quote(target) + " " + Quote(Doc("old_form_instruction.rla"))));
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find(Doc("old_form_instruction.rla").string()), std::string::npos) << run.err;
}

}  // namespace
}  // namespace toc
