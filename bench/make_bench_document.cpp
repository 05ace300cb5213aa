// make_bench_document FILE KIND MEGABYTES: one large document for the memory figures of
// bench/convert_bench.sh. KIND "laws": the generated text of the other benchmarks;
// "empty": nothing but empty lines; "blocks": nothing but short old-form TOC blocks, each
// of which the scan reports with its context.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/corpus_generator.h"
#include "store/box_char_map.h"
#include "store/code_page.h"
#include "store/marker_line.h"

namespace {

void AppendFileLine(std::string& out, std::string line, bool body) {
    toc::ConvertCp1251To866(line);
    if (body)
        toc::MapCodesToBoxChars(line);
    out += line;
    out += "\r\n";
}

std::string Document(const std::string& kind, std::size_t bytes) {
    if (kind == "laws")
        return toc::bench::GenerateDocumentFile({bytes, 7, true}, 4711);
    std::string out;
    out.reserve(bytes + 256);
    for (const std::string& line : toc::bench::GenerateHeader(4711))
        AppendFileLine(out, line, false);
    if (kind == "empty") {
        while (out.size() < bytes) out += "\r\n";
        return out;
    }
    const std::string heading = toc::Utf8ToCp1251("Статья ");
    for (int n = 1; out.size() < bytes; ++n) {
        AppendFileLine(out, toc::MarkerLine(toc::Marker::TocOpen), true);
        AppendFileLine(out, heading + std::to_string(n) + ".", true);
        AppendFileLine(out, toc::MarkerLine(toc::Marker::TocClose), true);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string kind = argc == 4 ? argv[2] : "";
    if (kind != "laws" && kind != "empty" && kind != "blocks") {
        std::fprintf(stderr, "usage: make_bench_document FILE laws|empty|blocks MEGABYTES\n");
        return 2;
    }
    const std::size_t bytes = std::strtoul(argv[3], nullptr, 10) << 20;
    const std::string file = Document(kind, bytes);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    if (!out) {
        std::fprintf(stderr, "make_bench_document: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
