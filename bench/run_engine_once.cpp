// run_engine_once MEGABYTES [scan|convert] [extended]: generates a document of that size and
// converts it once (with the extended recognition when asked).
// Under callgrind it shows the instructions the engine spends per megabyte, which do not
// depend on caches or on the load of the machine (bench/engine_instructions.sh).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/corpus_generator.h"
#include "engine/toc_recognizer.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: run_engine_once MEGABYTES [scan|convert] [extended]\n");
        return 2;
    }
    const std::size_t megabytes = std::strtoul(argv[1], nullptr, 10);
    const bool scan = argc > 2 && std::strcmp(argv[2], "scan") == 0;
    toc::EngineOptions options;
    options.extended = argc > 3 && std::strcmp(argv[3], "extended") == 0;
    toc::Lines lines = toc::bench::GenerateBody({megabytes << 20, 7, true});
    toc::CUpperCaseWordsDict upperWords;
    toc::DocumentKindDictionary kinds;
    kinds.kinds = toc::bench::CorpusDocumentKinds();
    toc::TocRecognizer recognizer(upperWords, kinds,
                                  scan ? toc::EngineVariant::Scan : toc::EngineVariant::Convert,
                                  nullptr, options);
    recognizer.Run(lines);
    std::printf("%zu items, %zu lines\n", recognizer.items.size(), lines.size());
    return 0;
}
