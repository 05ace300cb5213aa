#pragma once
// Large synthetic documents for the benchmarks: the shapes the engine meets in real archives
// (title blocks, sections, chapters, articles, numbered centred headings, appendices with
// forms, tables, old-form TOC blocks, long lines) in whatever size is asked for. Seeded and
// deterministic.
#include <cstddef>
#include <cstdint>
#include <string>

#include "store/lines.h"

namespace toc::bench {

struct CorpusOptions {
    std::size_t bodyBytes = 1 << 20;  // at least this many bytes of body text (CR LF counted)
    std::uint32_t seed = 1;
    bool oldFormBlocks = true;  // about half the headings get an old-form TOC block
};

// Body lines in code page 1251, box characters as their in-memory codes.
Lines GenerateBody(const CorpusOptions& options);

// A header with the database number and the two date fields, ending with the "$18" line.
Lines GenerateHeader(std::uint32_t documentNumber);

// The document-kind titles the generated documents use.
Lines CorpusDocumentKinds();

// Bytes the lines take in a file: each line and its CR LF.
std::size_t FileSize(const Lines& lines);

// A whole source file in code page 866, as the converter itself writes one.
std::string GenerateDocumentFile(const CorpusOptions& options, std::uint32_t documentNumber);

}  // namespace toc::bench
