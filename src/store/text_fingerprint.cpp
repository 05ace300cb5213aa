#include "store/text_fingerprint.h"

#include <bit>
#include <cstring>

#include "store/remove_toc_blocks.h"

namespace toc {

TextFingerprint::TextFingerprint(const Lines& lines) {
    for (const std::string& line : lines) Add(line);
}

void TextFingerprint::Mix(std::uint64_t word) {
    // Two lanes of different shape: xor-multiply-xorshift and xor-rotate-multiply-add.
    a_ = (a_ ^ word) * 0x9E3779B97F4A7C15;
    a_ ^= a_ >> 32;
    b_ = std::rotl(b_ ^ word, 23) * 0xC2B2AE3D27D4EB4F + 0x165667B19E3779F9;
}

void TextFingerprint::Add(std::string_view line) {
    // The length first, so that lines split or joined elsewhere give other words.
    Mix(line.size());
    const char* p = line.data();
    std::size_t left = line.size();
    for (; left >= 8; p += 8, left -= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        Mix(word);
    }
    if (left > 0) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, left);
        Mix(word);
    }
    ++lines_;
}

TextFingerprint FingerprintOutsideTocBlocks(const Lines& lines) {
    TextFingerprint digest;
    TocBlockFilter filter;
    for (const std::string& line : lines)
        if (filter.Keeps(line))
            digest.Add(line);
    return digest;
}

}  // namespace toc
