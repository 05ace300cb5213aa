/*
 * Checks conversion between code pages 866 and 1251, and the _cp literal suffix that yields 1251
 * bytes. It also checks UTF-8 conversion, in which box codes show as box-drawing characters, and
 * the round trip through the box character map.
 */
#include <gtest/gtest.h>

#include <set>

#include "store/box_char_map.h"
#include "store/code_page.h"
#include "store/cp1251_literal.h"

namespace toc {
namespace {

// Each byte must map to a distinct byte, and bytes below 0x80 must stay unchanged. Converting back
// must restore the input, and 256 distinct outputs prove the mapping is a bijection.
TEST(CodePage, ConversionIsABijectionThatKeepsControlBytes) {
    std::set<unsigned char> seen;
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const char converted = Cp866To1251(c);
        if (b < 0x80) {
            EXPECT_EQ(converted, c) << b;
        }
        EXPECT_EQ(Cp1251To866(converted), c) << b;
        seen.insert(static_cast<unsigned char>(converted));
    }
    EXPECT_EQ(seen.size(), 256u);
}

TEST(CodePage, CyrillicLettersMapBetweenCodePages) {
    struct Case {
        unsigned char cp866, cp1251;
    } cases[] = {{0x80, 0xC0}, {0x9F, 0xDF}, {0xA0, 0xE0}, {0xAF, 0xEF}, {0xE0, 0xF0},
                 {0xEF, 0xFF}, {0xF0, 0xA8}, {0xF1, 0xB8}, {0xFC, 0xB9}, {0xFF, 0xA0}};
    // Each pair gives a cp866 byte and the cp1251 byte it must become, taken at the ends of the
    // letter ranges.
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<unsigned char>(Cp866To1251(static_cast<char>(c.cp866))), c.cp1251);
}

TEST(CodePage, LiteralSuffixGivesCp1251Bytes) {
    EXPECT_EQ("ОГЛ"_cp, "\xCE\xC3\xCB");
    EXPECT_EQ("Ёё №"_cp, "\xA8\xB8 \xB9");
    EXPECT_EQ("abc"_cp, "abc");
}

TEST(CodePage, Utf8RoundTripShowsBoxCodesAsBoxCharacters) {
    EXPECT_EQ(Cp1251ToUtf8(std::string("Глава"_cp) + "\x1B\x16\x1A"), "Глава┌─┐");
    EXPECT_EQ(Utf8ToCp1251("Глава┌─┐"), std::string("Глава"_cp) + "\x1B\x16\x1A");
}

TEST(BoxCharMap, MapsElevenCharactersBothWays) {
    std::string line;
    // Builds a line from each entry's cp866 character in table order, so position i must become
    // entry i's code.
    for (const BoxChar& b : kBoxCharMap) line += static_cast<char>(b.cp866);
    std::string original = line;
    MapBoxCharsToCodes(line);
    for (std::size_t i = 0; i < line.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char>(line[i]), kBoxCharMap[i].code);
    MapCodesToBoxChars(line);
    EXPECT_EQ(line, original);
}

}  // namespace
}  // namespace toc
