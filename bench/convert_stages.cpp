// convert_stages FILE [RUNS]: the time of each stage of converting one document, best of
// RUNS: loading, the engine alone on a copy of the body, and the bytes a save writes. Shows
// whether loading and saving cost less than the recognition.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/corpus_generator.h"
#include "engine/toc_recognizer.h"
#include "store/document_lines.h"

namespace {

struct QuietReporter final : toc::ErrorReporter {
    void ShowError(const std::string&, toc::MessageIcon) override {}
};

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: convert_stages FILE [RUNS]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    QuietReporter reporter;
    const toc::FixedClock clock(std::chrono::year{2026} / 1 / 1);
    toc::CUpperCaseWordsDict upperWords;
    toc::DocumentKindDictionary kinds;
    kinds.kinds = toc::bench::CorpusDocumentKinds();
    double load = 1e9, engine = 1e9, save = 1e9;
    std::size_t size = 0;
    for (int run = 0; run < runs; ++run) {
        toc::DocumentLines document(reporter, clock);
        auto start = std::chrono::steady_clock::now();
        if (!document.Load(argv[1])) {
            std::fprintf(stderr, "convert_stages: cannot read %s\n", argv[1]);
            return 1;
        }
        load = std::min(load, Seconds(start));
        toc::Lines lines = document.body;
        start = std::chrono::steady_clock::now();
        toc::TocRecognizer recognizer(upperWords, kinds);
        recognizer.Run(lines);
        engine = std::min(engine, Seconds(start));
        document.body = std::move(lines);
        start = std::chrono::steady_clock::now();
        size = document.FileBytes().size();
        save = std::min(save, Seconds(start));
    }
    const double mb = static_cast<double>(size) / (1 << 20);
    std::printf("%-10s %8s %8s\n", "stage", "ms", "MB/s");
    std::printf("%-10s %8.1f %8.0f\n", "load", load * 1e3, mb / load);
    std::printf("%-10s %8.1f %8.0f\n", "engine", engine * 1e3, mb / engine);
    std::printf("%-10s %8.1f %8.0f\n", "save bytes", save * 1e3, mb / save);
    return 0;
}
