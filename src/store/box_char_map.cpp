/*
 * Converts body lines between the code page 866 box-drawing bytes and their in-memory control
 * codes, using two 256-byte tables built at compile time from kBoxCharMap, and gives the Unicode
 * character for a code.
 */
#include "store/box_char_map.h"

#include <array>

namespace toc {
namespace {

struct BoxTables {
    std::array<unsigned char, 256> toCode{};
    std::array<unsigned char, 256> toFile{};
    constexpr BoxTables() {
        // Starts as identity so that every byte outside the map passes through unchanged.
        for (int i = 0; i < 256; ++i) toCode[i] = toFile[i] = static_cast<unsigned char>(i);
        for (const BoxChar& b : kBoxCharMap) {
            toCode[b.cp866] = b.code;
            toFile[b.code] = b.cp866;
        }
    }
};
constexpr BoxTables kTables;

void MapBytes(std::string& line, const std::array<unsigned char, 256>& table) {
    // Works byte by byte in place, so the line's length never changes.
    for (char& c : line) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
}

}  // namespace

void MapBoxCharsToCodes(std::string& line) { MapBytes(line, kTables.toCode); }
void MapCodesToBoxChars(std::string& line) { MapBytes(line, kTables.toFile); }

char32_t BoxCodeToUnicode(unsigned char code) {
    // A linear search through the eleven entries; any other byte gives 0.
    for (const BoxChar& b : kBoxCharMap)
        if (b.code == code) return b.unicode;
    return 0;
}

}  // namespace toc
