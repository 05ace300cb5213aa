// Throughput of the engine and of loading a document, in bytes of body text per second, at
// sizes from 1 MB to 32 MB: the time per megabyte should stay flat.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "bench/corpus_generator.h"
#include "engine/document_kind_dictionary.h"
#include "engine/toc_recognizer.h"
#include "engine/upper_case_words_dict.h"
#include "store/clock.h"
#include "store/document_lines.h"

namespace {

using toc::Lines;

constexpr std::size_t kMegabyte = 1 << 20;

// Each size is generated once and shared by the benchmarks.
const Lines& Body(std::size_t megabytes) {
    static std::map<std::size_t, Lines> cache;
    auto it = cache.find(megabytes);
    if (it == cache.end())
        it = cache.emplace(megabytes, toc::bench::GenerateBody({megabytes * kMegabyte, 7, true}))
                 .first;
    return it->second;
}

void BM_TocRecognizerRun(benchmark::State& state, toc::EngineVariant variant,
                         bool extended = false) {
    const Lines& body = Body(static_cast<std::size_t>(state.range(0)));
    toc::CUpperCaseWordsDict upperWords;
    toc::DocumentKindDictionary kinds;
    kinds.kinds = toc::bench::CorpusDocumentKinds();
    toc::EngineOptions options;
    options.extended = extended;
    std::size_t items = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Lines lines = body;
        state.ResumeTiming();
        toc::TocRecognizer recognizer(upperWords, kinds, variant, nullptr, options);
        recognizer.Run(lines);
        items = recognizer.items.size();
        benchmark::DoNotOptimize(lines.data());
        state.PauseTiming();
        lines = Lines();  // freeing the copy is not the engine's work
        state.ResumeTiming();
    }
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * toc::bench::FileSize(body)));
    state.counters["items"] = static_cast<double>(items);
    state.counters["lines"] = static_cast<double>(body.size());
}

void BM_Convert(benchmark::State& state) {
    BM_TocRecognizerRun(state, toc::EngineVariant::Convert);
}
void BM_Scan(benchmark::State& state) {
    BM_TocRecognizerRun(state, toc::EngineVariant::Scan);
}
// The same with the extended recognition ("Расширенное распознавание", --extended), which
// should cost at most 5% more: compare with BM_Convert and BM_Scan of the same size.
void BM_ConvertExtended(benchmark::State& state) {
    BM_TocRecognizerRun(state, toc::EngineVariant::Convert, true);
}
void BM_ScanExtended(benchmark::State& state) {
    BM_TocRecognizerRun(state, toc::EngineVariant::Scan, true);
}

// Loading the file and producing the bytes a save writes (the disk write itself is left out:
// it measures the disk, not the code).
void BM_DocumentLoadAndEncode(benchmark::State& state) {
    const auto megabytes = static_cast<std::size_t>(state.range(0));
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("toc_bench_" + std::to_string(megabytes) + "mb.rla"))
                                 .string();
    const std::string bytes = toc::bench::GenerateDocumentFile({megabytes * kMegabyte, 7, true}, 1);
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    toc::NullReporter reporter;
    toc::SystemClock clock;
    for (auto _ : state) {
        toc::DocumentLines document(reporter, clock);
        if (!document.Load(path))
            state.SkipWithError("cannot load the generated document");
        std::string out = document.FileBytes();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    std::remove(path.c_str());
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int mb : {1, 2, 4, 8, 16, 32}) b->Arg(mb);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_Convert)->Apply(Sizes);
BENCHMARK(BM_Scan)->Apply(Sizes);
BENCHMARK(BM_ConvertExtended)->Apply(Sizes);
BENCHMARK(BM_ScanExtended)->Apply(Sizes);
BENCHMARK(BM_DocumentLoadAndEncode)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
