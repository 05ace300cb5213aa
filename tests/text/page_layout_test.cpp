// Lines on printed pages: long lines wrap at the page width, pages fill row by row.
#include "text/page_layout.h"

#include <gtest/gtest.h>

namespace toc {
namespace {

// Each case lays out a single line on its own; rows holds the page's expected rows as {line index,
// start column, width in columns}, with columns counted after tab expansion.
struct WrapCase {
    const char* what;
    std::string line;
    std::vector<PrintRow> rows;
};

TEST(PageLayout, LongLinesWrapAtThePageWidth) {
    const WrapCase cases[] = {
        {"a line that fits", "one two", {{0, 0, 7}}},
        {"an empty line is a row", "", {{0, 0, 0}}},
        {"exactly the width", "0123456789", {{0, 0, 10}}},
        {"after the last word that fits; the spaces at the break are not printed",
         "one two   three four",
         {{0, 0, 7}, {0, 10, 10}}},
        {"a word wider than the page breaks at the edge",
         "abcdefghijklmnopqrstuvwxy",
         {{0, 0, 10}, {0, 10, 10}, {0, 20, 5}}},
        {"indentation in front of a long word is no place to break",
         "    abcdefghijkl",
         {{0, 0, 10}, {0, 10, 6}}},
        {"spaces after the last word end with it", "one two       ", {{0, 0, 7}}},
        {"tabs count to their tab stop", "ab\tcd", {{0, 0, 10}}},
        {"a tab reaching past the edge wraps", "abcdefghi\tx", {{0, 0, 9}, {0, 16, 1}}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings are {page width, rows per page, tab size}: 10 columns wide, with tab stops
        // every 8 columns, so in ab<tab>cd the tab runs from column 2 to 8 and the line ends at
        // 10.
        const std::vector<PrintPage> pages = LayOutPages(Lines{c.line}, {10, 60, 8});
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0], c.rows);
    }
}

TEST(PageLayout, RowsFillPagesAndAWrappedLineGoesOnOverThePageBreak) {
    Lines lines(9, "short");
    lines.push_back("first second third");  // three rows of 6 cells: the 10th, 11th and 12th
    lines.push_back("end");
    const std::vector<PrintPage> pages = LayOutPages(PackedLines(lines), {6, 10, 8});
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), 10u);
    EXPECT_EQ(pages[0].back(), (PrintRow{9, 0, 5}));
    // "second" starts at column 6, after the space that follows "first", and "third" starts at
    // column 13.
    EXPECT_EQ(pages[1], (PrintPage{{9, 6, 6}, {9, 13, 5}, {10, 0, 3}}));

    EXPECT_EQ(LayOutPages(Lines{}, {}).size(), 1u);  // one empty page, as for an empty text
    // With tab size 4, each tab pads to the next multiple of 4: after "a" it pads to column 4, and
    // after "b" to column 8.
    EXPECT_EQ(ExpandTabs("a\tb\t", 4), "a   b   ");
}

}  // namespace
}  // namespace toc
