// report_save_bench [FINDINGS (4000000)]
// The memory of Tocscan's report save: the findings of a large scan held as the window holds
// them (documents of a hundred findings, two lines of item text each), then saved with the
// save the window calls. Prints the report's size, the peak resident memory before the save
// and during it, and the time the save took. The save writes entry by entry, so its peak
// should not grow with the report.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "scan/finding_store.h"
#include "scan/report_writer.h"
#include "store/error_reporter.h"

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 4000000;
    toc::FindingStore store;
    toc::TocFindings document;
    for (long i = 0; i < count; ++i) {
        const std::string n = std::to_string(i / 100);
        document.push_back({"/archive/part/doc" + n + ".rla", n, static_cast<int>(i % 100) * 40,
                            {"\xd1\xf2\xe0\xf2\xfc\xff " + std::to_string(i % 100 + 1) +
                                 ". \xce \xef\xee\xf0\xff\xe4\xea\xe5 \xf0\xe0\xf1\xf1\xec\xee"
                                 "\xf2\xf0\xe5\xed\xe8\xff \xe4\xe5\xeb",
                             "\xe8 \xef\xf0\xe8\xed\xff\xf2\xe8\xff \xf0\xe5\xf8\xe5\xed\xe8\xe9"},
                            {},
                            i % 3 ? toc::ReasonVersion70 : toc::ReasonNoToc});
        if (document.size() == 100 || i + 1 == count) {
            store.Add(document);
            document.clear();
        }
    }
    const double before = PeakMegabytes();
    const std::string report =
        (std::filesystem::temp_directory_path() / "report_save_bench.txt").string();
    toc::RecordingReporter reporter;
    const auto start = std::chrono::steady_clock::now();
    const bool saved = toc::SaveReport(report, store, reporter);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const double after = PeakMegabytes();
    std::error_code ignored;
    const double size = static_cast<double>(std::filesystem::file_size(report, ignored));
    std::filesystem::remove(report, ignored);
    if (!saved) {
        std::fprintf(stderr, "report_save_bench: the save failed\n");
        return 1;
    }
    std::printf("report of %ld findings: %.1f MB, saved in %.2f s\n", count, size / 1e6,
                took.count());
    std::printf("  peak resident memory before the save %8.1f MiB, with it %8.1f MiB (+%.1f MiB)\n",
                before, after, after - before);
    return 0;
}
