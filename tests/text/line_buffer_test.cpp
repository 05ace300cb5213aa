#include "text/line_buffer.h"

#include <gtest/gtest.h>

#include "store/code_page.h"

namespace toc {
namespace {

LineBuffer BufferOf(Lines lines) {
    LineBuffer buffer;
    buffer.SetLines(std::move(lines));
    return buffer;
}

TEST(LineBuffer, TypingBreakingAndJoiningLinesUndoToTheSameTextAndCaret) {
    const Lines start{"abc", "def"};
    LineBuffer b = BufferOf(start);
    int changes = 0;
    b.changed = [&](const TextChange&) { ++changes; };
    b.SetCaret({0, 1});
    b.ReplaceSelection("X");
    EXPECT_EQ(b.ShownLines(), (Lines{"aXbc", "def"}));
    EXPECT_EQ(b.Caret(), (TextPosition{0, 2}));
    b.ReplaceSelection("\n");
    EXPECT_EQ(b.ShownLines(), (Lines{"aX", "bc", "def"}));
    EXPECT_EQ(b.Caret(), (TextPosition{1, 0}));
    // Backspace at a line start: the line joins the one above.
    b.Replace({b.Moved(b.Caret(), CaretMove::Left), b.Caret()}, "");
    EXPECT_EQ(b.ShownLines(), (Lines{"aXbc", "def"}));
    // A selection across lines replaced by text with a line break.
    b.Select({{0, 3}, {1, 1}});
    EXPECT_EQ(b.SelectedText(), "c\nd");
    b.ReplaceSelection("1\n2");
    EXPECT_EQ(b.ShownLines(), (Lines{"aXb1", "2ef"}));
    EXPECT_EQ(b.Caret(), (TextPosition{1, 1}));
    EXPECT_EQ(changes, 4);
    ASSERT_EQ(b.UndoSteps(), 4u);

    while (b.Undo()) {
    }
    EXPECT_EQ(b.ShownLines(), start);
    EXPECT_EQ(b.Caret(), (TextPosition{0, 1}));
    while (b.Redo()) {
    }
    EXPECT_EQ(b.ShownLines(), (Lines{"aXb1", "2ef"}));
    EXPECT_EQ(b.Caret(), (TextPosition{1, 1}));
    // A new change drops what could be redone.
    b.Undo();
    b.ReplaceSelection("Z");
    EXPECT_FALSE(b.CanRedo());
}

TEST(LineBuffer, ReplacementsAreOneStepWithTheSameResultAsTheListSweep) {
    Lines start;
    for (int i = 0; i < 20; ++i) start.push_back("line " + std::to_string(i));
    const std::vector<LineReplacements> cases = {
        // Rewritten in place (a level shift).
        {{1, 1, {"*"}}, {5, 2, {"**", "***"}}, {19, 1, {"last"}}},
        // Deleted blocks, an insertion in front of a line and one after the last line.
        {{0, 0, {"first"}}, {2, 4, {}}, {10, 1, {"a", "b", "c"}}, {20, 0, {"after"}}},
        // One replacement that grows and one that shrinks.
        {{3, 1, {"x", "y"}}},
        {{3, 5, {"z"}}},
    };
    for (const LineReplacements& rs : cases) {
        LineBuffer b = BufferOf(start);
        b.SetCaret({4, 2});
        b.Apply(rs);
        EXPECT_EQ(b.ShownLines(), ApplyReplacements(start, rs));
        EXPECT_EQ(b.UndoSteps(), 1u);
        ASSERT_TRUE(b.Undo());
        EXPECT_EQ(b.ShownLines(), start);
        EXPECT_EQ(b.Caret(), (TextPosition{4, 2}));
        ASSERT_TRUE(b.Redo());
        EXPECT_EQ(b.ShownLines(), ApplyReplacements(start, rs));
    }
}

TEST(LineBuffer, DeletingEveryLineOrPastTheEndKeepsOneLineAndUndoes) {
    const Lines start{"a", "b", "c"};
    LineBuffer b = BufferOf(start);
    b.SetCaret({2, 1});
    b.Apply({{0, 3, {}}});
    EXPECT_EQ(b.ShownLines(), (Lines{""}));
    EXPECT_EQ(b.Caret(), (TextPosition{0, 0}));
    b.Undo();
    EXPECT_EQ(b.ShownLines(), start);
    // Stale line numbers reach no further than the text.
    b.Apply({{2, 10, {"x"}}, {40, 1, {"y"}}});
    EXPECT_EQ(b.ShownLines(), (Lines{"a", "b", "x", "y"}));
    b.Undo();
    EXPECT_EQ(b.ShownLines(), start);
}

TEST(LineBuffer, TextSurvivesTheRepackingOfItsBytes) {
    // The lines' bytes are packed with room for some 64 KB of changes: these outgrow it
    // several times, by one long line and by many short ones.
    Lines start;
    for (int i = 0; i < 50; ++i) start.push_back("line " + std::to_string(i));
    LineBuffer b = BufferOf(start);
    Lines expected = start;
    const std::string longLine(200'000, 'x');
    b.Apply({{10, 1, {longLine}}, {20, 2, {"joined"}}});
    expected = ApplyReplacements(expected, {{10, 1, {longLine}}, {20, 2, {"joined"}}});
    // Compared whole, not printed: the long line would flood the log.
    EXPECT_TRUE(b.ShownLines() == expected);
    for (int i = 0; i < 60; ++i) {
        b.Apply({{30, 1, {std::string(5'000, static_cast<char>('a' + i % 26))}}});
        expected[30] = std::string(5'000, static_cast<char>('a' + i % 26));
    }
    EXPECT_TRUE(b.ShownLines() == expected);
    EXPECT_TRUE(b.Line(10) == longLine);
    while (b.Undo()) {
    }
    EXPECT_EQ(b.ShownLines(), start);
}

// Marker lines share their bytes: typing into one of them, or a line that only looks like
// one, changes that line alone, also after the bytes are packed anew.
TEST(LineBuffer, ChangingOneMarkerLineLeavesTheOthers) {
    const std::string open = "\x04\x04OGL" + std::string(61, '-');
    const std::string close = "\x04\x04KON" + std::string(61, '-');
    Lines start;
    for (int i = 0; i < 20; ++i) start.insert(start.end(), {open, "text", close});
    // Twenty kinds of marker-like lines: more than are kept once.
    for (int i = 0; i < 20; ++i)
        start.push_back("\x04\x04" + std::string(64, static_cast<char>('a' + i)));
    LineBuffer b = BufferOf(start);
    Lines expected = start;
    b.SetCaret({3, 2});
    b.ReplaceSelection("X");
    expected[3] = "\x04\x04XOGL" + std::string(61, '-');
    b.SetCaret({61, 5});
    b.ReplaceSelection("Y");
    expected[61] = std::string(2, '\x04') + "bbbY" + std::string(61, 'b');
    EXPECT_EQ(b.ShownLines(), expected);
    b.Apply({{10, 1, {std::string(200'000, 'x')}}});
    expected[10] = std::string(200'000, 'x');
    EXPECT_TRUE(b.ShownLines() == expected);
    while (b.Undo()) {
    }
    EXPECT_EQ(b.ShownLines(), start);
}

// The text with its lines joined by line feeds: what a change's offsets count in.
std::string Flat(const LineBuffer& b) {
    std::string text;
    for (int i = 0; i < b.LineCount(); ++i) (text += i ? "\n" : "") += b.Line(i);
    return text;
}

// Every change, told as characters, turns the text before it into the text after it: the
// removed characters are where the change says, and the text between its start and end is
// what came in.
TEST(LineBuffer, EveryChangeIsToldAsTheCharactersItReplaced) {
    struct Case {
        const char* what;
        Lines start;
        std::function<void(LineBuffer&)> change;
    };
    const Lines abc{"abc", "de", "f"};
    const auto replace = [](TextRange range, const char* text) {
        return [=](LineBuffer& b) { b.Replace(range, text); };
    };
    const auto apply = [](LineReplacements rs) { return [=](LineBuffer& b) { b.Apply(rs); }; };
    const Case cases[] = {
        {"typing", abc, replace({{0, 1}, {0, 1}}, "X")},
        {"a line break", abc, replace({{1, 1}, {1, 1}}, "\n")},
        {"deleting across lines", abc, replace({{0, 2}, {2, 0}}, "")},
        {"pasting over a selection", abc, replace({{0, 1}, {1, 1}}, "1\n2\n3")},
        {"lines rewritten", abc, apply({{0, 1, {"*"}}, {2, 1, {"g", "h"}}})},
        {"lines in front of the first", abc, apply({{0, 0, {"x", "y"}}})},
        {"lines after the last", abc, apply({{3, 0, {"x", "y"}}})},
        {"the first lines deleted", abc, apply({{0, 2, {}}})},
        {"the last lines deleted", abc, apply({{1, 2, {}}})},
        {"every line deleted", abc, apply({{0, 3, {}}})},
        {"a new text", abc,
         [](LineBuffer& b) {
             b.SetLines({"new", "text"});
         }},
    };
    for (const Case& c : cases) {
        LineBuffer b = BufferOf(c.start);
        std::vector<TextChange> told;
        std::vector<std::string> removed;
        b.changed = [&](const TextChange& change) {
            told.push_back(change);
            removed.emplace_back(change.removed);
        };
        // The change, its undo and its redo, each against the text before it.
        std::vector<std::string> texts{Flat(b)};
        c.change(b);
        texts.push_back(Flat(b));
        if (b.Undo()) {
            texts.push_back(Flat(b));
            b.Redo();
            texts.push_back(Flat(b));
        }
        ASSERT_EQ(told.size(), texts.size() - 1) << c.what;
        for (std::size_t i = 0; i < told.size(); ++i) {
            const TextChange& t = told[i];
            const auto from = static_cast<std::size_t>(b.OffsetOf(t.start));
            std::string rebuilt = texts[i];
            ASSERT_LE(from + t.removedSize, rebuilt.size()) << c.what << " step " << i;
            if (!removed[i].empty()) {
                EXPECT_EQ(rebuilt.substr(from, t.removedSize), removed[i]) << c.what << " " << i;
            }
            const std::size_t insertedSize =
                texts[i + 1].size() - (texts[i].size() - t.removedSize);
            rebuilt.replace(from, t.removedSize, texts[i + 1], from, insertedSize);
            EXPECT_EQ(rebuilt, texts[i + 1]) << c.what << " step " << i;
            // The end is where the inserted characters end (offsets in the text after).
            LineBuffer after = BufferOf(SplitAtEveryLineFeed(texts[i + 1]));
            EXPECT_EQ(after.OffsetOf(t.end) - after.OffsetOf(t.start),
                      static_cast<int>(insertedSize))
                << c.what << " step " << i;
        }
    }
}

// A typed character is kept for undo as itself, not as a copy of its line: keys on a line
// of 2 MB keep a few bytes.
TEST(LineBuffer, UndoOfTypingOnALongLineKeepsTheCharactersNotTheLine) {
    const std::string longLine(2'000'000, 'x');
    LineBuffer b = BufferOf({"first", longLine});
    b.SetCaret({1, 1'000'000});
    for (int i = 0; i < 30; ++i) b.ReplaceSelection("a");
    b.Replace({{1, 0}, {1, 1}}, "");  // a Delete keeps the character deleted
    EXPECT_LT(b.HistoryBytes(), 1000u);
    for (int i = 0; i < 20; ++i) b.Undo();
    EXPECT_LT(b.HistoryBytes(), 1000u);
    while (b.Undo()) {
    }
    EXPECT_TRUE(b.Line(1) == longLine);
    EXPECT_EQ(b.Caret(), (TextPosition{1, 1'000'000}));
    while (b.Redo()) {
    }
    EXPECT_EQ(b.Line(1).substr(999'999, 31), std::string(30, 'a') + 'x');
    // Line replacements keep the lines they replaced.
    b.Apply({{0, 1, {"changed"}}});
    EXPECT_GE(b.HistoryBytes(), 5u);
}

// A dragged selection moves (or is copied) as one step and stays selected at its new place.
TEST(LineBuffer, MovesAndCopiesTextAsOneStep) {
    const Lines start{"one two", "three", "four"};
    struct Case {
        TextRange range;
        TextPosition to;
        bool copy;
        Lines lines;
        std::string selected;
    };
    const Case cases[] = {
        {{{0, 4}, {0, 7}}, {0, 0}, false, {"twoone ", "three", "four"}, "two"},
        {{{0, 0}, {0, 4}}, {2, 4}, false, {"two", "three", "fourone "}, "one "},
        {{{0, 4}, {1, 2}}, {2, 0}, false, {"one ree", "two", "thfour"}, "two\nth"},
        {{{1, 0}, {1, 5}}, {0, 3}, true, {"onethree two", "three", "four"}, "three"},
        // Onto itself: nothing moves.
        {{{0, 0}, {1, 2}}, {0, 5}, false, start, "one two\nth"},
    };
    for (const Case& c : cases) {
        LineBuffer b = BufferOf(start);
        b.Select(c.range);
        b.MoveText(c.range, c.to, c.copy);
        EXPECT_EQ(b.ShownLines(), c.lines);
        EXPECT_EQ(b.SelectedText(), c.selected);
        if (c.lines != start) {
            EXPECT_EQ(b.UndoSteps(), 1u);
            b.Undo();
            EXPECT_EQ(b.ShownLines(), start);
        }
    }
}

TEST(LineBuffer, KeepsTheLastHundredSteps) {
    LineBuffer b = BufferOf({""});
    for (int i = 0; i < 105; ++i) b.ReplaceSelection("x");
    EXPECT_EQ(b.UndoSteps(), kUndoLimit);
    while (b.Undo()) {
    }
    EXPECT_EQ(b.ShownLines(), (Lines{"xxxxx"}));
}

TEST(LineBuffer, DocumentLinesAreTheSavesReading) {
    EXPECT_EQ(BufferOf({"a\r", "b", ""}).DocumentLines(), (Lines{"a", "b"}));
    EXPECT_EQ(BufferOf({"a", "", "b"}).DocumentLines(), (Lines{"a", "", "b"}));
    EXPECT_EQ(BufferOf({}).DocumentLines(), Lines{});
    EXPECT_EQ(BufferOf({}).LineCount(), 1);
}

TEST(LineBuffer, FindsForwardBackwardAndWithoutCase) {
    const std::string upper = Utf8ToCp1251("Статья");
    const std::string lower = Utf8ToCp1251("статья");
    LineBuffer b = BufferOf({upper + " 1", "x", "see " + lower + " 2"});
    EXPECT_EQ(b.Find(lower, true, true), (TextRange{{2, 4}, {2, 10}}));
    const auto first = b.Find(lower, true, false);
    EXPECT_EQ(first, (TextRange{{0, 0}, {0, 6}}));
    b.Select(*first);
    EXPECT_EQ(b.Find(lower, true, false), (TextRange{{2, 4}, {2, 10}}));
    EXPECT_EQ(b.Find(lower, false, false), std::nullopt);
    b.SetCaret({2, 8});
    EXPECT_EQ(b.Find(upper, false, false), (TextRange{{0, 0}, {0, 6}}));
    EXPECT_EQ(b.Find("", true, true), std::nullopt);
}

TEST(LineBuffer, ReplaceAllIsOneStep) {
    const Lines start{"aa b aA", "none", "A"};
    LineBuffer b = BufferOf(start);
    EXPECT_EQ(b.ReplaceAll("a", "xy", false), 5);
    EXPECT_EQ(b.ShownLines(), (Lines{"xyxy b xyxy", "none", "xy"}));
    EXPECT_EQ(b.UndoSteps(), 1u);
    b.Undo();
    EXPECT_EQ(b.ShownLines(), start);
    EXPECT_EQ(b.ReplaceAll("q", "z", true), 0);
    EXPECT_EQ(b.UndoSteps(), 0u);
}

TEST(LineBuffer, CaretMovesByCharacterWordAndLine) {
    const LineBuffer b = BufferOf({"one two, three", "", "x"});
    struct Case {
        TextPosition from;
        CaretMove move;
        TextPosition to;
    };
    const Case cases[] = {
        {{0, 0}, CaretMove::WordRight, {0, 4}},  {{0, 4}, CaretMove::WordRight, {0, 9}},
        {{0, 14}, CaretMove::WordRight, {1, 0}}, {{0, 9}, CaretMove::WordLeft, {0, 4}},
        {{0, 6}, CaretMove::WordLeft, {0, 4}},   {{2, 0}, CaretMove::Left, {1, 0}},
        {{1, 0}, CaretMove::Left, {0, 14}},      {{0, 14}, CaretMove::Right, {1, 0}},
        {{2, 1}, CaretMove::Right, {2, 1}},      {{0, 0}, CaretMove::Left, {0, 0}},
        {{0, 5}, CaretMove::LineEnd, {0, 14}},   {{1, 0}, CaretMove::TextEnd, {2, 1}},
        {{9, 99}, CaretMove::LineStart, {2, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(b.Moved(c.from, c.move), c.to)
            << c.from.line << ":" << c.from.column << " move " << static_cast<int>(c.move);
}

}  // namespace
}  // namespace toc
