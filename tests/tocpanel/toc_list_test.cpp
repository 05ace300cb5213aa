/*
 * Checks how TOC blocks are read out of document lines. It covers the level count from leading
 * asterisks, how RebuildTocList handles markers, joins block lines and applies the level filter,
 * how PanelItemText strips layout padding, and the archive form of CContentFilter. Documents come
 * from MakeDocument, whose body line after each block fixes the line numbers checked below.
 */
#include <gtest/gtest.h>

#include "toc_fixture.h"

namespace toc {
namespace {

using testing::MakeDocument;
using testing::TextsOf;

TEST(CountLevelMarks, CountsLeadingAsterisksLessOne) {
    // A lone asterisk is level 0, counting stops at the first non-asterisk ("** *" gives 1), and
    // nine asterisks give 8.
    const std::pair<std::string_view, int> cases[] = {
        {"", 0}, {"Текст", 0}, {"*", 0}, {"***\nТекст", 2}, {"** *", 1}, {"*********", 8},
    };
    for (const auto& [text, level] : cases) EXPECT_EQ(CountLevelMarks(text), level) << text;
}

TEST(RebuildTocList, ListsClosedBlocksWithTheirLinesJoined) {
    const Lines lines = MakeDocument({{1, {"Глава 1", "  Общие"}}, {2, {"Статья 1"}}});
    const TocList list = RebuildTocList(lines, CContentFilter{});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].firstLine, 1);
    EXPECT_EQ(list[0].lastLine, 5);
    EXPECT_EQ(Cp1251ToUtf8(list[0].text), "*\nГлава 1\n  Общие");
    EXPECT_EQ(list[1].firstLine, 7);
    EXPECT_EQ(Cp1251ToUtf8(list[1].text), "**\nСтатья 1");
}

TEST(RebuildTocList, MarkerEdgeCases) {
    const std::string open = MarkerLine(Marker::TocOpen);
    const std::string close = MarkerLine(Marker::TocClose);
    struct Case {
        const char* name;
        Lines lines;
        std::vector<std::string> texts;
    };
    // An unclosed block is dropped when a new opening marker starts another; an empty line before
    // the asterisks is skipped but one after them is kept; trailing carriage returns are cut from
    // every line, marker lines included.
    const Case cases[] = {
        {"no markers", {"a", "b"}, {}},
        {"empty tag", {open, close}, {""}},
        {"never closed", {open, "*", "a"}, {}},
        {"second opening restarts", {open, "*", "a", open, "**", "b", close}, {"**\nb"}},
        {"leading empty line adds nothing", {open, "", "*", "", "a", close}, {"*\n\na"}},
        {"carriage returns dropped", {open + "\r", "*\r", "a\r\r", close + "\r"}, {"*\na"}},
        {"closing marker alone", {close, "a"}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(TextsOf(c.lines), c.texts) << c.name;
}

TEST(RebuildTocList, FilterHidesLevelsAndKeepsDeeperThanEight) {
    const Lines lines =
        MakeDocument({{1, {"A"}}, {3, {"B"}}, {2, {"C"}}, {3, {"D"}}, {9, {"E"}}, {0, {}}});
    CContentFilter filter;
    // Flag index is asterisks less one, so clearing index 2 hides the three-asterisk blocks B and
    // D.
    filter.shown[2] = 0;
    std::vector<std::string> texts;
    for (const TocListEntry& e : RebuildTocList(lines, filter))
        texts.push_back(Cp1251ToUtf8(e.text));
    // the empty tag counts as level 1; nine asterisks have no flag and always show
    EXPECT_EQ(texts, (std::vector<std::string>{"*\nA", "**\nC", "*********\nE", ""}));
    // With every flag off, only the nine-asterisk block is left; the empty tag goes too, because
    // it counts as level 1.
    filter.shown = {0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(RebuildTocList(lines, filter).size(), 1u);
}

TEST(PanelItemText, DropsTheLayoutsPaddingAndKeepsTheLines) {
    const std::pair<std::string, std::string> cases[] = {
        {"**\n   Статья 1.   Название   статьи  ", "**\nСтатья 1. Название статьи"},
        {"*\n\tГлава\t 2 \n          продолжение", "*\nГлава 2\nпродолжение"},
        {"", ""},
        {"*\n", "*\n"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Cp1251ToUtf8(PanelItemText(Utf8ToCp1251(text))), shown) << text;
}

TEST(CContentFilter, ArchiveFormIsEightIntegersInOrder) {
    CContentFilter filter;
    filter.shown = {1, 0, 1, 0, 0, 0, 0, 7};
    ArchiveWriter writer;
    filter.Serialize(writer);
    // Eight four-byte integers make 32 bytes; the eighth starts at byte 28, and finding 7 there
    // shows the low byte is written first.
    ASSERT_EQ(writer.bytes().size(), 32u);
    EXPECT_EQ(writer.bytes()[28], 7);
    CContentFilter read;
    ArchiveReader reader(writer.bytes());
    read.Deserialize(reader);
    EXPECT_EQ(read, filter);
    EXPECT_TRUE(CContentFilter{}.Shows(7));

    CContentFilter untouched;
    // Twenty bytes hold only five integers: Deserialize throws, and the filter must still equal a
    // default one, with no values partly read in.
    ArchiveReader shortReader(std::string_view(writer.bytes()).substr(0, 20));
    EXPECT_THROW(untouched.Deserialize(shortReader), ArchiveError);
    EXPECT_EQ(untouched, CContentFilter{});
}

}  // namespace
}  // namespace toc
