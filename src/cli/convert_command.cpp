// tocbatch convert: what Tocvert does when it opens a document and saves it the first time,
// over many documents at once.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include "cli/cli_common.h"
#include "cli/commands.h"
#include "cli/document_converter.h"
#include "store/clock.h"

namespace toc::cli {
namespace {

namespace fs = std::filesystem;

// One job per distinct document. The same file named twice is converted once; two sources
// of the same name would overwrite each other in the output folder, so the later ones fail.
std::vector<Job> PlanJobs(const std::vector<std::string>& files, const std::string& outputDir) {
    std::vector<Job> jobs;
    std::set<std::string> seen;
    std::map<std::string, std::string> targets;  // output name -> its source
    for (const std::string& file : files) {
        std::error_code error;
        const fs::path canonical = fs::weakly_canonical(file, error);
        if (!seen.insert(error ? file : canonical.string()).second)
            continue;
        Job job{file, {}, {}};
        if (!outputDir.empty()) {
            job.target = (fs::path(outputDir) / fs::path(file).filename()).string();
            const auto [it, fresh] = targets.emplace(job.target, file);
            if (!fresh)
                job.duplicate =
                    file + ": not written, " + it->second + " goes to " + job.target + " already";
        }
        jobs.push_back(std::move(job));
    }
    return jobs;
}

// Converts the documents on worker threads and hands the results to deliver in job order.
template <typename Deliver>
void ConvertAll(const std::vector<Job>& jobs, unsigned threadCount,
                const DocumentConverter& converter, Deliver deliver) {
    if (threadCount <= 1) {
        for (std::size_t i = 0; i < jobs.size(); ++i) deliver(i, converter.Convert(jobs[i]));
        return;
    }
    std::vector<DocumentResult> results(jobs.size());
    std::vector<char> ready(jobs.size(), 0);
    std::mutex mutex;
    std::condition_variable done;
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            DocumentResult result = converter.Convert(jobs[i]);
            std::lock_guard lock(mutex);
            results[i] = std::move(result);
            ready[i] = 1;
            done.notify_all();
        }
    };
    std::vector<std::jthread> workers;
    for (unsigned t = 0; t < threadCount; ++t) workers.emplace_back(work);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        DocumentResult result;
        {
            std::unique_lock lock(mutex);
            done.wait(lock, [&] { return ready[i] != 0; });
            result = std::move(results[i]);
        }
        deliver(i, std::move(result));
    }
}

int RunConvert(const ConvertOptions& options) {
    StderrReporter reporter;
    CollectedPaths collected = CollectDocumentPaths(options.input);
    if (options.toStdout && (options.input.paths.size() != 1 ||
                             collected.files.size() + collected.errors.size() != 1)) {
        reporter.ShowError("convert: --stdout takes exactly one document", MessageIcon::Error);
        return kExitUsage;
    }
    for (const std::string& error : collected.errors) reporter.ShowError(error, MessageIcon::Error);
    std::size_t converted = 0, refused = 0, failed = collected.errors.size();

    if (!options.outputDir.empty()) {
        std::error_code error;
        fs::create_directories(options.outputDir, error);
        if (error) {
            reporter.ShowError(options.outputDir + ": cannot create the folder: " + error.message(),
                               MessageIcon::Error);
            return kExitFindings;
        }
    }
    const Dictionaries dictionaries = LoadDictionaries(options.input.settingsFile, reporter);
    const SystemClock clock;
    const DocumentConverter converter(options, dictionaries, clock);
    const std::vector<Job> jobs = PlanJobs(collected.files, options.outputDir);
    const unsigned threadCount = std::min<std::size_t>(EffectiveJobs(options.input.jobs),
                                                       std::max<std::size_t>(jobs.size(), 1));

    ProgressBar progress(jobs.size(), "converting");
    std::string stdoutBytes;
    ConvertAll(jobs, threadCount, converter, [&](std::size_t index, DocumentResult result) {
        for (const std::string& message : result.messages)
            reporter.ShowError(message, MessageIcon::Error);
        switch (result.outcome) {
            case Outcome::Converted:
                ++converted;
                break;
            case Outcome::Refused:
                ++refused;
                break;
            case Outcome::Failed:
                ++failed;
                break;
        }
        if (options.toStdout)
            stdoutBytes += result.fileBytes;
        progress.Update(index + 1);
    });
    progress.Finish();

    if (!stdoutBytes.empty()) {
        std::fwrite(stdoutBytes.data(), 1, stdoutBytes.size(), stdout);
        std::fflush(stdout);
    }
    reporter.ShowError(std::to_string(converted) + " converted, " + std::to_string(refused) +
                           " refused, " + std::to_string(failed) + " failed",
                       MessageIcon::Information);
    return refused + failed == 0 ? kExitOk : kExitFindings;
}

constexpr const char* kDescription =
    "Converts the tables of contents of .rla documents to the new form, as Tocvert does when "
    "it opens a document and saves it for the first time: the old TOC blocks are taken out, "
    "the headings are found, and one new-form TOC block is written in front of each heading. "
    "Each document is saved in place; the previous file is kept as its .bak backup and the "
    "header date fields $100 and $101 are moved on by the usual rule.";

constexpr const char* kFooter =
    "A PATH is a document or a folder; a folder gives its *.rla files (sorted by name; with "
    "--recursive also those of its subfolders).\n"
    "A document that already has a new-form table of contents is refused and left as it is. "
    "A document that cannot be read or written is reported with its path and the reason; the "
    "others are still converted. Messages and a summary line go to standard error, in the "
    "order of the documents whatever --jobs is; a progress bar is drawn there when it is a "
    "terminal and there are many documents.\n"
    "Dictionaries: the document kinds and the words that keep their capitals come from "
    "Tocvert.ini (--settings, else the default location); when it is missing, the built-in "
    "defaults are used, and when it breaks off, what was read before; either way a warning "
    "is printed.\n"
    "Exit status: 0 every document converted, 1 some document refused or failed, 2 usage "
    "error.\n";

}  // namespace

void AddConvertCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<ConvertOptions>();
    CLI::App* command = app.add_subcommand("convert", kDescription);
    command->footer(kFooter);
    AddInputOptions(*command, options->input, false);
    CLI::Option* output =
        command
            ->add_option("-o,--output", options->outputDir,
                         "write the converted documents into DIR under their own names (DIR "
                         "is created when missing; an existing file there is kept as its .bak "
                         "unless --no-backup) and leave the sources untouched")
            ->type_name("DIR");
    command
        ->add_flag("--stdout", options->toStdout,
                   "write the converted document (code page 866, exactly the bytes a save "
                   "would write) to standard output and touch no file; one document only")
        ->excludes(output);
    command->add_flag("--no-backup", options->noBackup, "make no .bak backup");
    command->add_flag("--no-dates", options->noDates,
                      "leave the date fields $100 and $101 as they are");
    command->callback([options, &exitCode] { exitCode = RunConvert(*options); });
}

}  // namespace toc::cli
