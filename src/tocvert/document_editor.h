#pragma once
// The review editor's view over a line buffer: a fixed-pitch font without wrap, so that a
// line's place is its number times the line height and a column's its number times the
// character width; only the lines on screen are laid out and painted. Keys, mouse,
// clipboard and input methods change the buffer; text that code page 866 cannot hold is
// replaced as it comes in, and replacementsMade tells how many characters.
#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <optional>

#include "store/lines.h"
#include "text/line_buffer.h"

class QPrinter;

namespace tocvert {

class DocumentEditor final : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit DocumentEditor(QWidget* parent);

    toc::LineBuffer& Buffer() { return buffer_; }
    const toc::LineBuffer& Buffer() const { return buffer_; }

    // A new text with an empty history; the lines are taken over, not laid out.
    void SetLines(toc::Lines lines);
    void SetPackedLines(toc::PackedLines lines);
    toc::Lines Lines() const { return buffer_.DocumentLines(); }

    bool CanUndo() const { return buffer_.CanUndo(); }
    bool CanRedo() const { return buffer_.CanRedo(); }
    std::size_t UndoSteps() const { return buffer_.UndoSteps(); }
    void ClearUndo() { buffer_.ClearUndo(); }
    void Undo();
    void Redo();

    // The text as the editor shows it, lines joined by '\n'.
    QString ShownText() const;
    QString SelectedText() const;
    bool canPaste() const;
    // Types text at the caret (replacing the selection) as one undo step.
    void InsertText(const QString& text);
    // Puts text in place of the range, as one undo step (assistive technology's editing).
    void ReplaceText(toc::TextRange range, const QString& text);
    // The caret there (the range selected), the view scrolled to show it.
    void MoveCaret(toc::TextPosition at, bool keepAnchor = false);
    void Select(toc::TextRange range);
    // The line shown at the top.
    void ScrollToLine(int line);
    int TopLine() const;
    // The cell of a place on the viewport, and the place nearest to a viewport point.
    QRect CellRect(toc::TextPosition at) const;
    toc::TextPosition PositionAt(QPoint point) const;
    // The text (or the selection the printer's range asks for) on the printer's pages, in the
    // editor's font, long lines wrapped at the page width.
    void Print(QPrinter* printer) const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

public slots:
    void cut();
    void copy();
    void paste();
    void selectAll();

signals:
    void textChanged();
    void cursorPositionChanged();
    void replacementsMade(int count);
    // An undo or redo took a step of the history (it may have changed TOC blocks).
    void historyStepped();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void timerEvent(QTimerEvent* e) override;

private:
    // What goes into the buffer: code page 1251, line ends as '\n'; counts the replacements.
    std::string Storable(const QString& text);
    bool MoveByKey(QKeyEvent* e);
    bool EditByKey(QKeyEvent* e);
    void TextChangedInBuffer(const toc::TextChange& change);
    void CaretMoved();
    // The widest line in cells, measured anew or (a change within a line) grown by the change.
    void MeasureWidth(const toc::TextChange& change);
    // After a change of the selection: the X11 selection takes it once the editor is idle.
    void SelectionChanged();
    void OfferSelection();
    // Mouse gestures beyond a click (editor_mouse_gestures.cpp): the triple click that
    // selects a line, and the drag of the selection to another place or program.
    bool SelectLineOnTripleClick(QMouseEvent* e);
    void StartSelectionDrag();
    void DropText(QDropEvent* e);
    void ShowDropCaret(std::optional<toc::TextPosition> at);
    void UpdateScrollBars();
    void EnsureCaretVisible();
    void RestartBlink();
    int VisibleLines() const;
    QRect CaretRect() const;

    toc::LineBuffer buffer_;
    int charWidth_ = 8;
    int lineHeight_ = 16;
    int ascent_ = 12;
    int widestLine_ = 0;            // in cells, tabs expanded
    int goalColumn_ = -1;           // where Up and Down aim, kept across short lines
    bool keepGoalColumn_ = false;   // while Up or Down moves the caret
    toc::TextRange lastSelection_;  // for telling a change of the selection
    bool caretShown_ = true;
    QBasicTimer offerSelection_;  // the X11 selection is offered once the editor is idle
    QBasicTimer tripleClick_;     // runs after a double click: a click now selects the line
    QPoint tripleClickPoint_;
    std::optional<QPoint> dragStart_;             // a press on the selection that may become a drag
    bool dragging_ = false;                       // a drag of the editor's own selection runs
    std::optional<toc::TextPosition> dropCaret_;  // where dragged text would go in
    QBasicTimer blink_;
    QBasicTimer autoScroll_;  // a selection dragged past the edge goes on while the button is held
    QPoint dragPoint_;
    QString preedit_;  // what an input method composes, shown at the caret until committed
};

}  // namespace tocvert
