// Load bytes as a document, save them, load the saved bytes again. The saved bytes are what
// the loader promises: the text up to the first 0x1A, one line for every line end (CR LF or
// a lone LF) and one for a last line without it, each line as long as it stood (the code
// pages and the box codes map byte for byte), CR LF between lines and none after the last.
// Saved again they stay the same, but for the empty last line that a final CR LF cannot
// carry.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "store/document_lines.h"

namespace {

using toc::fuzz::FixedDate;

// The lengths of the lines a text-mode reader cuts from the bytes.
std::vector<std::size_t> LineLengths(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\x1A'));
    std::vector<std::size_t> lengths;
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        std::string_view line = bytes.substr(0, lf);
        if (lf != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        lengths.push_back(line.size());
        bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
    }
    return lengths;
}

std::string SavedBytes(const std::string& path, toc::DocumentLines& document) {
    TOC_FUZZ_CHECK(document.Load(path));
    const std::string bytes = document.FileBytes();
    std::string pieces;
    document.PutFileBytes([&](std::string_view piece) { return pieces.append(piece), true; }, 7);
    TOC_FUZZ_CHECK(pieces == bytes);
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    toc::NullReporter reporter;
    toc::DocumentLines document(reporter, FixedDate());
    const std::string first = SavedBytes(toc::fuzz::WriteInput("d.rla", input), document);

    const std::vector<std::size_t> expected = LineLengths(input);
    TOC_FUZZ_CHECK(document.header.size() + document.body.size() == expected.size());
    std::size_t at = 0;
    for (const toc::Lines* part : {&document.header, &document.body})
        for (const std::string& line : *part) TOC_FUZZ_CHECK(line.size() == expected[at++]);
    std::string_view rest = first;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        TOC_FUZZ_CHECK(rest.size() >= expected[i]);
        rest.remove_prefix(expected[i]);
        // Header lines always end; the last body line never does.
        if (i + 1 == expected.size() && !document.body.empty())
            break;
        TOC_FUZZ_CHECK(rest.starts_with("\r\n"));
        rest.remove_prefix(2);
    }
    TOC_FUZZ_CHECK(rest.empty());

    const std::string second = SavedBytes(toc::fuzz::WriteInput("d.rla", first), document);
    const bool lostEmptyLastLine = !expected.empty() && expected.back() == 0 &&
                                   first.ends_with("\r\n") &&
                                   second == first.substr(0, first.size() - 2);
    TOC_FUZZ_CHECK(second == first || lostEmptyLastLine);
    return 0;
}
