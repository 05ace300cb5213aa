#include "cli/cli_common.h"

#include <cstdio>
#include <thread>

namespace toc::cli {
// Placeholder until the shared command-line pieces land.
void AddInputOptions(CLI::App& command, InputOptions& options, bool) {
    command.add_option("PATH", options.paths, "documents and folders");
}
CollectedPaths CollectDocumentPaths(const InputOptions& options) { return {options.paths, {}}; }
unsigned EffectiveJobs(unsigned requested) {
    return requested ? requested : std::max(1u, std::thread::hardware_concurrency());
}
Dictionaries LoadDictionaries(const std::string&, ErrorReporter&) { return {}; }
void StderrReporter::ShowError(const std::string& text, MessageIcon) {
    std::fprintf(stderr, "tocbatch: %s\n", text.c_str());
}
ProgressBar::ProgressBar(std::size_t total, const char* label) : total_(total), label_(label), enabled_(false) {}
ProgressBar::~ProgressBar() = default;
void ProgressBar::Update(std::size_t) {}
void ProgressBar::Finish() {}
}  // namespace toc::cli
