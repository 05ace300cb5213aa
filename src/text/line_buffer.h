#pragma once
// The editor's text as the document's own lines (code page 1251, no line ends), with the
// caret, the selection and the editor's 100-step undo. The one place the text lives: the
// view paints from it, the save and the TOC commands read it, and every change (typing,
// find/replace, a command's line replacements) goes through Replace or Apply.
//
// Every change is kept as line replacements, so that its undo is the same kind of change:
// a typed character rewrites one line in place, a command's thousand replacements are
// applied and undone in one sweep over the lines.
#include <compare>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "store/lines.h"
#include "text/line_replacement.h"
#include "text/packed_lines.h"

namespace toc {

inline constexpr std::size_t kUndoLimit = 100;

// A place between two characters: the line and the byte within it (0 .. the line's size).
struct TextPosition {
    int line = 0;
    int column = 0;
    friend auto operator<=>(const TextPosition&, const TextPosition&) = default;
};

struct TextRange {
    TextPosition start;
    TextPosition end;
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

enum class CaretMove {
    Left,
    Right,
    WordLeft,
    WordRight,
    LineStart,
    LineEnd,
    TextStart,
    TextEnd,
};

class LineBuffer {
public:
    LineBuffer() : lines_(Lines(1)) {}

    // A new text with an empty history, the caret at its start.
    void SetLines(Lines lines);
    void SetPackedLines(PackedLines lines);
    // The editor's lines: the one reading of the text, for the save as for the TOC commands.
    // An empty last line (the text ends with a line break) is not a line; carriage returns at
    // line ends are dropped.
    Lines DocumentLines() const;
    // The lines as shown, packed: what the TOC list is read from without a copy.
    const PackedLines& Packed() const { return lines_; }
    // A copy of the lines as shown: never empty, the last one possibly empty.
    Lines ShownLines() const { return lines_.Copy(0, lines_.size()); }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    // Valid until the next change.
    std::string_view Line(int index) const { return lines_[static_cast<std::size_t>(index)]; }
    std::size_t WidestLine() const { return lines_.WidestLine(); }

    // Caret and selection. The anchor is the other end of the selection.
    TextPosition Caret() const { return caret_; }
    TextPosition Anchor() const { return anchor_; }
    bool HasSelection() const { return caret_ != anchor_; }
    TextRange Selection() const;
    void SetCaret(TextPosition at, bool keepAnchor = false);
    void Select(TextRange range);  // the caret at its end
    void SelectAll();
    std::string SelectedText() const;  // line breaks as '\n'
    std::string TextIn(TextRange range) const;
    // The position the move leads to from at (clamped to the text).
    TextPosition Moved(TextPosition at, CaretMove move) const;
    TextPosition Clamped(TextPosition at) const;
    // Places as offsets into the text with its lines joined by line feeds, and back.
    int OffsetOf(TextPosition at) const;
    TextPosition PositionOf(int offset) const;
    int CharacterCount() const;

    // Changes, each one undo step. Replace puts text (line breaks as '\n') in place of the
    // range and the caret after it; ReplaceSelection the same for the selection.
    void Replace(TextRange range, std::string_view text);
    void ReplaceSelection(std::string_view text);
    // Ascending, not overlapping replacements as one step; the caret stays (clamped).
    void Apply(const LineReplacements& replacements);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    std::size_t UndoSteps() const { return undo_.size(); }
    bool Undo();
    bool Redo();
    void ClearUndo();

    // Find within lines (a match never spans a line break), forward from the selection's
    // end or backward from its start; nothing when there is no match that way.
    std::optional<TextRange> Find(std::string_view pattern, bool forward, bool caseSensitive) const;
    // Every match replaced, as one undo step; returns how many.
    int ReplaceAll(std::string_view pattern, std::string_view replacement, bool caseSensitive);

    // Called after every change of the text, and after every move of the caret or the
    // selection by SetCaret or Select.
    std::function<void()> changed;
    std::function<void()> caretMoved;

private:
    struct Step {
        LineReplacements undo;  // what brings the text back
        TextPosition caretBefore;
        TextPosition caretAfter;
    };
    // Applies the replacements and returns the ones that undo them.
    LineReplacements ApplyReplacements(LineReplacements replacements);
    void Record(LineReplacements undo, TextPosition before);
    bool TakeStep(std::deque<Step>& from, std::deque<Step>& to, bool undoing);
    void Changed();

    PackedLines lines_;
    TextPosition caret_;
    TextPosition anchor_;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
};

}  // namespace toc
