/*
 * Checks the text helpers on CP1251 strings made with the _cp literal: Latin and Cyrillic case
 * mapping, trimming, blank-line detection, word splitting with positions, and splitting and
 * joining lines at line feeds.
 */
#include <gtest/gtest.h>

#include "engine/text.h"
#include "store/cp1251_literal.h"

namespace toc {
namespace {

TEST(Text, CaseMappingCoversLatinCyrillicAndYo) {
    EXPECT_EQ(UpperCase("abc абв ёЁ яz"_cp), "ABC АБВ ЁЁ ЯZ"_cp);
    EXPECT_EQ(LowerCase("ABC АБВ Ё Я 1."_cp), "abc абв ё я 1."_cp);
    // Characters other than Latin and Cyrillic letters come back from UpperCase unchanged.
    EXPECT_EQ(UpperCase("§ № «»"_cp), "§ № «»"_cp);
}

TEST(Text, TrimRemovesTheSixWhiteSpaceCharacters) {
    EXPECT_EQ(Trim(" \t\n\v\f\rtext \r\n"), "text");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    EXPECT_EQ(TrimRight("  a \t"), "  a");
    EXPECT_EQ(Trim("   "), "");
    // TrimSpaces strips only the space character, so the tab at each end stays.
    EXPECT_EQ(TrimSpaces("\t a \t"), "\t a \t");
}

TEST(Text, BlankLineIsEmptyOrSpacesOnly) {
    EXPECT_TRUE(IsBlankLine(""));
    EXPECT_TRUE(IsBlankLine("   "));
    // A tab makes the line not blank: only spaces count here, unlike the six characters Trim
    // removes.
    EXPECT_FALSE(IsBlankLine(" \t "));
    EXPECT_FALSE(IsBlankLine(" a"));
}

TEST(Text, WordsSkipLeadingSpacesAndKeepOneTrailingEmptyWord) {
    using W = std::vector<std::string_view>;
    EXPECT_EQ(Words(""), W{""});
    EXPECT_EQ(Words("one"), W{"one"});
    EXPECT_EQ(Words("  a  b"), (W{"a", "b"}));
    // Trailing spaces yield one empty word at the end, however many there are, and a line of
    // spaces alone yields just that empty word.
    EXPECT_EQ(Words("a b   "), (W{"a", "b", ""}));
    EXPECT_EQ(Words("   "), W{""});
}

TEST(Text, WordPositionsEndAtTheFollowingSpace) {
    const auto words = WordsWithPositions(" ab  c ");
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0].start, 1u);
    EXPECT_EQ(words[0].end, 3u);
    EXPECT_EQ(words[1].start, 5u);
    EXPECT_EQ(words[1].end, 6u);
    // The trailing empty word starts and ends at the string's length, 7, one past the last space.
    EXPECT_EQ(words[2].start, 7u);
    EXPECT_EQ(words[2].end, 7u);
}

TEST(Text, SplitAndJoinAtLineFeeds) {
    using L = Lines;
    EXPECT_EQ(SplitAtLineFeeds(""), L{});
    EXPECT_EQ(SplitAtLineFeeds("a\n"), L{"a"});
    EXPECT_EQ(SplitAtLineFeeds("a\n\nb"), (L{"a", "", "b"}));
    // A final line feed ends a line without opening a new one, so "\n" gives one empty line and
    // "a\n" gives only "a".
    EXPECT_EQ(SplitAtLineFeeds("\n"), L{""});
    EXPECT_EQ(JoinWithLineFeeds({"a", "", "b"}), "a\n\nb");
    EXPECT_EQ(CollapseSpaces("a   b  c"), "a b c");
}

}  // namespace
}  // namespace toc
