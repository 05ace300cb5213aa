#pragma once
// What the tocbatch commands share: the input options, expanding paths, the dictionaries,
// messages on standard error and the progress bar.
#include <cstddef>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/document_kind_dictionary.h"
#include "engine/upper_case_words_dict.h"
#include "store/error_reporter.h"

namespace toc::cli {

// Exit statuses common to the commands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFindings = 1;  // convert: some document refused or failed
inline constexpr int kExitUsage = 2;

struct InputOptions {
    std::vector<std::string> paths;  // .rla files and folders
    bool recursive = false;          // descend into subfolders of folder arguments
    std::string filesFrom;           // one path per line; "-" is standard input (scan)
    std::string settingsFile;        // empty: the default Tocvert.ini location
    unsigned jobs = 0;               // 0: every core
};

// PATH..., --recursive, --settings FILE, --jobs N (and --files-from when withFilesFrom).
void AddInputOptions(CLI::App& command, InputOptions& options, bool withFilesFrom);

struct CollectedPaths {
    std::vector<std::string> files;   // in argument order; a folder's files sorted by name
    std::vector<std::string> errors;  // "PATH: reason" for arguments that cannot be read
};
// A folder gives its *.rla files (not recursive unless asked); a file is taken as it is, and
// so is a path that does not exist (its read fails in its turn).
CollectedPaths CollectDocumentPaths(const InputOptions& options);

unsigned EffectiveJobs(unsigned requested);

struct Dictionaries {
    CUpperCaseWordsDict upperWords;
    DocumentKindDictionary kinds;
};
// Reads the two dictionaries from the settings file (or the default location). A missing
// file leaves the built-in defaults, one that breaks off what was read before; either way a
// warning is printed.
Dictionaries LoadDictionaries(const std::string& settingsFile, ErrorReporter& reporter);

// Prints "tocbatch: TEXT" on standard error; thread-safe.
class StderrReporter final : public ErrorReporter {
public:
    void ShowError(const std::string& text, MessageIcon icon) override;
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
