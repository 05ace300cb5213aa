/*
 * Checks the binary archive format by writing values with ArchiveWriter and reading them back, or
 * by feeding ArchiveReader bytes built by hand. Integers and booleans take four little-endian
 * bytes each. Strings carry a length prefix whose width grows with the length, and a marked UTF-16
 * form is narrowed to code page 1251. Short or inconsistent input must throw ArchiveError.
 */
#include "store/archive.h"

#include <gtest/gtest.h>

#include <string>

#include "store/cp1251_literal.h"

namespace toc {
namespace {

// Builds a byte string from integer values so tests can spell out exact archive bytes; values
// above 127 wrap into char.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

TEST(Archive, IntegersAndBooleansAreLittleEndian) {
    ArchiveWriter w;
    w.WriteInt32(0x01020304);
    w.WriteInt32(-2);
    w.WriteBool(true);
    w.WriteBool(false);
    // A bool takes four bytes like an int, so true is 1,0,0,0. -2 in two's complement is FE FF FF
    // FF.
    EXPECT_EQ(w.bytes(), Bytes({4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0}));

    // Four extra bytes holding 0x100 are appended so the third ReadBool sees a non-zero value
    // other than 1.
    const std::string stored = w.bytes() + Bytes({0, 1, 0, 0});
    ArchiveReader r(stored);
    EXPECT_EQ(r.ReadInt32(), 0x01020304);
    EXPECT_EQ(r.ReadInt32(), -2);
    EXPECT_TRUE(r.ReadBool());
    EXPECT_FALSE(r.ReadBool());
    EXPECT_TRUE(r.ReadBool());  // any non-zero value
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(Archive, StringPrefixGrowsWithLength) {
    struct Case {
        std::size_t length;
        std::string prefix;
    } cases[] = {
        {0, Bytes({0})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {300, Bytes({0xFF, 0x2C, 0x01})},
        {65533, Bytes({0xFF, 0xFD, 0xFF})},
        {65534, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    // Lengths up to 254 fit in one byte. From 255 up to 65533, 0xFF is followed by a 16-bit
    // little-endian length: 300 is 0x012C, giving 2C 01. 65534 would then read FF FE FF, which is
    // the UTF-16 marker, so from 65534 on three 0xFF bytes precede a 32-bit length: 70000 is
    // 0x00011170.
    for (const Case& c : cases) {
        const std::string text(c.length, '\xC0');
        ArchiveWriter w;
        w.WriteString(text);
        EXPECT_EQ(w.bytes(), c.prefix + text) << c.length;
        ArchiveReader r(w.bytes());
        EXPECT_EQ(r.ReadString(), text) << c.length;
        EXPECT_EQ(r.remaining(), 0u) << c.length;
    }
}

TEST(Archive, ReadsTheUtf16FormIntoCodePage1251) {
    // "Яx€" with a character outside the code page and a surrogate pair, each becoming '?'.
    const std::string bytes = Bytes({0xFF, 0xFE, 0xFF, 7, 0x2F, 0x04, 'x', 0, 0xAC, 0x20, 0x00,
                                     0x4E, 0x3D, 0xD8, 0x00, 0xDE, 0x01, 0x00});
    // The 0xFF 0xFE 0xFF marker introduces UTF-16 text whose one-byte length 7 counts UTF-16
    // units. The surrogate pair's two units yield a single '?', so seven units give six output
    // bytes.
    ArchiveReader r(bytes);
    EXPECT_EQ(r.ReadString(), std::string("Яx€"_cp) + "??\x01");
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(Archive, TruncatedOrBogusInputIsMalformed) {
    const std::string cases[] = {
        "",                    // no prefix at all
        Bytes({3, 'a', 'b'}),  // string shorter than its prefix says
        Bytes({0xFF, 0x01}),   // 16-bit length cut off
        Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}),  // huge 32-bit length
        Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0}),  // huge UTF-16
        Bytes({0xFF, 0xFE, 0xFF, 2, 'a', 0}),            // UTF-16 text cut off
        Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0}),  // marker repeated
    };
    // Each case must throw rather than return a partial string; the huge lengths check that the
    // reader refuses a length the remaining bytes cannot hold.
    for (const std::string& bytes : cases) {
        ArchiveReader r(bytes);
        EXPECT_THROW(r.ReadString(), ArchiveError) << testing::PrintToString(bytes);
    }
    // Three bytes cannot supply a four-byte integer.
    ArchiveReader shortInt(Bytes({1, 2, 3}));
    EXPECT_THROW(shortInt.ReadInt32(), ArchiveError);
}

// CappedCount returns the smaller of the claimed count and the remaining bytes divided by the
// element size: with 12 bytes and size 5 that is 12 / 5 = 2.
TEST(Archive, CappedCountIsBoundByTheRemainingBytes) {
    const std::string bytes(12, '\0');
    ArchiveReader r(bytes);
    EXPECT_EQ(r.CappedCount(3, 1), 3u);
    EXPECT_EQ(r.CappedCount(0xFFFFFFFF, 1), 12u);
    EXPECT_EQ(r.CappedCount(0xFFFFFFFF, 5), 2u);
}

}  // namespace
}  // namespace toc
