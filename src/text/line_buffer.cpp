/*
 * Holds the edited text as PackedLines together with a caret, an anchor and two bounded deques of
 * undo and redo steps. Every edit goes through Replace, which rewrites a character range, or
 * Apply, which swaps whole lines. Each edit records one Step and then reports a TextChange through
 * the changed callback, when one is set. Undo and Redo both go through TakeStep: applying a step's
 * stored content yields its inverse, which moves to the other deque. Positions from callers are
 * clamped to the text, which always keeps at least one line.
 */
#include "text/line_buffer.h"

#include <algorithm>

#include "engine/text.h"
#include "text/follow_change.h"

namespace toc {
namespace {

// Word characters for WordLeft and WordRight: letters as IsLetter1251 judges them, digits and the
// underscore.
bool IsWordChar(char c) {
    return IsLetter1251(c) || IsDigit(c) || c == '_';
}

// Predicate for the case-blind search: both bytes are folded with ToLower1251 before they are
// compared.
bool SameLetter(char a, char b) {
    return ToLower1251(a) == ToLower1251(b);
}

// Where pattern occurs in text at or after from (forward) or ends at or before from
// (backward); npos when it does not.
std::size_t FindIn(std::string_view text, std::string_view pattern, std::size_t from, bool forward,
                   bool caseSensitive) {
    if (forward) {
        // A start past the end finds nothing; a start equal to the size still searches, but a
        // non-empty pattern cannot match there.
        if (from > text.size())
            return std::string_view::npos;
        if (caseSensitive)
            return text.find(pattern, from);
        const auto it = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                                    pattern.begin(), pattern.end(), SameLetter);
        return it == text.end() ? std::string_view::npos
                                : static_cast<std::size_t>(it - text.begin());
    }
    // Only the text before from is searched, so a match must end at or before from, and find_end
    // gives the last such match. Example: text "abab", pattern "ab", from 3 searches "aba" and
    // finds 0.
    const std::string_view before = text.substr(0, std::min(from, text.size()));
    const auto it =
        caseSensitive ? std::find_end(before.begin(), before.end(), pattern.begin(), pattern.end())
                      : std::find_end(before.begin(), before.end(), pattern.begin(), pattern.end(),
                                      SameLetter);
    // find_end returns the end of the searched range when there is no match.
    return it == before.end() ? std::string_view::npos
                              : static_cast<std::size_t>(it - before.begin());
}

}  // namespace

void LineBuffer::SetLines(Lines lines) {
    SetPackedLines(PackedLines(std::move(lines)));
}

void LineBuffer::SetPackedLines(PackedLines lines) {
    // removedSize is measured before lines_ is replaced, since CharacterCount reads the current
    // lines.
    TextChange change;
    change.removedSize = static_cast<std::size_t>(CharacterCount());
    lines_ = std::move(lines);
    // The buffer always has a line to put the caret on.
    if (lines_.empty())
        lines_ = PackedLines(Lines(1));
    // Steps recorded against the old lines cannot be undone on the new ones, so the history is
    // cleared.
    caret_ = anchor_ = {};
    ClearUndo();
    // The end is computed only after lines_ is set, so it is the end of the new text.
    change.end = Moved({}, CaretMove::TextEnd);
    Changed(change);
}

Lines LineBuffer::DocumentLines() const {
    const DocumentBody body = Body();
    Lines out;
    out.reserve(body.size());
    for (std::size_t i = 0; i < body.size(); ++i) out.emplace_back(body[i]);
    return out;
}

TextRange LineBuffer::Selection() const {
    return caret_ < anchor_ ? TextRange{caret_, anchor_} : TextRange{anchor_, caret_};
}

// LineCount() - 1 is a valid line only because the buffer never has zero lines.
TextPosition LineBuffer::Clamped(TextPosition at) const {
    at.line = std::clamp(at.line, 0, LineCount() - 1);
    at.column = std::clamp(at.column, 0, static_cast<int>(Line(at.line).size()));
    return at;
}

