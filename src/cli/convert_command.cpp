// tocbatch convert: what Tocvert does when it opens a document and saves it the first time,
// over many documents at once.
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

#include "cli/cli_common.h"
#include "cli/commands.h"
#include "cli/document_converter.h"
#include "scan/process_in_order.h"
#include "store/atomic_file.h"
#include "store/clock.h"

namespace toc::cli {
namespace {

namespace fs = std::filesystem;

// The canonical forms of the documents' folders, each folder resolved once: an archive's
// documents share a few folders, and resolving costs a system call per path component.
class CanonicalFolders {
public:
    // The canonical form of the folder the file is in; empty when it cannot be had.
    const std::string& FolderOf(const std::string& file) {
        fs::path folder = fs::path(file).parent_path();
        if (folder.empty())
            folder = ".";
        auto [it, fresh] = known_.try_emplace(folder.string());
        if (fresh) {
            std::error_code error;
            const fs::path canonical = fs::weakly_canonical(folder, error);
            if (!error)
                it->second = canonical.string();
        }
        return it->second;
    }

    // The canonical form of the file's folder when the file is no link itself: its canonical
    // path is then that folder and its name. Null for a link, or when it cannot be had.
    const std::string* FolderIfNotLink(const std::string& file) {
        struct stat info {};
        const std::string& folder = FolderOf(file);
        if (!folder.empty() && (lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)))
            return &folder;
        return nullptr;
    }

    // The file's canonical path.
    std::string PathOf(const std::string& file) {
        if (const std::string* folder = FolderIfNotLink(file))
            return (fs::path(*folder) / fs::path(file).filename()).string();
        std::error_code error;
        const fs::path canonical = fs::weakly_canonical(file, error);
        return error ? file : canonical.string();
    }

private:
    std::map<std::string, std::string> known_;
};

// One job per distinct document, in the order named: the same file named twice is
// converted once; two sources of the same name would overwrite each other in the output
// folder, so the later ones fail. A job is a file's index, its paths made when its turn
// comes, so that the plan of an archive of a million documents costs a few bytes each.
class JobPlan {
public:
    JobPlan(const std::vector<std::string>& files, const std::string& outputDir,
            CanonicalFolders& folders)
        : files_(files), outputDir_(outputDir) {
        // A file's canonical path, split at its last slash; the parts point into the cached
        // canonical folders, the file list, or the canonical paths of links kept here.
        std::set<std::pair<std::string_view, std::string_view>> seen;
        std::deque<std::string> linkPaths;
        std::map<std::string_view, std::uint32_t> byName;  // output name -> its first source
        for (std::uint32_t i = 0; i < files.size(); ++i) {
            const std::string_view name = NameOf(files[i]);
            std::pair<std::string_view, std::string_view> key;
            if (const std::string* folder = folders.FolderIfNotLink(files[i]))
                key = {FolderPart(*folder), name};
            else
                key = Split(linkPaths.emplace_back(folders.PathOf(files[i])));
            if (!seen.insert(key).second)
                continue;
            jobs_.push_back(i);
            if (outputDir.empty())
                continue;
            const auto [it, fresh] = byName.emplace(name, i);
            if (!fresh)
                sameNameAs_.emplace(i, it->second);
        }
    }

    std::size_t size() const { return jobs_.size(); }

    Job operator[](std::size_t index) const {
        const std::uint32_t file = jobs_[index];
        Job job{files_[file], {}, {}};
        if (outputDir_.empty())
            return job;
        job.target = (fs::path(outputDir_) / fs::path(job.source).filename()).string();
        if (const auto it = sameNameAs_.find(file); it != sameNameAs_.end())
            job.duplicate = job.source + ": не записан: в " + job.target + " уже записан " +
                            files_[it->second] + " с тем же именем";
        return job;
    }

private:
    static std::string_view NameOf(std::string_view path) {
        return path.substr(path.rfind('/') + 1);
    }
    // The root folder as the empty part before the slash, as Split gives it.
    static std::string_view FolderPart(std::string_view folder) {
        return folder == "/" ? std::string_view() : folder;
    }
    static std::pair<std::string_view, std::string_view> Split(std::string_view path) {
        const std::size_t slash = path.rfind('/');
        if (slash == std::string_view::npos)
            return {{}, path};
        return {path.substr(0, slash), path.substr(slash + 1)};
    }

