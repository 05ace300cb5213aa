// tocbatch scan: Tocscan's search for old-form and missing tables of contents, over many
// documents at once, with its report, document list and copying.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "cli/cli_common.h"
#include "cli/commands.h"
#include "cli/finding_output.h"
#include "cli/numbering_option.h"
#include "scan/copy_documents.h"
#include "scan/report_writer.h"
#include "scan/scan_file_list.h"
#include "store/atomic_file.h"

namespace toc::cli {
namespace {

namespace fs = std::filesystem;

// Some file could not be read, copied or written.
constexpr int kExitFailure = 3;

struct ScanCommandOptions {
    InputOptions input;
    bool json = false;
    std::string reportFile;
    std::string documentsFile;
    std::string copyTo;
    bool checkNumbering = false;
};

// Standard output in large pieces.
class OutputBuffer {
public:
    ~OutputBuffer() { Flush(); }
    std::string& text() { return text_; }
    void FlushWhenLarge() {
        if (text_.size() >= kFlushSize)
            Flush();
    }
    void Flush() {
        if (text_.empty())
            return;
        std::fwrite(text_.data(), 1, text_.size(), stdout);
        std::fflush(stdout);
        text_.clear();
    }

private:
    static constexpr std::size_t kFlushSize = 1 << 20;
    std::string text_;
};

class ScanRun {
public:
    ScanRun(const ScanCommandOptions& options, StderrReporter& reporter)
        : options_(options), reporter_(reporter) {}

    void HandOver(FileResult&& file) {
        ++files_;
        if (file.failure) {
            reporter_.ShowError(*file.failure, MessageIcon::Error);
            failed_ = true;
        }
        if (file.scan.listed && !file.scan.findings.empty()) {
            const TocFinding& first = file.scan.findings.front();
            ++documents_;
            if (!options_.documentsFile.empty())
                documentBytes_ += DocumentListEntryBytes(first.documentNumber);
            // The copy needs one path per document; the context lines may go.
            if (!options_.copyTo.empty())
                toCopy_.push_back({first.path, {}, 0, {}, {}, 0});
        }
        for (const TocFinding& finding : file.scan.findings) {
            ++findings_;
            if (options_.json)
                AppendFindingJson(output_.text(), finding);
            else
                AppendFindingText(output_.text(), finding);
            // Tocscan's report knows only its own two reasons.
            if (!options_.reportFile.empty() && finding.reason != ReasonNumbering)
                reportBytes_ += ReportEntryBytes(finding);
        }
        output_.FlushWhenLarge();
    }

    void Finish() {
        output_.Flush();
        Save(options_.reportFile, reportBytes_);
        Save(options_.documentsFile, documentBytes_);
        if (!options_.copyTo.empty() &&
            !CopyDocuments(toCopy_, options_.copyTo, reporter_).failures.empty())
            failed_ = true;
        reporter_.ShowError(std::to_string(findings_) + " findings, " + std::to_string(documents_) +
                                " documents, " + std::to_string(files_) + " files",
                            MessageIcon::Information);
    }

    void Fail() { failed_ = true; }

    int ExitStatus() const {
        if (failed_)
            return kExitFailure;
        return findings_ > 0 ? kExitFindings : kExitOk;
    }

private:
    void Save(const std::string& path, const std::string& bytes) {
        if (path.empty())
            return;
        std::string error;
        if (WriteFileAtomically(path, bytes, error))
            return;
        reporter_.ShowError(path + ": cannot write: " + error, MessageIcon::Error);
        failed_ = true;
    }

