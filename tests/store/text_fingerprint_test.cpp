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
    EXPECT_TRUE(TextFingerprint().empty());
    EXPECT_EQ(TextFingerprint(), TextFingerprint(Lines{}));
}

}  // namespace
}  // namespace toc
