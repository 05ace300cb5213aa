/*
 * Gathers the documents a command works on and does its terminal output. Command-line paths and
 * the entries of a --files-from list each go through CollectPath: a folder is walked, into
 * subfolders if asked, and its documents are sorted byte-wise; unusable entries become errors and
 * an empty folder becomes a notice, and ReportCollected shows both later. The dictionaries come
 * from --settings or from the usual settings location. StderrReporter, WriteStandardOutput and
 * ProgressBar share one mutex and the barVisible flag, so any printed text first wipes the bar and
 * the bar comes back only on its next Update.
 */
#include "cli/cli_common.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <system_error>
#include <thread>

#include "cli/file_messages.h"
#include "cli/path_list.h"
#include "settings/settings_archive.h"
#include "settings/settings_location.h"
#include "store/atomic_file.h"
#include "store/file_ops.h"
#include "store/russian_reason.h"

namespace toc::cli {
namespace {

namespace fs = std::filesystem;

// Messages, standard output and the progress bar share the terminal: whatever is printed
// first wipes the bar, and the bar is drawn again on its next update.
std::mutex& TerminalMutex() {
    // A function-local static is built on first use, and C++ makes that first use safe from any
    // thread.
    static std::mutex mutex;
    return mutex;
}
// Set when Update draws the bar and cleared by WipeBar; it is shared by every ProgressBar and by
// every writer to the terminal.
bool barVisible = false;  // guarded by TerminalMutex()

void WipeBar() {
    if (!barVisible)
        return;
    // The bar is drawn without a line end, so a carriage return plus the erase-to-end-of-line
    // escape clears it where it stands.
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    barVisible = false;
}

// The bar appears only for at least this many files, and only when standard error is a terminal
// (see the ProgressBar constructor).
constexpr std::size_t kProgressMinFiles = 20;
constexpr const char* kDanglingLink = "ссылка ведёт к несуществующему файлу";
constexpr int kBarWidth = 30;

// A document named *.rla that is no regular file is reported, not skipped in silence.
void AddFolderEntry(const fs::directory_entry& entry, std::vector<std::string>& found,
                    std::vector<std::string>& errors) {
    const std::string path = entry.path().string();
    std::error_code error;
    // The type the folder listing gave costs no system call; only links are followed.
    const fs::file_type type =
        entry.is_regular_file(error) ? fs::file_type::regular : entry.status(error).type();
    // A directory falls through with no message. A folder named *.rla is still entered by
    // WalkFolder when the walk is recursive.
    if (type == fs::file_type::regular) {
        found.push_back(path);
    } else if (type == fs::file_type::not_found) {
        errors.push_back(ReadFailure(path, kDanglingLink));
    } else if (type != fs::file_type::directory) {
        errors.push_back(ReadFailure(path, "не обычный файл"));
    }
}

// One folder after the other, so that a subfolder that cannot be read is reported in its
// place and the rest of the tree is still taken. Linked folders are not entered.
void WalkFolder(const std::string& folder, bool recursive, std::vector<std::string>& found,
                std::vector<std::string>& errors) {
    std::error_code error;
    // If the folder cannot be opened, the error is set here and the loop never runs. If an
    // increment fails, the entries already taken are kept and the error is reported once, after
    // the loop.
    fs::directory_iterator it(folder, error), end;
    std::vector<std::string> subfolders;
    for (; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        // is_directory follows links, so is_symlink is what keeps linked folders out and stops a
        // link from making the walk loop.
        if (recursive && it->is_directory(typeError) && !it->is_symlink(typeError))
            subfolders.push_back(it->path().string());
        // Only the file name is tested. An entry can be queued as a subfolder and also pass
        // through AddFolderEntry, which then skips it as a directory.
        if (HasDocumentExtension(it->path().filename().string()))
            AddFolderEntry(*it, found, errors);
    }
    if (error)
        errors.push_back(ReadFailure(folder, RussianReason(error)));
    // Subfolders are walked only after this folder's listing is done, each one with recursion on.
    for (const std::string& subfolder : subfolders) WalkFolder(subfolder, true, found, errors);
}

void CollectFolder(const std::string& folder, bool recursive, CollectedPaths& result) {
    std::vector<std::string> found;
    // The notice is given only when this folder added neither documents nor errors; an error
    // already accounts for the folder.
    const std::size_t errorsBefore = result.errors.size();
    WalkFolder(folder, recursive, found, result.errors);
    if (found.empty() && result.errors.size() == errorsBefore)
        result.notices.push_back(folder + ": в папке нет документов *.rla");
    // Sorted by the byte-wise path, so that every run sees the same order.
    std::sort(found.begin(), found.end());
    // The sort covers the whole tree of one argument, so a/b/c.rla comes before a/z.rla. The
    // arguments themselves keep the order in which they were given.
    result.files.insert(result.files.end(), found.begin(), found.end());
}

void CollectPath(const std::string& path, bool recursive, CollectedPaths& result) {
    std::error_code error;
    // fs::status follows links, so a link to nothing also reports not_found. symlink_status below
    // tells that case apart from a plain missing path.
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        // A link to nothing is said as inside a folder. A missing document is taken like any
        // other: its read fails in its place in the order, as a file that vanished before its
        // turn does.
        std::error_code linkError;
        if (fs::is_symlink(fs::symlink_status(path, linkError)))
            result.errors.push_back(ReadFailure(path, kDanglingLink));
        else
            result.files.push_back(path);
        return;
    }
    // Any other failure, such as a folder on the way that cannot be searched, is reported with its
    // reason, and the path is not taken.
    if (error) {
        result.errors.push_back(ReadFailure(path, RussianReason(error)));
        return;
    }
    if (fs::is_directory(status)) {
        CollectFolder(path, recursive, result);
        return;
    }
    // For example a device, a socket or a named pipe.
    if (!fs::is_regular_file(status)) {
        result.errors.push_back(ReadFailure(path, "не обычный файл и не папка"));
        return;
    }
    result.files.push_back(path);
}

}  // namespace

