#pragma once
// The review editor's view over a line buffer: a fixed-pitch font without wrap, so that a
// line's place is its number times the line height and a column's its number times the
// character width; only the lines on screen are laid out and painted. Keys, mouse,
// clipboard and input methods change the buffer; text that code page 866 cannot hold is
// replaced as it comes in, and replacementsMade tells how many characters.
#include <QAbstractScrollArea>
#include <QBasicTimer>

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
    // The caret there (the range selected), the view scrolled to show it.
    void MoveCaret(toc::TextPosition at, bool keepAnchor = false);
    void Select(toc::TextRange range);
    // The line shown at the top.
    void ScrollToLine(int line);
    int TopLine() const;
    // The cell of a place on the viewport, and the place nearest to a viewport point.
    QRect CellRect(toc::TextPosition at) const;
    toc::TextPosition PositionAt(QPoint point) const;
    // Every line on the printer's pages, in the editor's font.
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
    void dropEvent(QDropEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void timerEvent(QTimerEvent* e) override;

private:
    // What goes into the buffer: code page 1251, line ends as '\n'; counts the replacements.
    std::string Storable(const QString& text);
    bool MoveByKey(QKeyEvent* e);
    bool EditByKey(QKeyEvent* e);
    void TextChangedInBuffer();
    void CaretMoved();
    void UpdateScrollBars();
    void EnsureCaretVisible();
    void RestartBlink();
    int VisibleLines() const;
    QRect CaretRect() const;

    toc::LineBuffer buffer_;
    int charWidth_ = 8;
    int lineHeight_ = 16;
    int ascent_ = 12;
    int widestLine_ = 0;   // in columns
    int goalColumn_ = -1;  // where Up and Down aim, kept across short lines
    bool caretShown_ = true;
    QBasicTimer blink_;
    QBasicTimer autoScroll_;  // a selection dragged past the edge goes on while the button is held
    QPoint dragPoint_;
    QString preedit_;  // what an input method composes, shown at the caret until committed
};

}  // namespace tocvert