// Each line before at adds one character for its line feed. Example: lines "ab" and "cd", position
// {1,1} gives 2 + 1 + 1 = 4.
int LineBuffer::OffsetOf(TextPosition at) const {
    at = Clamped(at);
    int offset = at.column;
    for (int i = 0; i < at.line; ++i) offset += static_cast<int>(Line(i).size()) + 1;
    return offset;
}

// The inverse of OffsetOf. The test is > rather than >=, so an offset at a line's end stays on
// that line instead of moving to the next line's start. Example: with lines "ab" and "cd", offset
// 2 gives {0,2} and offset 3 gives {1,0}. A negative offset counts as 0, and one past the end is
// clamped to the last line's end.
TextPosition LineBuffer::PositionOf(int offset) const {
    int line = 0;
    offset = std::max(offset, 0);
    while (line + 1 < LineCount() && offset > static_cast<int>(Line(line).size())) {
        offset -= static_cast<int>(Line(line).size()) + 1;
        ++line;
    }
    return Clamped({line, offset});
}

// The count includes one line feed between each pair of lines.
int LineBuffer::CharacterCount() const {
    return OffsetOf(Moved({}, CaretMove::TextEnd));
}

// With keepAnchor the anchor stays where it is, so the selection grows or shrinks with the caret.
void LineBuffer::SetCaret(TextPosition at, bool keepAnchor) {
    caret_ = Clamped(at);
    if (!keepAnchor)
        anchor_ = caret_;
    if (caretMoved)
        caretMoved();
}

void LineBuffer::Select(TextRange range) {
    // The caret goes to range.end, so a range given backwards leaves the caret at its start.
    anchor_ = Clamped(range.start);
    caret_ = Clamped(range.end);
    if (caretMoved)
        caretMoved();
}

void LineBuffer::SelectAll() {
    Select({{}, Moved({}, CaretMove::TextEnd)});
}

std::string LineBuffer::TextIn(TextRange range) const {
    const TextPosition a = Clamped(std::min(range.start, range.end));
    const TextPosition b = Clamped(std::max(range.start, range.end));
    if (a.line == b.line)
        return std::string(Line(a.line).substr(static_cast<std::size_t>(a.column),
                                               static_cast<std::size_t>(b.column - a.column)));
    std::string text(Line(a.line).substr(static_cast<std::size_t>(a.column)));
    for (int i = a.line + 1; i < b.line; ++i) (text += '\n') += Line(i);
    (text += '\n') += Line(b.line).substr(0, static_cast<std::size_t>(b.column));
    return text;
}

std::string LineBuffer::SelectedText() const {
    return TextIn(Selection());
}

// Computes a position without moving the caret. The result always lies inside the text.
TextPosition LineBuffer::Moved(TextPosition at, CaretMove move) const {
    at = Clamped(at);
    const std::string_view line = Line(at.line);
    const int size = static_cast<int>(line.size());
    const int last = LineCount() - 1;
    switch (move) {
        case CaretMove::Left:
            if (at.column > 0)
                return {at.line, at.column - 1};
            // At column 0 the caret wraps to the end of the previous line; at the text's start it
            // stays.
            return at.line > 0
                       ? TextPosition{at.line - 1, static_cast<int>(Line(at.line - 1).size())}
                       : at;
        case CaretMove::Right:
            if (at.column < size)
                return {at.line, at.column + 1};
            return at.line < last ? TextPosition{at.line + 1, 0} : at;
        case CaretMove::WordLeft: {
            if (at.column == 0)
                return Moved(at, CaretMove::Left);
            // The caret skips non-word characters, then word characters. Example: in "foo  bar",
            // from column 8 it goes to 5, and from 5 it goes to 0.
            int c = at.column;
            while (c > 0 && !IsWordChar(line[static_cast<std::size_t>(c - 1)])) --c;
            while (c > 0 && IsWordChar(line[static_cast<std::size_t>(c - 1)])) --c;
            return {at.line, c};
        }
        case CaretMove::WordRight: {
            if (at.column == size)
                return Moved(at, CaretMove::Right);
            // The caret skips the rest of the word, then the gap, landing at the next word's
            // start.
            int c = at.column;
            while (c < size && IsWordChar(line[static_cast<std::size_t>(c)])) ++c;
            while (c < size && !IsWordChar(line[static_cast<std::size_t>(c)])) ++c;
            return {at.line, c};
        }
        case CaretMove::LineStart:
            return {at.line, 0};
        case CaretMove::LineEnd:
            return {at.line, size};
        case CaretMove::TextStart:
            return {};
        case CaretMove::TextEnd:
            return {last, static_cast<int>(Line(last).size())};
    }
    return at;
}

