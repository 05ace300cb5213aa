// The caret and the selection stay on their text when a command or Replace All rewrites lines.
#include <gtest/gtest.h>

#include "text/line_buffer.h"

namespace toc {
namespace {

struct FollowCase {
    const char* what;
    LineReplacements change;
    TextRange selected;  // anchor .. caret before the change
    TextRange expected;  // anchor .. caret after it
};

TEST(FollowChange, CaretAndSelectionStayOnTheirText) {
    const Lines start{"zero", "one", "two", "three", "four", "five"};
    const FollowCase cases[] = {
        {"lines deleted above", {{1, 2, {}}}, {{4, 1}, {4, 3}}, {{2, 1}, {2, 3}}},
        {"lines inserted above", {{0, 0, {"a", "b"}}}, {{3, 2}, {3, 2}}, {{5, 2}, {5, 2}}},
        {"a change below", {{5, 1, {}}}, {{1, 0}, {2, 1}}, {{1, 0}, {2, 1}}},
        {"the caret's block deleted: it stands where the block was, unselected",
         {{2, 2, {}}},
         {{2, 1}, {3, 2}},
         {{2, 0}, {2, 0}}},
        {"the caret after an unchanged end of its rewritten line",
         {{2, 1, {"tXXXwo"}}},
         {{2, 2}, {2, 3}},
         {{2, 5}, {2, 6}}},
        {"one end in the rewritten part: the selection is cleared",
         {{0, 1, {"zX"}}},
         {{0, 2}, {4, 1}},
         {{4, 1}, {4, 1}}},
        {"the caret in the rewritten part: at its start",
         {{3, 1, {"thQQee", "x"}}},
         {{3, 3}, {3, 3}},
         {{3, 2}, {3, 2}}},
        {"several replacements before the caret add up",
         {{0, 1, {"0", "0"}}, {2, 1, {}}, {3, 0, {"new"}}},
         {{4, 2}, {4, 2}},
         {{5, 2}, {5, 2}}},
    };
    for (const FollowCase& c : cases) {
        SCOPED_TRACE(c.what);
        LineBuffer b;
        b.SetLines(start);
        b.Select(c.selected);
        b.Apply(c.change);
        EXPECT_EQ(b.Anchor(), c.expected.start);
        EXPECT_EQ(b.Caret(), c.expected.end);
    }
}

TEST(FollowChange, DeleteAfterReplaceAllTakesOnlyWhatWasSelected) {
    LineBuffer b;
    b.SetLines({"первая строка текста", "вторая строка те"});
    b.Select(*b.Find("строка", true, true));
    b.Select(*b.Find("строка", true, true));  // "Найти далее" twice: the second line
    ASSERT_EQ(b.ReplaceAll("строка", "СТР", true), 2);
    // The selection is on the replacement of the text it held, not on the same columns.
    EXPECT_EQ(b.SelectedText(), "СТР");
    b.ReplaceSelection("");
    EXPECT_EQ(b.ShownLines(), (Lines{"первая СТР текста", "вторая  те"}));
}

}  // namespace
}  // namespace toc
