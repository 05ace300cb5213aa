#include "store/line_translation.h"

#include <random>
#include <string>

#include <gtest/gtest.h>

namespace toc {
namespace {

std::string ByteByByte(const std::string& in, const ByteTable& table) {
    std::string out = in;
    for (char& c : out) c = table[static_cast<unsigned char>(c)];
    return out;
}

// Sixteen bytes at a time must give what the table gives byte by byte: every byte value at
// every place of a block, and random text of every length around the block size, mostly of
// the bytes the runs cover, as documents are.
TEST(LineTranslation, BlocksTranslateAsTheTableDoesByteByByte) {
    const ByteTable* tables[] = {&FileToMemory(LinePart::Header), &FileToMemory(LinePart::Body),
                                 &MemoryToFile(LinePart::Header), &MemoryToFile(LinePart::Body)};
    std::mt19937 random(7);
    for (const ByteTable* table : tables) {
        // A save translates whole stretches of lines with their line ends.
        EXPECT_EQ((*table)['\r'], '\r');
        EXPECT_EQ((*table)['\n'], '\n');
        for (int value = 0; value < 256; ++value)
            for (std::size_t at = 0; at < 16; ++at) {
                std::string text(16, 'a');
                text[at] = static_cast<char>(value);
                std::string out(text.size(), '\0');
                TranslateBytes(text.data(), text.data() + text.size(), out.data(), *table);
                ASSERT_EQ(out, ByteByByte(text, *table)) << value << " at " << at;
            }
        for (std::size_t length = 0; length < 70; ++length) {
            std::string text(length, '\0');
            for (char& c : text)
                c = static_cast<char>(random() % 8 == 0 ? random() % 256 : 0x80 + random() % 48);
            std::string inPlace = text;
            TranslateBytes(inPlace.data(), inPlace.data() + inPlace.size(), *table);
            EXPECT_EQ(inPlace, ByteByByte(text, *table)) << length;
        }
    }
}

}  // namespace
}  // namespace toc
