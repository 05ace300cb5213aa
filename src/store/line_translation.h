#pragma once
// One byte table per direction and part of a document: a body line is box-mapped before the
// code-page conversion when it is read and after it when it is written; a header line only
// changes code page.
#include <array>

namespace toc {

using ByteTable = std::array<char, 256>;

enum class LinePart { Header, Body };

// Code page 866 file bytes to code page 1251 memory.
const ByteTable& FileToMemory(LinePart part);
// Code page 1251 memory to code page 866 file bytes.
const ByteTable& MemoryToFile(LinePart part);

inline void TranslateBytes(char* begin, char* end, const ByteTable& table) {
    for (char* p = begin; p != end; ++p) *p = table[static_cast<unsigned char>(*p)];
}

}  // namespace toc
