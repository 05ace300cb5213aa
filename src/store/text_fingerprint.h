#pragma once
// A 256-bit digest of a list of lines. The date rule asks only whether the text outside the
// TOC blocks is still the text as loaded, and the converter only whether the engine changed
// anything: a digest answers both without a second copy of a document of many megabytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "store/lines.h"
#include "store/remove_toc_blocks.h"

namespace toc {

class TextFingerprint {
public:
    TextFingerprint() = default;
    // The digest of the lines, for a reference made by hand (tests, callers without a file).
    TextFingerprint(const Lines& lines);  // NOLINT: a list of lines stands for its digest

    // Appends one line. Its 8-byte words go in turn to four 64-bit lanes, each moved by a
    // step that is a bijection of the lane and an injection of the word, so that a single
    // changed word always gives another digest; other changes meet the same digest only by
    // a chance far below 2^-64. Four lanes keep the multiplications of a line independent.
    void Add(std::string_view line);

    std::size_t size() const { return lines_; }
    bool empty() const { return lines_ == 0; }

    friend bool operator==(const TextFingerprint&, const TextFingerprint&) = default;
    friend bool operator==(const TextFingerprint& digest, const Lines& lines) {
        return digest == TextFingerprint(lines);
    }

private:
    std::uint64_t a_ = 0x243F6A8885A308D3, b_ = 0x13198A2E03707344;
    std::uint64_t c_ = 0xA4093822299F31D0, d_ = 0x082EFA98EC4E6C89;
    std::size_t lines_ = 0;
};

// The digest of the lines that lie outside every TOC block: of a Lines (also given as a
// braced list), or of any list with size() and an operator[] that gives a line.
template <typename LineList = Lines>
TextFingerprint FingerprintOutsideTocBlocks(const LineList& lines) {
    TextFingerprint digest;
    TocBlockFilter filter;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (filter.Keeps(lines[i]))
            digest.Add(lines[i]);
    return digest;
}

}  // namespace toc