    const ScanCommandOptions& options_;
    StderrReporter& reporter_;
    OutputBuffer output_;
    std::string reportBytes_;
    std::string documentBytes_;
    TocFindings toCopy_;
    std::size_t findings_ = 0, documents_ = 0, files_ = 0;
    bool failed_ = false;
};

int RunScan(const ScanCommandOptions& options) {
    StderrReporter reporter;
    ScanRun run(options, reporter);
    CollectedPaths collected = CollectDocumentPaths(options.input);
    for (const std::string& error : collected.errors) {
        reporter.ShowError(error, MessageIcon::Error);
        run.Fail();
    }
    if (!options.copyTo.empty()) {
        std::error_code error;
        fs::create_directories(options.copyTo, error);
        if (error) {
            reporter.ShowError(options.copyTo + ": cannot create the folder: " + error.message(),
                               MessageIcon::Error);
            return kExitFailure;
        }
    }
    const Dictionaries dictionaries = LoadDictionaries(options.input.settingsFile, reporter);

    // Tocscan sorts its list byte-wise before every scan; a file named twice is scanned twice.
    std::vector<std::string>& files = collected.files;
    std::sort(files.begin(), files.end());
    ProgressBar progress(files.size(), "scanning");
    ScanOptions scanOptions;
    scanOptions.jobs = EffectiveJobs(options.input.jobs);
    scanOptions.contextLines = options.json;  // only the JSON lines show the context
    scanOptions.progress = [&](const ScanProgress& p) { progress.Update(p.filesDone); };
    if (options.checkNumbering)
        scanOptions.alsoExamine = NumberingCheck(dictionaries, scanOptions.contextLines);
    ScanFiles(files, {dictionaries.upperWords, dictionaries.kinds}, scanOptions,
              [&](std::size_t, FileResult&& file) { run.HandOver(std::move(file)); });
    progress.Finish();
    run.Finish();
    return run.ExitStatus();
}

constexpr const char* kDescription =
    "Finds the documents whose table of contents still needs converting, as Tocscan does: "
    "every old-form TOC block (an ОГЛ block whose first line does not begin with \"*\") is a "
    "finding \"Версия 7.0\"; in a document without such blocks the recognition engine looks "
    "for headings, and when it finds two or more, each is a finding \"Отсутствует\" (a "
    "document with a single heading, or one already in the new form, gives nothing).";

constexpr const char* kFooter =
    "A PATH is a document or a folder; a folder gives its *.rla files (with --recursive also "
    "those of its subfolders). All files are scanned in byte-wise order of their paths; a file "
    "named twice is scanned twice.\n"
    "Standard output, one line per finding, in UTF-8: document number, line (counting the "
    "header lines of the file), reason (\"Версия 7.0\" or \"Отсутствует\") and the item text "
    "(its first line, followed by \" ...\" when it has more lines; empty when it has none), "
    "separated by tabs. With --json one JSON object per line and finding instead: path, "
    "documentNumber, line, itemText (array of lines), contextLines (array: 7 lines before the "
    "item to 6 after its block, code 4 shown as '#') and reason (\"version70\" or "
    "\"missing\"); box codes appear as the box-drawing characters they stand for.\n"
    "--report and --documents write exactly what Tocscan saves (code page 1251, CR LF line "
    "ends); a file that cannot be written is reported and an earlier file of that name is "
    "left as it was.\n"
    "The output, messages and the summary line on standard error (\"N findings, N documents, "
    "N files\") are the same whatever --jobs is; a progress bar is drawn on standard error when "
    "it is a terminal and there are many files.\n"
    "Dictionaries: the document kinds come from Tocvert.ini (--settings, else the default "
    "location); when it is missing, the built-in defaults are used, and when it breaks off, "
    "what was read before; either way a warning is printed.\n"
    "Exit status: 0 no finding, 1 findings, 2 usage error, 3 some file could not be read, "
    "copied or written (each is reported with its path and the reason; the scan goes on).\n";

}  // namespace

void AddScanCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<ScanCommandOptions>();
    CLI::App* command = app.add_subcommand("scan", kDescription);
    command->footer(kFooter);
    AddInputOptions(*command, options->input, true);
    command->add_flag("--json", options->json, "print one JSON object per finding");
    command
        ->add_option("--report", options->reportFile,
                     "save the report of the findings to FILE, as Tocscan saves it")
        ->type_name("FILE");
    command
        ->add_option("--documents", options->documentsFile,
                     "save the numbers of the documents with findings to FILE, one a line")
        ->type_name("FILE");
    command
        ->add_option("--copy-to", options->copyTo,
                     "copy every document with findings into DIR (created when missing), "
                     "replacing files of the same name")
        ->type_name("DIR");
    AddCheckNumberingFlag(*command, options->checkNumbering);
    command->callback([options, &exitCode] { exitCode = RunScan(*options); });
}

}  // namespace toc::cli