void LineBuffer::Replace(TextRange range, std::string_view text) {
    const TextPosition a = Clamped(std::min(range.start, range.end));
    const TextPosition b = Clamped(std::max(range.start, range.end));
    // An empty range with empty text records no step and reports no change.
    if (a == b && text.empty())
        return;
    Step step;
    step.caretBefore = caret_;
    step.start = a;
    step.text = TextIn({a, b});
    step.end = ReplaceCharacters(a, b, text);
    caret_ = anchor_ = step.caretAfter = step.end;
    TextChange change{a, step.end, step.text.size(), {}};
    Record(std::move(step));
    // The removed text is read from the stored step, because step was moved into Record.
    change.removed = undo_.back().text;
    Changed(change);
}

void LineBuffer::ReplaceSelection(std::string_view text) {
    Replace(Selection(), text);
}

void LineBuffer::Apply(const LineReplacements& replacements) {
    if (replacements.empty())
        return;
    Step step;
    step.byLines = true;
    step.caretBefore = caret_;
    TextChange change;
    // step.lines holds the inverse replacements. FollowChange maps the caret and the anchor
    // through them onto the new lines_.
    step.lines = ApplyReplacements(replacements, change);
    const CaretAndAnchor followed = FollowChange({caret_, anchor_}, step.lines, lines_);
    caret_ = step.caretAfter = Clamped(followed.caret);
    anchor_ = Clamped(followed.anchor);
    Record(std::move(step));
    Changed(change);
}

void LineBuffer::MoveText(TextRange range, TextPosition to, bool copy) {
    const TextPosition a = Clamped(std::min(range.start, range.end));
    const TextPosition b = Clamped(std::max(range.start, range.end));
    to = Clamped(to);
    // Without copy, a drop inside the moved range would move text into itself, so nothing happens.
    if (a == b || (!copy && a <= to && to <= b))
        return;
    // The lines from the first to the last the move touches are rewritten as one step.
    const int first = std::min(a.line, to.line);
    const int last = std::max(b.line, to.line);
    const int base = OffsetOf({first, 0});
    const auto at = [&](TextPosition p) { return static_cast<std::size_t>(OffsetOf(p) - base); };
    const std::string moved = TextIn({a, b});
    std::string span = TextIn({{first, 0}, Moved({last, 0}, CaretMove::LineEnd)});
    // Offsets are relative to the start of line first, inside span.
    std::size_t into = at(to);
    if (copy) {
        span.insert(into, moved);
    } else if (into < at(a)) {
        span.erase(at(a), moved.size());
        span.insert(into, moved);
    } else {
        span.insert(into, moved);
        span.erase(at(a), moved.size());
        into -= moved.size();
    }
    // One Apply makes the whole move a single undo step; the moved text is then selected at its
    // new place.
    Apply({{first, last - first + 1, SplitAtEveryLineFeed(span)}});
    const int start = base + static_cast<int>(into);
    Select({PositionOf(start), PositionOf(start + static_cast<int>(moved.size()))});
}

