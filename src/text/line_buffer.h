#pragma once
// The editor's text as the document's own lines (code page 1251, no line ends), with the
// caret, the selection and the editor's 100-step undo. The one place the text lives: the
// view paints from it, the save and the TOC commands read it, and every change (typing,
// find/replace, a command's line replacements) goes through Replace or Apply.
//
// A change of characters (typing, deleting, pasting) is kept for undo as the characters it
// replaced, so that a key on a long line does not keep a copy of the line; a command's
// line replacements are kept as line replacements, applied and undone in one sweep.
#include <compare>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "store/document_lines.h"
#include "store/line_replacement.h"
#include "store/lines.h"
#include "store/packed_lines.h"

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

// What one change did, for those who follow the text character by character (assistive
// technology): the characters from start on, removedSize of them (line feeds counted), were
// replaced by the text now between start and end.
struct TextChange {
    TextPosition start;
    TextPosition end;
    std::size_t removedSize = 0;
    // The replaced characters ('\n' between lines) when the change kept them; empty when only
    // their number is known (line replacements, a new text).
    std::string_view removed;
};

// The editor's lines as the document's body, read where they stand (for the save, without a
// copy of the text): an empty last line (the text ends with a line break) is not a line;
// carriage returns at line ends are dropped. Valid until the next change.
class DocumentBody final : public BodyLines {
public:
    explicit DocumentBody(const PackedLines& lines)
        : lines_(lines), count_(lines.size() - (lines[lines.size() - 1].empty() ? 1 : 0)) {}
    std::size_t size() const override { return count_; }
    std::string_view operator[](std::size_t i) const override { return DocumentLine(lines_[i]); }

private:
    const PackedLines& lines_;
    std::size_t count_;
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
    // The editor's lines: the one reading of the text, for the save as for the TOC commands
    // (DocumentBody), as a view or as a copy.
    DocumentBody Body() const { return DocumentBody(lines_); }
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
    // Ascending, not overlapping replacements as one step; the caret and the selection follow
    // the text they were on (follow_change.h).
    void Apply(const LineReplacements& replacements);
    // The text of the range moved (or copied) to another place as one step, and selected
    // there; a move onto the range itself changes nothing.
    void MoveText(TextRange range, TextPosition to, bool copy);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    std::size_t UndoSteps() const { return undo_.size(); }
    // The bytes of text the undo and redo steps keep.
    std::size_t HistoryBytes() const;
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
    std::function<void(const TextChange&)> changed;
    std::function<void()> caretMoved;

private:
    // What brings the other text back: the characters from start to end put back to text, or
    // (byLines) the line replacements.
    struct Step {
        bool byLines = false;
        LineReplacements lines;
        TextPosition start;
        TextPosition end;
        std::string text;
        TextPosition caretBefore;
        TextPosition caretAfter;
    };
    // Puts text in place of the characters from a to b and returns the end of the text put in.
    TextPosition ReplaceCharacters(TextPosition a, TextPosition b, std::string_view text);
    // Applies the replacements and returns the ones that undo them; change tells what changed.
    LineReplacements ApplyReplacements(LineReplacements replacements, TextChange& change);
    // The change of the lines first .. first + oldCount - 1 into first .. first + newCount - 1,
    // as characters; oldChars counts the old lines' bytes, oldLineCount the lines before.
    TextChange LinesChanged(int first, int oldCount, int newCount, std::size_t oldChars,
                            int oldLineCount) const;
    void Record(Step step);
    bool TakeStep(std::deque<Step>& from, std::deque<Step>& to, bool undoing);
    void Changed(const TextChange& change);

    PackedLines lines_;
    TextPosition caret_;
    TextPosition anchor_;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
};

}  // namespace toc