// stat follows links. The result is the reason the path cannot be used as a file, or nullopt when
// it is a regular file.
std::optional<std::string> NotARegularFile(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return SystemReason(errno);
    if (S_ISDIR(info.st_mode))
        return "это папка";
    if (!S_ISREG(info.st_mode))
        return "не обычный файл";
    return std::nullopt;
}

std::string SettingsFileHelp() {
    const std::string programFolder = ProgramFolder();
    const SettingsEnvironment env = SettingsEnvironmentOfProcess();
    // An empty path means no settings file was found in any searched place.
    const std::string path = SettingsReadPathIn(programFolder, env);
    std::string text = path.empty() ? "Файл настроек Tocvert.ini не найден: используются "
                                      "встроенные словари.\n"
                                    : "Словари берутся из файла " + path + ".\n";
    text += "Порядок поиска: --settings ФАЙЛ";
    for (const std::string& candidate : SettingsSearchPaths(programFolder, env))
        text += ", " + candidate;
    return text + ".";
}

void AddInputOptions(CLI::App& command, InputOptions& options) {
    // Kept so that InputFilesUsable can name the command in its usage error.
    options.command = command.get_name();
    // Either PATH arguments or a list file (or both) must name the documents; the command
    // checks it (CheckInputFiles).
    command
        .add_option("ПУТЬ", options.paths, "документы .rla и папки (папка даёт свои файлы *.rla)")
        ->type_name("");
    CLI::Option* list =
        command
            .add_option("--files-from", options.filesFrom,
                        "взять пути из ФАЙЛА, по одному в строке ('-': стандартный ввод)")
            ->type_name("ФАЙЛ");
    command
        .add_flag("-0,--null", options.nullSeparated,
                  "пути в списке --files-from разделены нулевым байтом, как их пишет find "
                  "-print0 (список с нулевыми байтами без -0 не берётся)")
        ->needs(list);
    command.add_flag("-r,--recursive", options.recursive, "брать и файлы *.rla вложенных папок");
    command
        .add_option("--settings", options.settingsFile,
                    "взять словари из этого Tocvert.ini, а не из обычного места")
        ->type_name("ФАЙЛ");
    command
        .add_option("-j,--jobs", options.jobs,
                    "число рабочих потоков (по умолчанию по одному на ядро); на результат не "
                    "влияет")
        ->type_name("N");
    command.add_flag("-q,--quiet", options.quiet,
                     "выводить в стандартный поток ошибок только ошибки, предупреждения и "
                     "итоговую строку");
}

// The first problem found is returned. A --files-from of "-" means standard input, so there is no
// file to check.
std::optional<std::string> CheckInputFiles(const InputOptions& options) {
    if (options.paths.empty() && options.filesFrom.empty())
        return "не указаны документы: нужны пути или --files-from";
    if (!options.settingsFile.empty())
        if (const auto reason = NotARegularFile(options.settingsFile))
            return "--settings " + options.settingsFile + ": " + *reason;
    if (!options.filesFrom.empty() && options.filesFrom != "-")
        if (const auto reason = NotARegularFile(options.filesFrom))
            return "--files-from " + options.filesFrom + ": " + *reason;
    return std::nullopt;
}

bool InputFilesUsable(const InputOptions& options) {
    const auto error = CheckInputFiles(options);
    if (error)
        ReportUsageError(*error, options.command);
    return !error;
}

CollectedPaths CollectDocumentPaths(const InputOptions& options) {
    CollectedPaths result;
    std::vector<std::string> arguments = options.paths;
    // If the list cannot be read, that becomes one error, and the paths already in arguments are
    // still collected.
    if (!options.filesFrom.empty())
        if (const auto reason = ReadPathList(options.filesFrom, options.nullSeparated, arguments))
            result.errors.push_back(ReadFailure(options.filesFrom, *reason));
    for (const std::string& path : arguments) CollectPath(path, options.recursive, result);
    // This notice appears only when nothing else was said, so a run with no documents is never
    // silent.
    if (result.files.empty() && result.errors.empty() && result.notices.empty())
        result.notices.push_back("документы не найдены");
    return result;
}