// The new text is glued between the part of line a before a and the part of line b after b.
// Example: line "hello", a={0,1}, b={0,3}, text "X\nY" gives lines "hX" and "Ylo", with end {1,1}.
TextPosition LineBuffer::ReplaceCharacters(TextPosition a, TextPosition b, std::string_view text) {
    Lines pieces = SplitAtEveryLineFeed(text);
    pieces.front().insert(0, Line(a.line).substr(0, static_cast<std::size_t>(a.column)));
    const TextPosition end{a.line + static_cast<int>(pieces.size()) - 1,
                           static_cast<int>(pieces.back().size())};
    pieces.back().append(Line(b.line).substr(static_cast<std::size_t>(b.column)));
    // The old lines are not kept: the step keeps only the characters replaced.
    lines_.Apply({{a.line, b.line - a.line + 1, std::move(pieces)}}, false);
    return end;
}

LineReplacements LineBuffer::ApplyReplacements(LineReplacements replacements, TextChange& change) {
    // Clamped to the text and to each other, as the callers' line numbers may be stale.
    std::size_t next = 0;
    // Each first is kept at or after the end of the previous replacement, and each count is kept
    // within the text. Example: with 10 lines, {3,2} followed by {4,1} turns the second into
    // {5,1}.
    for (LineReplacement& r : replacements) {
        const std::size_t first =
            std::clamp(static_cast<std::size_t>(std::max(r.first, 0)), next, lines_.size());
        const std::size_t count =
            std::min(static_cast<std::size_t>(std::max(r.count, 0)), lines_.size() - first);
        r.first = static_cast<int>(first);
        r.count = static_cast<int>(count);
        next = first + count;
    }
    const int oldLineCount = LineCount();
    const int first = replacements.front().first;
    // The old span runs from the first replacement to the end of the last, including untouched
    // lines in between. newCount adds each replacement's net change in lines.
    const int oldCount = replacements.back().first + replacements.back().count - first;
    std::size_t oldChars = 0;
    for (int i = first; i < first + oldCount; ++i) oldChars += Line(i).size();
    int newCount = oldCount;
    for (const LineReplacement& r : replacements)
        newCount += static_cast<int>(r.lines.size()) - r.count;
    LineReplacements undo = lines_.Apply(std::move(replacements));
    // The text always has a line; undoing puts the old lines in its place.
    if (lines_.empty()) {
        lines_.Apply({{0, 0, Lines(1)}});
        ++undo.back().count;
        ++newCount;
    }
    change = LinesChanged(first, oldCount, newCount, oldChars, oldLineCount);
    return undo;
}

TextChange LineBuffer::LinesChanged(int first, int oldCount, int newCount, std::size_t oldChars,
                                    int oldLineCount) const {
    const auto lineEnd = [this](int line) {
        return TextPosition{line, static_cast<int>(Line(line).size())};
    };
    // Each old line with the line feed after it.
    const std::size_t withBreaks = oldChars + static_cast<std::size_t>(oldCount);
    TextChange change;
    if (oldCount > 0 && newCount > 0) {
        // The line feeds around the lines stay.
        change.start = {first, 0};
        change.end = lineEnd(first + newCount - 1);
        // The line feed after the last old line also follows the new lines, so it is not counted
        // as removed.
        change.removedSize = withBreaks - 1;
    } else if (first == 0 || first + oldCount < oldLineCount) {
        // Lines in front of a line that stays: they go or come with the line feed after each.
        change.start = {first, 0};
        change.end = {first + newCount, 0};
        change.removedSize = withBreaks;
    } else {
        // Lines at the end of the text: with the line feed in front of each.
        change.start = lineEnd(first - 1);
        change.end = newCount > 0 ? lineEnd(first + newCount - 1) : change.start;
        change.removedSize = withBreaks;
    }
    return change;
}

void LineBuffer::Record(Step step) {
    // A new edit makes the redo steps meaningless. Past kUndoLimit, the oldest step is dropped.
    redo_.clear();
    undo_.push_back(std::move(step));
    if (undo_.size() > kUndoLimit)
        undo_.pop_front();
}

