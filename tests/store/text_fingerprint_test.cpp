#include "store/text_fingerprint.h"

#include <gtest/gtest.h>

namespace toc {
namespace {

TEST(TextFingerprint, EqualTextsMatchAndEveryKindOfChangeShows) {
    const std::string longLine = "Статья 12. Порядок предоставления сведений";
    std::string oneByteOff = longLine;
    oneByteOff[20] ^= 1;
    const Lines text = {"", "ab", longLine, "c"};
    EXPECT_EQ(TextFingerprint(text), TextFingerprint(Lines(text)));
    EXPECT_EQ(TextFingerprint(text).size(), 4u);

    const Lines changed[] = {
        {"", "ab", oneByteOff, "c"},     // a byte deep in a line
        {"", "a", "b" + longLine, "c"},  // a byte moved to the next line
        {"", "ab", longLine.substr(0, 9), longLine.substr(9), "c"},  // a line cut in two
        {"", "ab", longLine, "c", ""},                               // an empty line added
        {"ab", longLine, "c"},                                       // an empty line dropped
        {"", "ab", longLine, std::string("c\0", 2)},                 // a zero byte at the end
        {"", longLine, "ab", "c"},                                   // two lines swapped
        {},
    };
    for (const Lines& other : changed) EXPECT_NE(TextFingerprint(text), TextFingerprint(other));

    // One byte changed anywhere in a line of any length up to past two full 32-byte rounds:
    // the short pieces at the end of a line (1 to 7 bytes) count every byte too.
    for (std::size_t length = 1; length <= 72; ++length) {
        const std::string line =
            longLine.substr(0, std::min(length, longLine.size())) +
            std::string(length > longLine.size() ? length - longLine.size() : 0, 'x');
        for (std::size_t at = 0; at < length; ++at) {
            std::string other = line;
            other[at] ^= 0x40;
            EXPECT_NE(TextFingerprint(Lines{line}), TextFingerprint(Lines{other}))
                << length << " " << at;
        }
    }
    EXPECT_TRUE(TextFingerprint().empty());
    EXPECT_EQ(TextFingerprint(), TextFingerprint(Lines{}));
}

}  // namespace
}  // namespace toc
