#include "store/text_fingerprint.h"

#include <bit>
#include <cstring>

namespace toc {

TextFingerprint::TextFingerprint(const Lines& lines) {
    for (const std::string& line : lines) Add(line);
}

namespace {

// Two step shapes, so that lanes differ in more than their start: xor-multiply-xorshift and
// xor-rotate-multiply-add.
std::uint64_t StepA(std::uint64_t lane, std::uint64_t word) {
    lane = (lane ^ word) * 0x9E3779B97F4A7C15;
    return lane ^ (lane >> 32);
}

std::uint64_t StepB(std::uint64_t lane, std::uint64_t word) {
    return std::rotl(lane ^ word, 23) * 0xC2B2AE3D27D4EB4F + 0x165667B19E3779F9;
}

std::uint64_t Word(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
}

std::uint32_t Word32(const char* p) {
    std::uint32_t word;
    std::memcpy(&word, p, 4);
    return word;
}

// A piece of 1 to 7 bytes as one word, read without a call: from 4 bytes on, its first four
// and its last four (overlapping); below, its first, middle and last byte. Either determines
// the piece, given its length, which the lane takes in as well.
std::uint64_t ShortWord(const char* p, std::size_t bytes) {
    if (bytes >= 4)
        return Word32(p) | std::uint64_t{Word32(p + bytes - 4)} << 32;
    const auto byte = [&](std::size_t i) {
        return std::uint64_t{static_cast<unsigned char>(p[i])};
    };
    return byte(0) | byte(bytes / 2) << 8 | byte(bytes - 1) << 16 | std::uint64_t{bytes} << 24;
}

}  // namespace

void TextFingerprint::Add(std::string_view line) {
    std::uint64_t a = a_, b = b_, c = c_, d = d_;
    const char* p = line.data();
    std::size_t left = line.size();
    for (; left >= 32; p += 32, left -= 32) {
        a = StepA(a, Word(p));
        b = StepB(b, Word(p + 8));
        c = StepA(c, Word(p + 16));
        d = StepB(d, Word(p + 24));
    }
    // The rest, at most four pieces, one to a lane; then the length, which tells where the
    // line ended.
    const auto piece = [&] {
        const std::size_t bytes = left < 8 ? left : 8;
        const std::uint64_t word = bytes == 8 ? Word(p) : ShortWord(p, bytes);
        p += bytes;
        left -= bytes;
        return word;
    };
    if (left > 0)
        a = StepA(a, piece());
    if (left > 0)
        b = StepB(b, piece());
    if (left > 0)
        c = StepA(c, piece());
    if (left > 0)
        d = StepB(d, piece());
    d = StepB(d, line.size());
    a_ = a;
    b_ = b;
    c_ = c;
    d_ = d;
    ++lines_;
}

}  // namespace toc