bool ReportCollected(const CollectedPaths& collected, ErrorReporter& reporter) {
    for (const std::string& notice : collected.notices)
        reporter.ShowError(notice, MessageIcon::Information);
    for (const std::string& error : collected.errors) reporter.ShowError(error, MessageIcon::Error);
    // Notices alone do not count as a failure.
    return !collected.errors.empty();
}

bool CreateFolder(const std::string& folder, ErrorReporter& reporter) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        reporter.ShowError(folder + ": не удалось создать папку: " + RussianReason(error),
                           MessageIcon::Error);
    return !error;
}

unsigned EffectiveJobs(unsigned requested) {
    // A request of 0 means one thread per core. hardware_concurrency may return 0 when the count
    // is unknown, so at least 1 is used.
    return requested ? requested : std::max(1u, std::thread::hardware_concurrency());
}

bool LoadDictionaries(const std::string& settingsFile, ErrorReporter& reporter,
                      Dictionaries& dictionaries) {
    // An explicit --settings file must be read to its end; it is the only case that returns false.
    if (!settingsFile.empty()) {
        if (ReadDictionaries(settingsFile, dictionaries.upperWords, dictionaries.kinds))
            return true;
        reporter.ShowError("--settings " + settingsFile +
                               ": не файл настроек Tocvert.ini или прочитан не до конца",
                           MessageIcon::Error);
        return false;
    }
    const std::string path = SettingsReadPath(ProgramFolder());
    // A missing settings file is only information, and the built-in dictionaries stay in place.
    if (path.empty()) {
        reporter.ShowError(
            "файл настроек Tocvert.ini не найден (порядок поиска - в tocbatch "
            "--help); используются встроенные словари",
            MessageIcon::Information);
        return true;
    }
    // Like the desktop programs, keep whatever was read before the archive broke off, so
    // that the results stay theirs.
    if (!ReadDictionaries(path, dictionaries.upperWords, dictionaries.kinds))
        reporter.ShowError("предупреждение: словари из " + path +
                               " прочитаны не до конца; для остального используются "
                               "встроенные",
                           MessageIcon::Exclamation);
    return true;
}

std::string CountText(const char* label, std::size_t count) {
    return std::string(label) + ": " + std::to_string(count);
}

void StderrReporter::ShowError(const std::string& text, MessageIcon icon) {
    // Quiet mode drops only information; errors and warnings are still printed.
    if (quiet_ && icon == MessageIcon::Information)
        return;
    ShowSummary(text);
}

void StderrReporter::ShowSummary(const std::string& text) {
    std::lock_guard lock(TerminalMutex());
    WipeBar();
    std::fprintf(stderr, "%s: %s\n", kProgramName, text.c_str());
    std::fflush(stderr);
}

bool WriteStandardOutput(std::string_view bytes, std::string& reason) {
    std::lock_guard lock(TerminalMutex());
    WipeBar();
    // write may take fewer bytes than asked, so the loop writes the rest. A call cut short by a
    // signal (EINTR) is retried rather than reported.
    while (!bytes.empty()) {
        const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            reason = SystemReason(errno);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string StandardOutputFailure(const std::string& reason) {
    return "не удалось записать в стандартный вывод: " + reason;
}

ProgressBar::ProgressBar(std::size_t total, const char* label)
    : total_(total), label_(label), enabled_(total >= kProgressMinFiles && isatty(2) == 1) {}

ProgressBar::~ProgressBar() {
    Finish();
}

void ProgressBar::Update(std::size_t done) {
    if (!enabled_)
        return;
    // done is capped at total_, and total_ is at least 20 whenever the bar is enabled. For 7 of
    // 20: percent is 35, filled is 35*30/100 = 10, so the bar has 10 '#' and 20 spaces.
    const int percent = static_cast<int>(std::min(done, total_) * 100 / total_);
    std::lock_guard lock(TerminalMutex());
    // The bar is redrawn only when the percent has changed, or after other output has wiped it.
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
    // Cleared before the wipe, so a second Finish (the destructor after an explicit call) and any
    // later Update do nothing.
    enabled_ = false;
    std::lock_guard lock(TerminalMutex());
    WipeBar();
}

void OutputBuffer::FlushWhenLarge() {
    // 1 << 20 bytes is 1 MiB.
    constexpr std::size_t kFlushSize = 1 << 20;
    if (text_.size() >= kFlushSize)
        Flush();
}

void OutputBuffer::Flush() {
    // After one failed write, later output is thrown away, so the failure is reported only once.
    if (text_.empty() || failed_) {
        text_.clear();
        return;
    }
    std::string reason;
    if (!WriteStandardOutput(text_, reason)) {
        reporter_.ShowError(StandardOutputFailure(reason), MessageIcon::Error);
        failed_ = true;
    }
    text_.clear();
}

}  // namespace toc::cli
