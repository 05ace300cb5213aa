// open_memory_stages FILE: the memory of each stage of Tocvert's open without the window:
// loading the body into the packed text the editor keeps, and the conversion there.
// For each stage its peak (the resident set's high-water mark, reset before the stage) and
// the resident set and the allocator's live bytes after it, in megabytes and as multiples of
// the file. Shows which stage makes the open's peak; with --passes, also each pass's.
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/toc_recognizer.h"
#include "process_status.h"
#include "store/document_lines.h"
#include "store/packed_lines.h"
#include "store/return_free_memory.h"

// jemalloc's control call, when the program is linked with it.
extern "C" int mallctl(const char* name, void* oldp, std::size_t* oldlenp, void* newp,
                       std::size_t newlen) __attribute__((weak));

namespace {

struct QuietReporter final : toc::ErrorReporter {
    void ShowError(const std::string&, toc::MessageIcon) override {}
};

double AllocatedMegabytes() {
    if (!mallctl)
        return 0;
    std::uint64_t epoch = 1;
    std::size_t size = sizeof epoch;
    mallctl("epoch", &epoch, &size, &epoch, size);
    std::size_t allocated = 0;
    size = sizeof allocated;
    mallctl("stats.allocated", &allocated, &size, nullptr, 0);
    return static_cast<double>(allocated) / 1e6;
}

// The high-water mark starts again from the present resident set.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Between the engine's passes (and the output stage's steps) what was freed goes back, as
// Tocvert's pump does; with shown, the peak since the last pump and the resident set now, so
// that the pass that makes the open's peak shows.
struct PassReporter final : toc::EngineHost {
    double base = 0;
    bool shown = false;
    int pumps = 0;
    void Pump() override {
        toc::ReturnFreeMemory();
        if (!shown)
            return;
        const double peak = StatusMegabytes("VmHWM") - base;
        const double rest = StatusMegabytes("VmRSS") - base;
        std::printf("  pump %2d   peak %6.1f MB | now %6.1f MB | allocated %6.1f MB\n", pumps++,
                    peak, rest, AllocatedMegabytes());
        ResetPeak();
    }
};

struct Stages {
    double fileMegabytes;
    double base;  // the resident set before the open
    template <typename Stage>
    void Run(const char* name, Stage stage) {
        ResetPeak();
        stage();
        const double peak = StatusMegabytes("VmHWM") - base;
        const double rest = StatusMegabytes("VmRSS") - base;
        std::printf("%-10s peak %6.1f MB %5.2fx | after %6.1f MB %5.2fx | allocated %6.1f MB\n",
                    name, peak, peak / fileMegabytes, rest, rest / fileMegabytes,
                    AllocatedMegabytes());
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: open_memory_stages FILE [--passes]\n");
        return 2;
    }
    struct stat info {};
    if (::stat(argv[1], &info) != 0) {
        std::fprintf(stderr, "open_memory_stages: cannot read %s\n", argv[1]);
        return 1;
    }
    const bool passesShown = argc > 2 && std::string(argv[2]) == "--passes";
    QuietReporter reporter;
    const toc::FixedClock clock(std::chrono::year{2026} / 1 / 1);
    toc::CUpperCaseWordsDict upperWords;
    toc::DocumentKindDictionary kinds;
    toc::DocumentLines document(reporter, clock);
    toc::PackedLines packed;
    toc::ReturnFreeMemory();
    Stages stages{static_cast<double>(info.st_size) / 1e6, StatusMegabytes("VmRSS")};
    std::printf("file %.2f MB, before the open %.1f MB\n", stages.fileMegabytes, stages.base);
    // As Tocvert opens: the body is loaded straight into the packed text and converted there.
    stages.Run("load", [&] { document.Load(argv[1], &packed); });
    stages.Run("convert", [&] {
        PassReporter passes;
        passes.base = stages.base;
        passes.shown = passesShown;
        toc::TocRecognizer(upperWords, kinds, toc::EngineVariant::Convert, &passes).Run(packed);
        toc::ReturnFreeMemory();
    });
    std::printf("%zu lines\n", packed.size());
    return 0;
}