    const std::vector<std::string>& files_;
    const std::string& outputDir_;
    std::vector<std::uint32_t> jobs_;
    std::map<std::uint32_t, std::uint32_t> sameNameAs_;  // a source -> the earlier one
};

// Writing into the folder of a source would replace that source without a backup.
std::optional<std::string> OutputFolderHoldsASource(const std::vector<std::string>& files,
                                                    const std::string& outputDir,
                                                    CanonicalFolders& folders) {
    std::error_code error;
    const fs::path output = fs::weakly_canonical(outputDir, error);
    if (error)
        return std::nullopt;
    for (const std::string& file : files) {
        const std::string& folder = folders.FolderOf(file);
        if (!folder.empty() && fs::path(folder) == output)
            return "--output " + outputDir + ": это папка документа " + file +
                   "; он был бы заменён без резервной копии";
    }
    return std::nullopt;
}

// How many documents came to each outcome.
class Counts {
public:
    void Add(Outcome outcome) { ++counts_[static_cast<std::size_t>(outcome)]; }
    std::size_t failed() const { return Of(Outcome::Failed); }
    std::size_t converted() const { return Of(Outcome::Converted); }
    std::string Summary() const {
        return CountText("преобразовано", Of(Outcome::Converted)) + ", " +
               CountText("без изменений", Of(Outcome::Unchanged)) + ", " +
               CountText(kAlreadyConvertedText, Of(Outcome::AlreadyConverted)) + ", " +
               CountText("с ошибками", failed());
    }

private:
    std::size_t Of(Outcome outcome) const { return counts_[static_cast<std::size_t>(outcome)]; }
    std::array<std::size_t, 4> counts_{};
};

int RunConvert(const ConvertOptions& options) {
    StderrReporter reporter;
    if (!InputFilesUsable(options.input))
        return kExitUsage;
    EngineOptions engine;
    if (!EngineOptionsUsable(options.engine, engine))
        return kExitUsage;
    CollectedPaths collected = CollectDocumentPaths(options.input);
    const std::size_t named =
        options.input.paths.size() + (options.input.filesFrom.empty() ? 0 : 1);
    if (options.toStdout && (named != 1 || collected.files.size() + collected.errors.size() != 1)) {
        ReportUsageError("convert: --stdout принимает ровно один документ", "convert");
        return kExitUsage;
    }
    CanonicalFolders folders;
    if (!options.outputDir.empty())
        if (const auto error =
                OutputFolderHoldsASource(collected.files, options.outputDir, folders)) {
            ReportUsageError(*error, "convert");
            return kExitUsage;
        }
    ReportCollected(collected, reporter);
    Counts counts;
    for (std::size_t i = 0; i < collected.errors.size(); ++i) counts.Add(Outcome::Failed);

    Dictionaries dictionaries;
    if (!LoadDictionaries(options.input.settingsFile, reporter, dictionaries))
        return kExitUsage;
    dictionaries.engine = std::move(engine);
    if (!options.outputDir.empty() && !CreateFolder(options.outputDir, reporter))
        return kExitFindings;
    const SystemClock clock;
    const DocumentConverter converter(options, dictionaries, clock);
    const JobPlan jobs(collected.files, options.outputDir, folders);

    ProgressBar progress(jobs.size(), "преобразование");
    std::string outputFailure;  // --stdout
    InOrderOptions inOrder;
    inOrder.jobs = EffectiveJobs(options.input.jobs);
    inOrder.progress = [&](std::size_t done, std::size_t) { progress.Update(done); };
    ProcessInOrder<DocumentResult>(
        jobs.size(), inOrder, [&](std::size_t i) { return converter.Convert(jobs[i]); },
        [&](std::size_t, DocumentResult&& result) {
            for (const std::string& message : result.messages)
                reporter.ShowError(message, result.outcome == Outcome::Failed
                                                ? MessageIcon::Error
                                                : MessageIcon::Information);
            counts.Add(result.outcome);
            if (!result.outputFailure.empty())
                outputFailure = std::move(result.outputFailure);  // one document only
        });
    progress.Finish();
    bool synced = true;
    if (!options.outputDir.empty() && counts.converted() > 0) {
        std::string reason;
        synced = SyncFileSystem(options.outputDir, reason);
        if (!synced)
            reporter.ShowError(options.outputDir +
                                   ": записанные документы не удалось сбросить "
                                   "на диск: " +
                                   reason,
                               MessageIcon::Error);
    }

    const bool outputWritten = outputFailure.empty();
    if (!outputWritten)
        reporter.ShowError(StandardOutputFailure(outputFailure), MessageIcon::Error);
    reporter.ShowError(counts.Summary(), MessageIcon::Information);
    return counts.failed() == 0 && outputWritten && synced ? kExitOk : kExitFindings;
}

constexpr const char* kDescription =
    "Переводит оглавления документов .rla в новую форму, как это делает Tocvert при открытии "
    "документа и первом сохранении: старые блоки оглавления убираются, находятся заголовки, "
    "и перед каждым заголовком пишется свой блок оглавления новой формы. Документ "
    "сохраняется на месте; прежний файл остаётся резервной копией .bak, а даты $100 и $101 "
    "в заголовке сдвигаются по обычному правилу.";

constexpr const char* kFooter =
    "ПУТЬ - документ или папка; папка даёт свои файлы *.rla в любом регистре букв "
    "(по порядку имён; с --recursive и файлы вложенных папок). Пути можно дать и списком "
    "(--files-from, с -0 - разделёнными нулевым байтом, как от find -print0).\n"
    "Документ, оглавление которого уже в новой форме, и документ, в котором нечего "
    "преобразовать, остаются как есть: без записи и без .bak. Документ, который не удалось "
    "прочитать, преобразовать или записать, называется с путём и причиной; остальные всё "
    "равно преобразуются. Документ, резервную копию которого создать не удалось, не "
    "записывается. Сообщения и итоговая строка идут в стандартный поток ошибок в порядке "
    "документов при любом --jobs; там же рисуется индикатор хода работы, если это терминал и "
    "документов много.\n"
    "Словари: виды документов и слова, сохраняющие прописные буквы, берутся из Tocvert.ini "
    "(--settings, иначе из обычного места). Без файла в обычном месте используются "
    "встроенные словари; файл, указанный в --settings, обязан читаться до конца.\n"
    "Код завершения: 0 - все документы преобразованы или оставлены как есть, 1 - какой-то "
    "документ не удалось прочитать, преобразовать или записать, 2 - ошибка в командной "
    "строке.\n";

}  // namespace

void AddConvertCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<ConvertOptions>();
    CLI::App* command = app.add_subcommand("convert", kDescription);
    SetUpCommand(*command);
    command->footer(kFooter);
    AddInputOptions(*command, options->input);
    CLI::Option* output =
        command
            ->add_option("-o,--output", options->outputDir,
                         "записать преобразованные документы в ПАПКУ под их именами (она "
                         "создаётся при необходимости; прежний файл там остаётся как .bak, "
                         "если нет --no-backup), исходные не трогать")
            ->type_name("ПАПКА");
    command
        ->add_flag("--stdout", options->toStdout,
                   "вывести преобразованный документ (кодировка 866, ровно те байты, что "
                   "записало бы сохранение; документ, оставленный как есть, - без "
                   "изменений) в стандартный вывод, не трогая файлов; только один документ")
        ->excludes(output);
    command->add_flag("--no-backup", options->noBackup, "не делать резервную копию .bak");
    command->add_flag("--no-dates", options->noDates, "не менять даты $100 и $101");
    AddEngineOptions(*command, options->engine);
    command->callback([options, &exitCode] { exitCode = RunConvert(*options); });
}

}  // namespace toc::cli
