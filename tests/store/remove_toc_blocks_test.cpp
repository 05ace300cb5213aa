/*
 * Checks RemoveTocBlocks, which deletes each block running from an open marker line through the
 * next close marker line. FingerprintOutsideTocBlocks must equal the fingerprint of the lines that
 * removal leaves.
 */
#include "store/remove_toc_blocks.h"

#include <gtest/gtest.h>

#include "store/cp1251_literal.h"
#include "store/marker_line.h"
#include "store/text_fingerprint.h"

namespace toc {
namespace {

const std::string kOpen = MarkerLine(Marker::TocOpen);
const std::string kClose = MarkerLine(Marker::TocClose);

TEST(RemoveTocBlocks, KeepsOnlyTheLinesOutsideBlocks) {
    // Looks like the open marker but lacks its 0x04 prefix, so it must not start a block.
    const std::string openWithoutPrefix = std::string("ОГЛ"_cp) + std::string(61, '-');
    struct Case {
        const char* name;
        Lines lines;
        Lines expected;
    } cases[] = {
        {"two blocks", {"a", kOpen, "x", kClose, "b", kOpen, "y", kClose, "c"}, {"a", "b", "c"}},
        {"block without close runs to the end", {"a", kOpen, "x", "y"}, {"a"}},
        {"lone close survives", {"a", kClose, "b"}, {"a", kClose, "b"}},
        {"blocks do not nest", {kOpen, kOpen, kClose, "a", kClose}, {"a", kClose}},
        {"adjacent blocks", {kOpen, kClose, kOpen, kClose}, {}},
        {"marker needs its 0x04 prefix", {openWithoutPrefix, "a"}, {openWithoutPrefix, "a"}},
        {"marker must be the whole line", {kOpen + " ", "a"}, {kOpen + " ", "a"}},
        {"empty", {}, {}},
    };
    // Blocks do not nest: inside a block a second open marker is ignored and the first close ends
    // the block, so a later close is an ordinary line. An open marker without a close removes
    // everything to the end.
    for (Case& c : cases) {
        Lines lines = c.lines;
        RemoveTocBlocks(lines);
        EXPECT_EQ(lines, c.expected) << c.name;
        EXPECT_EQ(FingerprintOutsideTocBlocks(c.lines), TextFingerprint(c.expected)) << c.name;
    }
}

TEST(RemoveTocBlocks, TheTextOutsideBlocksShowsEveryDifference) {
    // The fingerprint must tell apart a changed letter, a missing line, an extra empty line and
    // the block's contents kept as plain lines.
    const TextFingerprint outside = FingerprintOutsideTocBlocks({"a", kOpen, "x", kClose, "b"});
    EXPECT_EQ(outside, TextFingerprint({"a", "b"}));
    EXPECT_NE(outside, TextFingerprint({"a", "B"}));
    EXPECT_NE(outside, TextFingerprint({"a"}));
    EXPECT_NE(outside, TextFingerprint({"a", "b", ""}));
    EXPECT_NE(outside, TextFingerprint({"a", "x", "b"}));
}

}  // namespace
}  // namespace toc
