#include "cli/cli_common.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <system_error>
#include <thread>

#include "settings/settings_archive.h"

namespace toc::cli {
namespace {

namespace fs = std::filesystem;

// Messages and the progress bar share standard error: a message first wipes the bar, and
// the bar is drawn again on its next update.
std::mutex& StderrMutex() {
    static std::mutex mutex;
    return mutex;
}
bool barVisible = false;  // guarded by StderrMutex()

constexpr std::size_t kProgressMinFiles = 20;
constexpr int kBarWidth = 30;

bool HasRlaExtension(const fs::path& path) {
    const std::string name = path.filename().string();
    return name.size() >= 4 && name.compare(name.size() - 4, 4, ".rla") == 0;
}

std::string Reason(const std::error_code& error) {
    return error.message();
}

// The *.rla regular files of a folder (and of its subfolders when recursive), sorted by
// their byte-wise path so that every run sees the same order.
void CollectFolder(const std::string& folder, bool recursive, CollectedPaths& result) {
    std::vector<std::string> found;
    std::error_code error;
    auto add = [&](const fs::directory_entry& entry) {
        std::error_code typeError;
        if (entry.is_regular_file(typeError) && HasRlaExtension(entry.path())) {
            found.push_back(entry.path().string());
        }
    };
    if (recursive) {
        fs::recursive_directory_iterator it(folder, error), end;
        for (; !error && it != end; it.increment(error)) add(*it);
    } else {
        fs::directory_iterator it(folder, error), end;
        for (; !error && it != end; it.increment(error)) add(*it);
    }
    if (error) {
        result.errors.push_back(folder + ": " + Reason(error));
        return;
    }
    std::sort(found.begin(), found.end());
    result.files.insert(result.files.end(), found.begin(), found.end());
}

void CollectPath(const std::string& path, bool recursive, CollectedPaths& result) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        // A missing document is taken like any other: its read fails in its place in the
        // order, as a file that vanished before its turn does.
        result.files.push_back(path);
        return;
    }
    if (error) {
        result.errors.push_back(path + ": " + Reason(error));
        return;
    }
    if (fs::is_directory(status)) {
        CollectFolder(path, recursive, result);
        return;
    }
    if (!fs::is_regular_file(status)) {
        result.errors.push_back(path + ": not a regular file or folder");
        return;
    }
    result.files.push_back(path);
}

// One path per line; empty lines are skipped and a CR before the line end is dropped.
bool ReadPathList(const std::string& listFile, std::vector<std::string>& paths) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (listFile != "-") {
        file.open(listFile, std::ios::binary);
        if (!file)
            return false;
        in = &file;
    }
    std::string line;
    while (std::getline(*in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            paths.push_back(line);
    }
    return !in->bad();
}

}  // namespace

void AddInputOptions(CLI::App& command, InputOptions& options, bool withFilesFrom) {
    if (withFilesFrom) {
        // Either PATH arguments or a list file (or both) must name the documents.
        CLI::App* input = command.add_option_group("input", "Where the documents come from");
        input->add_option("PATH", options.paths,
                          ".rla files and folders (a folder gives its *.rla files)");
        input
            ->add_option("--files-from", options.filesFrom,
                         "read further paths from FILE, one per line ('-': standard input)")
            ->type_name("FILE");
        input->require_option(1, 0);
    } else {
        command
            .add_option("PATH", options.paths,
                        ".rla files and folders (a folder gives its *.rla files)")
            ->required();
    }
    command.add_flag("-r,--recursive", options.recursive,
                     "also take the *.rla files of the subfolders of folder arguments");
    command
        .add_option("--settings", options.settingsFile,
                    "read the dictionaries from this Tocvert.ini instead of the default one")
        ->type_name("FILE");
    command
        .add_option("-j,--jobs", options.jobs,
                    "number of worker threads (default: one per core); the results do not "
                    "depend on it")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber);
}

CollectedPaths CollectDocumentPaths(const InputOptions& options) {
    CollectedPaths result;
    std::vector<std::string> arguments = options.paths;
    if (!options.filesFrom.empty() && !ReadPathList(options.filesFrom, arguments)) {
        result.errors.push_back(options.filesFrom + ": cannot read the list of paths");
    }
    for (const std::string& path : arguments) CollectPath(path, options.recursive, result);
    return result;
}

unsigned EffectiveJobs(unsigned requested) {
    return requested ? requested : std::max(1u, std::thread::hardware_concurrency());
}

Dictionaries LoadDictionaries(const std::string& settingsFile, ErrorReporter& reporter) {
    Dictionaries dictionaries;
    const std::string path =
        settingsFile.empty() ? SettingsReadPath(ProgramFolder()) : settingsFile;
    // Like the desktop programs, keep whatever was read before the archive broke off, so
    // that the results stay theirs.
    if (!ReadDictionaries(path, dictionaries.upperWords, dictionaries.kinds))
        reporter.ShowError("warning: cannot read the dictionaries from " + path +
                               " to their end; using what was read and the built-in defaults "
                               "for the rest",
                           MessageIcon::Exclamation);
    return dictionaries;
}

void StderrReporter::ShowError(const std::string& text, MessageIcon) {
    std::lock_guard lock(StderrMutex());
    if (barVisible) {
        std::fputs("\r\033[K", stderr);
        barVisible = false;
    }
    std::fprintf(stderr, "tocbatch: %s\n", text.c_str());
    std::fflush(stderr);
}

ProgressBar::ProgressBar(std::size_t total, const char* label)
    : total_(total), label_(label), enabled_(total >= kProgressMinFiles && isatty(2) == 1) {}

ProgressBar::~ProgressBar() {
    Finish();
}

void ProgressBar::Update(std::size_t done) {
    if (!enabled_)
        return;
    const int percent = static_cast<int>(std::min(done, total_) * 100 / total_);
    std::lock_guard lock(StderrMutex());
    if (percent == lastPercent_ && barVisible)
        return;
    lastPercent_ = percent;
    const int filled = percent * kBarWidth / 100;
    std::fprintf(stderr, "\r%s [%s%s] %3d%% (%zu/%zu)", label_, std::string(filled, '#').c_str(),
                 std::string(kBarWidth - filled, ' ').c_str(), percent, done, total_);
    std::fflush(stderr);
    barVisible = true;
}

void ProgressBar::Finish() {
    if (!enabled_)
        return;
    enabled_ = false;
    std::lock_guard lock(StderrMutex());
    if (barVisible)
        std::fputs("\r\033[K", stderr);
    barVisible = false;
    std::fflush(stderr);
}

}  // namespace toc::cli
