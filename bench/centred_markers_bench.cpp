// The engine on a body of nothing but centred-block marker lines, the run that every
// centred marker once walked to its end: the time per line should stay flat from 25,000 to
// 100,000 lines.
#include <benchmark/benchmark.h>

#include "engine/document_kind_dictionary.h"
#include "engine/toc_recognizer.h"
#include "engine/upper_case_words_dict.h"
#include "store/marker_line.h"

namespace {

void BM_CentredMarkerRun(benchmark::State& state, toc::EngineVariant variant) {
    const toc::Lines body(static_cast<std::size_t>(state.range(0)),
                          std::string(toc::MarkerLine(toc::Marker::Centred)));
    const toc::CUpperCaseWordsDict upperWords;
    const toc::DocumentKindDictionary kinds;
    for (auto _ : state) {
        state.PauseTiming();
        toc::Lines lines = body;
        state.ResumeTiming();
        toc::TocRecognizer recognizer(upperWords, kinds, variant);
        recognizer.Run(lines);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ConvertCentredMarkers(benchmark::State& state) {
    BM_CentredMarkerRun(state, toc::EngineVariant::Convert);
}
void BM_ScanCentredMarkers(benchmark::State& state) {
    BM_CentredMarkerRun(state, toc::EngineVariant::Scan);
}

BENCHMARK(BM_ConvertCentredMarkers)
    ->Arg(25000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ScanCentredMarkers)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
