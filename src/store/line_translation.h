#pragma once
// One byte table per direction and part of a document: a body line is box-mapped before the
// code-page conversion when it is read and after it when it is written; a header line only
// changes code page.
#include <array>
#include <cstddef>

namespace toc {

enum class LinePart { Header, Body };

// A stretch of byte values that a table moves by one constant: b -> b + add (modulo 256).
struct ByteRun {
    unsigned char first = 1, last = 0;  // empty unless first <= last
    unsigned char add = 0;
};

// The table, and its longest runs of one constant move: text made of their bytes (Latin,
// most Cyrillic letters, digits, punctuation) is translated sixteen bytes at a time.
struct ByteTable {
    std::array<char, 256> bytes{};
    std::array<ByteRun, 4> runs{};  // disjoint; filled by FindRuns

    char operator[](unsigned char b) const { return bytes[b]; }
    // Sets runs to the longest stretches where the table moves every byte by one constant.
    void FindRuns();
};

// Code page 866 file bytes to code page 1251 memory.
const ByteTable& FileToMemory(LinePart part);
// Code page 1251 memory to code page 866 file bytes.
const ByteTable& MemoryToFile(LinePart part);

// Writes the translation of [begin, end) at out, which may be begin itself.
void TranslateBytes(const char* begin, const char* end, char* out, const ByteTable& table);

inline void TranslateBytes(char* begin, char* end, const ByteTable& table) {
    TranslateBytes(begin, end, begin, table);
}

}  // namespace toc
