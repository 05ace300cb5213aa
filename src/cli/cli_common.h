#pragma once
// What the tocbatch commands share: the input options, expanding paths, the dictionaries,
// the texts every command speaks (in Russian), messages on standard error, standard output
// and the progress bar.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/help_format.h"
#include "cli/usage_errors.h"
#include "engine/document_kind_dictionary.h"
#include "engine/engine_options.h"
#include "engine/upper_case_words_dict.h"
#include "store/error_reporter.h"

namespace toc::cli {

// Exit statuses common to the commands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFindings = 1;  // convert: some document could not be converted
inline constexpr int kExitUsage = 2;
inline constexpr int kExitFailure = 3;  // scan, outline: some file could not be read or written

inline constexpr const char* kProgramName = "tocbatch";

// The end of the program's help: the settings file tocbatch would read, and where it looks.
std::string SettingsFileHelp();

struct InputOptions {
    std::vector<std::string> paths;  // .rla files and folders
    bool recursive = false;          // descend into subfolders of folder arguments
    std::string filesFrom;           // one path per line; "-" is standard input
    bool nullSeparated = false;      // the list's paths end with NUL bytes, not lines
    std::string settingsFile;        // empty: the default Tocvert.ini location
    unsigned jobs = 0;               // 0: every core
    bool quiet = false;              // only errors, warnings and the summary
    std::string command;             // whose help a usage error points to
};

// PATH..., --files-from FILE, -0, --recursive, --settings FILE, --jobs N, --quiet.
void AddInputOptions(CLI::App& command, InputOptions& options);

// Why a file named on the command line cannot be read as a whole, if it cannot: it is missing,
// a folder, or no regular file.
std::optional<std::string> NotARegularFile(const std::string& path);

// Documents are named; --settings and --files-from name a regular file (or "-" for the list):
// anything else, such as a device or a FIFO, would never end or block. Returns the message of the
// usage error.
std::optional<std::string> CheckInputFiles(const InputOptions& options);
// The same, its message reported as a usage error; returns whether the input files are usable.
bool InputFilesUsable(const InputOptions& options);

struct CollectedPaths {
    std::vector<std::string> files;    // in argument order; a folder's files sorted by name
    std::vector<std::string> errors;   // "PATH: reason" for what cannot be read or is no file
    std::vector<std::string> notices;  // folders without documents
};
// A folder gives its *.rla files, of any letter case (not recursive unless asked); a file is
// taken as it is, and so is a path that does not exist (its read fails in its turn). A
// subfolder that cannot be read is an error in its place; the rest is still collected.
CollectedPaths CollectDocumentPaths(const InputOptions& options);
// Reports the notices and the errors of the collection, in that order; returns whether
// there were errors.
bool ReportCollected(const CollectedPaths& collected, ErrorReporter& reporter);

// Creates the folder (and its parents) unless it is there; a failure is reported.
bool CreateFolder(const std::string& folder, ErrorReporter& reporter);

unsigned EffectiveJobs(unsigned requested);

struct Dictionaries {
    CUpperCaseWordsDict upperWords;
    DocumentKindDictionary kinds;
    EngineOptions engine;  // --extended, --law-words (engine_option.h)
};
// Reads the two dictionaries from the settings file or the default location. Without a
// default file the built-in dictionaries are used, and that is said once; a default file that
// breaks off leaves what was read before, with a warning. Returns false (a usage error,
// reported) when the file named by --settings cannot be read to its end.
bool LoadDictionaries(const std::string& settingsFile, ErrorReporter& reporter,
                      Dictionaries& dictionaries);

// "label: N" for the summary lines, so that no number needs a plural form.
std::string CountText(const char* label, std::size_t count);

// Prints "tocbatch: TEXT" on standard error; thread-safe. Quiet, it keeps back what is only
// information (MessageIcon::Information), but never the summary.
class StderrReporter final : public ErrorReporter {
public:
    explicit StderrReporter(bool quiet = false) : quiet_(quiet) {}
    void ShowError(const std::string& text, MessageIcon icon) override;
    void ShowSummary(const std::string& text);

private:
    bool quiet_;
};

// Writes bytes to standard output, the progress bar wiped first. Returns false with the
// system's reason when they could not all be written (a full disk, a closed pipe).
bool WriteStandardOutput(std::string_view bytes, std::string& reason);
std::string StandardOutputFailure(const std::string& reason);

// Standard output in large pieces; a failed write is reported once and ends the output.
class OutputBuffer {
public:
    explicit OutputBuffer(ErrorReporter& reporter) : reporter_(reporter) {}
    ~OutputBuffer() { Flush(); }
    std::string& text() { return text_; }
    void FlushWhenLarge();
    void Flush();
    bool failed() const { return failed_; }

private:
    ErrorReporter& reporter_;
    std::string text_;
    bool failed_ = false;
};

// A one-line bar on standard error, drawn only when it is a terminal and the work is large.
class ProgressBar {
public:
    ProgressBar(std::size_t total, const char* label);
    ~ProgressBar();
    void Update(std::size_t done);
    void Finish();

private:
    std::size_t total_;
    const char* label_;
    bool enabled_;
    int lastPercent_ = -1;
};

}  // namespace toc::cli