bool LineBuffer::TakeStep(std::deque<Step>& from, std::deque<Step>& to, bool undoing) {
    if (from.empty())
        return false;
    Step step = std::move(from.back());
    from.pop_back();
    TextChange change;
    if (step.byLines) {
        // Applying stored replacements returns the replacements that reverse them, so the same
        // step can go back and forth.
        step.lines = ApplyReplacements(std::move(step.lines), change);
    } else {
        // The text now in the range is swapped with the stored text, turning the step into its own
        // inverse.
        std::string replaced = TextIn({step.start, step.end});
        step.end = ReplaceCharacters(step.start, step.end, step.text);
        step.text.swap(replaced);
        change = {step.start, step.end, step.text.size(), {}};
    }
    // Undo puts the caret where it stood before the edit, and Redo puts it where the edit left it.
    // Either way the selection is cleared.
    caret_ = anchor_ = Clamped(undoing ? step.caretBefore : step.caretAfter);
    to.push_back(std::move(step));
    if (!to.back().byLines)
        change.removed = to.back().text;
    Changed(change);
    return true;
}

bool LineBuffer::Undo() {
    return TakeStep(undo_, redo_, true);
}

bool LineBuffer::Redo() {
    return TakeStep(redo_, undo_, false);
}

void LineBuffer::ClearUndo() {
    undo_.clear();
    redo_.clear();
}

std::size_t LineBuffer::HistoryBytes() const {
    std::size_t bytes = 0;
    // Counts only the stored text bytes of both histories, not the containers' overhead.
    for (const std::deque<Step>* steps : {&undo_, &redo_}) {
        for (const Step& step : *steps) {
            bytes += step.text.size();
            for (const LineReplacement& r : step.lines)
                for (const std::string& line : r.lines) bytes += line.size();
        }
    }
    return bytes;
}

std::optional<TextRange> LineBuffer::Find(std::string_view pattern, bool forward,
                                          bool caseSensitive) const {
    if (pattern.empty())
        return std::nullopt;
    const TextRange selection = Selection();
    // A forward search starts at the selection's end and a backward one at its start, so repeating
    // a search moves past the current match. Matches never span a line feed.
    const TextPosition from = forward ? selection.end : selection.start;
    const int step = forward ? 1 : -1;
    for (int i = from.line; i >= 0 && i < LineCount(); i += step) {
        const std::size_t start = i == from.line ? static_cast<std::size_t>(from.column)
                                  : forward      ? 0
                                                 : Line(i).size();
        const std::size_t found = FindIn(Line(i), pattern, start, forward, caseSensitive);
        if (found != std::string_view::npos)
            return TextRange{{i, static_cast<int>(found)},
                             {i, static_cast<int>(found + pattern.size())}};
    }
    return std::nullopt;
}

int LineBuffer::ReplaceAll(std::string_view pattern, std::string_view replacement,
                           bool caseSensitive) {
    // An empty pattern would match again at the same position without advancing, so it is refused.
    if (pattern.empty())
        return 0;
    int count = 0;
    LineReplacements replacements;
    for (int i = 0; i < LineCount(); ++i) {
        const std::string_view line = Line(i);
        std::size_t found = FindIn(line, pattern, 0, true, caseSensitive);
        if (found == std::string_view::npos)
            continue;
        std::string changed;
        std::size_t from = 0;
        // Matches are replaced left to right without overlap, each search starting after the
        // previous match.
        for (; found != std::string_view::npos;
             found = FindIn(line, pattern, from, true, caseSensitive)) {
            changed.append(line, from, found - from).append(replacement);
            from = found + pattern.size();
            ++count;
        }
        changed.append(line, from);
        // A replacement holding line breaks becomes several lines.
        replacements.push_back({i, 1, SplitAtEveryLineFeed(changed)});
    }
    // All lines go in one Apply, so the whole Replace All is undone in a single step.
    Apply(replacements);
    return count;
}

void LineBuffer::Changed(const TextChange& change) {
    // The change is reported only when a listener is set.
    if (changed)
        changed(change);
}

}  // namespace toc
