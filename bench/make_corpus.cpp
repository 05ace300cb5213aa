// make_corpus DIR COUNT [BYTES] [SEED] [MODE]: writes COUNT generated documents
// (doc00001.rla, ...) of about BYTES bytes of body text each into DIR, for the benchmarks of
// whole archives. MODE "mixed" (the default): every third document has no old-form TOC
// blocks, the others have some; "old": every document has them; "none": none has.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/corpus_generator.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 6) {
        std::fprintf(stderr,
                     "usage: make_corpus DIR COUNT [BYTES (default 65536)] [SEED] "
                     "[mixed|old|none]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const long count = std::strtol(argv[2], nullptr, 10);
    const long bytes = argc > 3 ? std::strtol(argv[3], nullptr, 10) : 65536;
    const unsigned long seed = argc > 4 ? std::strtoul(argv[4], nullptr, 10) : 1;
    const std::string mode = argc > 5 ? argv[5] : "mixed";
    if (mode != "mixed" && mode != "old" && mode != "none") {
        std::fprintf(stderr, "make_corpus: MODE is mixed, old or none\n");
        return 2;
    }
    if (count < 0 || bytes < 0) {
        std::fprintf(stderr, "make_corpus: COUNT and BYTES must not be negative\n");
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "make_corpus: %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    for (long i = 1; i <= count; ++i) {
        toc::bench::CorpusOptions options;
        options.bodyBytes = static_cast<std::size_t>(bytes);
        options.seed = static_cast<std::uint32_t>(seed * 1000003u + static_cast<unsigned long>(i));
        options.oldFormBlocks = mode == "old" || (mode == "mixed" && i % 3 != 0);
        char name[32];
        std::snprintf(name, sizeof name, "doc%05ld.rla", i);
        const std::string file =
            toc::bench::GenerateDocumentFile(options, static_cast<std::uint32_t>(100000 + i));
        std::ofstream out(folder / name, std::ios::binary);
        out.write(file.data(), static_cast<std::streamsize>(file.size()));
        if (!out) {
            std::fprintf(stderr, "make_corpus: cannot write %s\n", (folder / name).c_str());
            return 1;
        }
    }
    return 0;
}
