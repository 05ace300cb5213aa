/*
 * A scrolling plain-text editor that draws its text as a grid of fixed-width cells. The text lives
 * in buffer_ as bytes; it is shown through ui::ToEditorText and stored back through Storable.
 * Every edit goes to buffer_, whose changed and caretMoved callbacks come back to
 * TextChangedInBuffer and CaretMoved, which measure the width, set the scroll bars, keep the caret
 * in view, restart the blink and repaint. The vertical scroll bar counts lines and the horizontal
 * one pixels. Keys, mouse, drag and drop, input methods and the context menu all end in MoveCaret,
 * InsertText or an edit of buffer_.
 */
#include "tocvert/document_editor.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <algorithm>
#include <optional>

#include "tocvert/document_editor_accessible.h"
#include "tocvert/editor_cells.h"
#include "tocvert/text_printing.h"
#include "uicommon/editor_text.h"

namespace tocvert {
namespace {

using toc::CaretMove;
using toc::TextPosition;
using toc::TextRange;

// The margin is added in CellRect, PositionAt, paintEvent and the horizontal scroll range alike,
// so it must be changed in all of them together.
constexpr int kLeftMargin = 4;  // the text does not touch the frame

QFont EditorFont() {
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // QFontInfo reports the font actually matched, so each fallback is tried only when the one
    // before did not come out fixed-pitch.
    if (!QFontInfo(font).fixedPitch()) {
        font.setFamily(QStringLiteral("Liberation Mono"));
        if (!QFontInfo(font).fixedPitch())
            font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    }
    // Every character takes a whole number of pixels, so that a column's place is its number
    // times the cell width and not a little off after a long run.
    const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('M'));
    // With an advance of 7.8 pixels the spacing is +0.2, so every cell is 8 pixels wide, matching
    // the integer charWidth_ measured from 'M'.
    font.setLetterSpacing(QFont::AbsoluteSpacing, qRound(advance) - advance);
    return font;
}

bool IsWordChar(char c) {
    // The byte is mapped to its editor character before the letter test, so letters outside ASCII
    // count too; the underscore counts as well.
    return QChar(ui::EditorChar(static_cast<unsigned char>(c))).isLetterOrNumber() || c == '_';
}

// A key that moves the caret: along the text, or by lines (pages when the count is 2).
struct KeyMove {
    QKeySequence::StandardKey move;
    QKeySequence::StandardKey select;
    std::optional<CaretMove> along;
    int lines;
};

// MoveByKey takes the first entry whose move or select sequence matches. A lines value of ±2 means
// a page, in the direction of its sign.
const KeyMove kKeyMoves[] = {
    {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, CaretMove::Right, 0},
    {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, CaretMove::Left, 0},
    {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, CaretMove::WordRight, 0},
    {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, CaretMove::WordLeft, 0},
    {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, CaretMove::LineStart, 0},
    {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, CaretMove::LineEnd, 0},
    {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, CaretMove::TextStart,
     0},
    {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, CaretMove::TextEnd, 0},
    {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, std::nullopt, 1},
    {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, std::nullopt, -1},
    {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, std::nullopt, 2},
    {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, std::nullopt, -2},
};

}  // namespace

DocumentEditor::DocumentEditor(QWidget* parent) : QAbstractScrollArea(parent) {
    setFont(EditorFont());
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setAcceptDrops(true);  // drops come through the viewport
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    // The callbacks capture this. buffer_ is a member, so they cannot outlive the editor.
    buffer_.changed = [this](const toc::TextChange& change) { TextChangedInBuffer(change); };
    buffer_.caretMoved = [this] { CaretMoved(); };
    // The function-local static runs the lambda once per process, so the factory is installed once
    // however many editors are made.
    static const bool accessible = [] {
        QAccessible::installFactory(DocumentEditorAccessible::Factory);
        return true;
    }();
    Q_UNUSED(accessible);
    // Named once its accessible interface can be made: naming tells assistive technology.
    setAccessibleName(QStringLiteral("Текст документа"));
    const QFontMetrics metrics(font());
    // The floors of 1 keep VisibleLines, PositionAt and paintEvent from dividing by zero.
    charWidth_ = std::max(1, metrics.horizontalAdvance(QLatin1Char('M')));
    lineHeight_ = std::max(1, metrics.height());
    ascent_ = metrics.ascent();
}

void DocumentEditor::SetLines(toc::Lines lines) {
    SetPackedLines(toc::PackedLines(std::move(lines)));
}

void DocumentEditor::SetPackedLines(toc::PackedLines lines) {
    buffer_.SetPackedLines(std::move(lines));
    // A new text starts at the top left, whatever was scrolled before.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    // A document opened is to be worked on: keys go to its text, not to the panel.
    setFocus(Qt::OtherFocusReason);
}

void DocumentEditor::Undo() {
    if (buffer_.Undo())
        emit historyStepped();
}

void DocumentEditor::Redo() {
    if (buffer_.Redo())
        emit historyStepped();
}

QString DocumentEditor::ShownText() const {
    QString text;
    // Lines are joined with '\n', with none after the last line.
    for (int i = 0; i < buffer_.LineCount(); ++i) {
        if (i > 0)
            text += u'\n';
        text += ui::ToEditorText(buffer_.Line(i));
    }
    return text;
}

QString DocumentEditor::SelectedText() const {
    return ui::ToEditorText(buffer_.SelectedText());
}

bool DocumentEditor::canPaste() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasText();
}

std::string DocumentEditor::Storable(const QString& text) {
    // Line ends of other systems are line ends here, not carriage-return glyphs.
    QString lines = text;
    // "\r\n" is replaced first; otherwise it would become two line breaks. For example "a\r\nb\rc"
    // becomes "a\nb\nc".
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    ui::DocumentText stored = ui::FromEditorText(lines);
    // The signal carries how many characters FromEditorText had to replace, and is sent only when
    // there were any.
    if (stored.replaced != 0)
        emit replacementsMade(stored.replaced);
    return std::move(stored.text);
}

void DocumentEditor::InsertText(const QString& text) {
    const std::string stored = Storable(text);
    // Empty text with no selection would change nothing, so no edit is made. With a selection,
    // empty text deletes it.
    if (stored.empty() && !buffer_.HasSelection())
        return;
    // Typing or pasting ends any run of Up and Down moves, so the next one measures its column
    // afresh.
    goalColumn_ = -1;
    buffer_.ReplaceSelection(stored);
}

void DocumentEditor::ReplaceText(TextRange range, const QString& text) {
    buffer_.Replace(range, Storable(text));
}

void DocumentEditor::MoveCaret(TextPosition at, bool keepAnchor) {
    buffer_.SetCaret(at, keepAnchor);
}

void DocumentEditor::Select(toc::TextRange range) {
    buffer_.Select(range);
}

void DocumentEditor::ScrollToLine(int line) {
    verticalScrollBar()->setValue(line);
}

int DocumentEditor::TopLine() const {
    return verticalScrollBar()->value();
}

void DocumentEditor::cut() {
    if (!buffer_.HasSelection())
        return;
    // The text is copied before the selection is deleted.
    copy();
    buffer_.ReplaceSelection({});
}

void DocumentEditor::copy() {
    if (buffer_.HasSelection())
        QGuiApplication::clipboard()->setText(SelectedText());
}

void DocumentEditor::paste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data && data->hasText())
        InsertText(data->text());
}

void DocumentEditor::selectAll() {
    buffer_.SelectAll();
}

// ---- Changes and the caret -------------------------------------------------------------

void DocumentEditor::TextChangedInBuffer(const toc::TextChange& change) {
    // The width is measured before the scroll ranges are set from it, and CaretMoved comes last,
    // so that scrolling to the caret uses the new ranges.
    MeasureWidth(change);
    UpdateScrollBars();
    emit textChanged();
    AnnounceTextChange(this, change);
    CaretMoved();
}

void DocumentEditor::CaretMoved() {
    // Only Up and Down aim at the column they started from; any other move starts anew.
    if (!keepGoalColumn_)
        goalColumn_ = -1;
    EnsureCaretVisible();
    RestartBlink();
    viewport()->update();
    emit cursorPositionChanged();
    // With no selection an empty range is compared, so losing a selection counts as a change.
    const TextRange selection = buffer_.HasSelection() ? buffer_.Selection() : TextRange{};
    const bool selectionChanged = selection != lastSelection_;
    lastSelection_ = selection;
    if (selectionChanged)
        SelectionChanged();
    AnnounceCaret(this, selectionChanged);
}

void DocumentEditor::MeasureWidth(const toc::TextChange& change) {
    // Characters typed, deleted or pasted can only widen the lines they leave: those are
    // measured. Line replacements and a new text measure every line (a look for tabs).
    if (change.removed.size() == change.removedSize) {
        for (int i = change.start.line; i <= change.end.line; ++i)
            widestLine_ = std::max(widestLine_, ShownWidth(buffer_.Line(i)));
        return;
    }
    widestLine_ = WidestShownLine(buffer_.Packed());
}

void DocumentEditor::SelectionChanged() {
    // A zero-interval timer fires once the event loop is idle. Restarting it on each change folds
    // a run of changes into one offer.
    if (buffer_.HasSelection() && QGuiApplication::clipboard()->supportsSelection())
        offerSelection_.start(0, this);
}

// The selection goes to X11's PRIMARY as other editors give it, whether mouse or keys made
// it; once the editor is idle, so that a drag or a held Shift+arrow offers it once.
void DocumentEditor::OfferSelection() {
    // Stopping the timer makes the offer happen once per burst of changes.
    offerSelection_.stop();
    if (buffer_.HasSelection())
        QGuiApplication::clipboard()->setText(SelectedText(), QClipboard::Selection);
}

int DocumentEditor::VisibleLines() const {
    // Only whole lines count: a viewport 100 pixels high with 16-pixel lines gives 6.
    return std::max(1, viewport()->height() / lineHeight_);
}

void DocumentEditor::UpdateScrollBars() {
    const int visible = VisibleLines();
    QScrollBar* vertical = verticalScrollBar();
    // With 100 lines and 6 visible, the range ends at 94, so the last line can sit at the bottom.
    vertical->setRange(0, std::max(0, buffer_.LineCount() - visible));
    vertical->setPageStep(visible);
    vertical->setSingleStep(1);
    const int width = viewport()->width();
    QScrollBar* horizontal = horizontalScrollBar();
    // The caret may stand one cell after the widest line's end.
    horizontal->setRange(0, std::max(0, kLeftMargin + (widestLine_ + 1) * charWidth_ - width));
    horizontal->setPageStep(width);
    horizontal->setSingleStep(charWidth_);
}

void DocumentEditor::EnsureCaretVisible() {
    const TextPosition caret = buffer_.Caret();
    const int top = TopLine();
    const int visible = VisibleLines();
    // The view scrolls only as far as needed: a caret below the view ends up on the bottom row,
    // not the top.
    if (caret.line < top)
        verticalScrollBar()->setValue(caret.line);
    else if (caret.line >= top + visible)
        verticalScrollBar()->setValue(caret.line - visible + 1);
    // x leaves out the margin. The left test compares it without the margin, so scrolling to
    // column 0 also shows the margin; the right test adds the margin and one cell for the caret.
    const int x = ShownColumn(buffer_.Line(caret.line), caret.column) * charWidth_;
    QScrollBar* horizontal = horizontalScrollBar();
    const int width = viewport()->width();
    if (x < horizontal->value())
        horizontal->setValue(x);
    else if (kLeftMargin + x + charWidth_ > horizontal->value() + width)
        horizontal->setValue(kLeftMargin + x + charWidth_ - width);
}

QRect DocumentEditor::CellRect(TextPosition at) const {
    // Clamping keeps a position beyond a line's end or the last line within the text.
    at = buffer_.Clamped(at);
    const int x = kLeftMargin + ShownColumn(buffer_.Line(at.line), at.column) * charWidth_ -
                  horizontalScrollBar()->value();
    return {x, (at.line - TopLine()) * lineHeight_, charWidth_, lineHeight_};
}

QRect DocumentEditor::CaretRect() const {
    QRect caret = CellRect(buffer_.Caret());
    caret.setWidth(1);
    return caret;
}

TextPosition DocumentEditor::PositionAt(QPoint point) const {
    // Rows above the top count as far as those below the bottom: a selection dragged past
    // either edge goes on the faster the further the mouse is.
    const int row =
        point.y() < 0 ? -((lineHeight_ - 1 - point.y()) / lineHeight_) : point.y() / lineHeight_;
    // With 16-pixel lines, y from -1 to -16 gives row -1 and y of -17 gives row -2. TopLine plus
    // the row is then clamped into the text.
    const int line = std::clamp(TopLine() + row, 0, buffer_.LineCount() - 1);
    const int x = point.x() - kLeftMargin + horizontalScrollBar()->value();
    // Adding half a cell rounds to the nearest boundary between cells: with 8-pixel cells, x of 13
    // gives column 2, after the cell it falls in.
    const int shown = std::max(0, (x + charWidth_ / 2) / charWidth_);
    return {line, ColumnAtShown(buffer_.Line(line), shown)};
}

void DocumentEditor::RestartBlink() {
    caretShown_ = true;
    const int flash = QApplication::cursorFlashTime();
    // A flash time of zero or less means no blinking. Toggling every half period makes one full
    // cycle last the flash time.
    if (flash > 0 && hasFocus())
        blink_.start(flash / 2, this);
    else
        blink_.stop();
}

void DocumentEditor::timerEvent(QTimerEvent* e) {
    // All timers share timerEvent and are told apart by id. The auto-scroll timer places the caret
    // again at the last drag point; when that point is outside the viewport, EnsureCaretVisible
    // scrolls one step.
    if (e->timerId() == autoScroll_.timerId()) {
        MoveCaret(PositionAt(dragPoint_), true);
        return;
    }
    if (e->timerId() == offerSelection_.timerId())
        return OfferSelection();
    if (e->timerId() == tripleClick_.timerId())
        return tripleClick_.stop();
    if (e->timerId() != blink_.timerId())
        return QAbstractScrollArea::timerEvent(e);
    caretShown_ = !caretShown_;
    // Only the caret's rectangle is repainted on a blink.
    viewport()->update(CaretRect());
}

// ---- Painting ----------------------------------------------------------------------------

void DocumentEditor::paintEvent(QPaintEvent* e) {
    QPainter painter(viewport());
    const QPalette& colors = palette();
    painter.fillRect(e->rect(), colors.base());
    painter.setFont(font());
    const int top = TopLine();
    const int dx = horizontalScrollBar()->value();
    // Only the columns on screen are drawn: a column's place is its number times the width.
    const int firstColumn = dx / charWidth_;
    const int columns = viewport()->width() / charWidth_ + 2;
    const int xFirst = kLeftMargin + firstColumn * charWidth_ - dx;
    const TextRange selection = buffer_.Selection();
    // Only the lines that meet the rectangle being repainted are drawn.
    const int first = top + e->rect().top() / lineHeight_;
    const int last = std::min(buffer_.LineCount() - 1, top + e->rect().bottom() / lineHeight_);
    for (int i = first; i <= last; ++i) {
        const std::string_view line = buffer_.Line(i);
        const int y = (i - top) * lineHeight_;
        const QString text = ShownLine(line).mid(firstColumn, columns);
        painter.setPen(colors.text().color());
        DrawCells(painter, xFirst, y + ascent_, text, charWidth_);
        if (!buffer_.HasSelection() || i < selection.start.line || i > selection.end.line)
            continue;
        // The selection takes the line break too, one column after the line's end.
        const int from = i == selection.start.line ? ShownColumn(line, selection.start.column) : 0;
        const int to = i == selection.end.line
                           ? ShownColumn(line, selection.end.column)
                           : ShownColumn(line, static_cast<int>(line.size())) + 1;
        if (to <= from)
            continue;
        const QRect band(kLeftMargin + from * charWidth_ - dx, y, (to - from) * charWidth_,
                         lineHeight_);
        painter.fillRect(band, colors.highlight());
        painter.save();
        // The clip lets the second drawing of the line change the text colour only inside the
        // band.
        painter.setClipRect(band);
        painter.setPen(colors.highlightedText().color());
        DrawCells(painter, xFirst, y + ascent_, text, charWidth_);
        painter.restore();
    }
    if (!preedit_.isEmpty()) {
        // The composition covers the text after the caret until it is committed.
        const QRect at = CellRect(buffer_.Caret());
        // The band is as many cells wide as the preedit string has UTF-16 units.
        const QRect band(at.topLeft(),
                         QSize(static_cast<int>(preedit_.size()) * charWidth_, lineHeight_));
        painter.fillRect(band, colors.base());
        QFont underlined = font();
        underlined.setUnderline(true);
        painter.setFont(underlined);
        painter.setPen(colors.text().color());
        DrawCells(painter, band.left(), band.top() + ascent_, preedit_, charWidth_);
        painter.setFont(font());
    }
    if (hasFocus() && caretShown_)
        painter.fillRect(CaretRect(), colors.text());
    if (dropCaret_)
        painter.fillRect(CellRect(*dropCaret_).adjusted(0, 0, 1 - charWidth_, 0), colors.text());
}

void DocumentEditor::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    // A new size changes the number of visible lines and the viewport width, and both scroll
    // ranges depend on them.
    UpdateScrollBars();
}

void DocumentEditor::Print(QPrinter* printer) const {
    PrintText(*printer, font(), buffer_);
}

// ---- Keys, mouse, input methods ----------------------------------------------------------

bool DocumentEditor::event(QEvent* e) {
    // Accepting the override keeps the window's F1 shortcut from firing while the editor has the
    // focus.
    if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        e->accept();  // the key comes to keyPressEvent, which drops it
        return true;
    }
    // The metrics are measured again for the new font. widestLine_ counts columns, so it is kept
    // as it is.
    if (e->type() == QEvent::FontChange) {
        const QFontMetrics metrics(font());
        charWidth_ = std::max(1, metrics.horizontalAdvance(QLatin1Char('M')));
        lineHeight_ = std::max(1, metrics.height());
        ascent_ = metrics.ascent();
        UpdateScrollBars();
    }
    // Tab is a character of the text, not a move to the next widget.
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        // Ctrl+Tab goes on to the base class.
        if (key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ControlModifier)) {
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

bool DocumentEditor::MoveByKey(QKeyEvent* e) {
    // Ctrl+Up and Ctrl+Down move the view a line, the caret stays.
    if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) &&
        e->modifiers() == Qt::ControlModifier) {
        // The scroll bar clamps the value, so nothing happens at either end.
        verticalScrollBar()->setValue(TopLine() + (e->key() == Qt::Key_Up ? -1 : 1));
        return true;
    }
    for (const KeyMove& m : kKeyMoves) {
        // The select sequence is tried first, so a Shift variant extends the selection.
        const bool select = e->matches(m.select);
        if (!select && !e->matches(m.move))
            continue;
        TextPosition to;
        if (m.along) {
            goalColumn_ = -1;
            // An arrow without Shift ends a selection at its side.
            const TextRange selection = buffer_.Selection();
            // A plain Left or Right with a selection puts the caret at that side of the selection
            // instead of moving it by one.
            if (!select && buffer_.HasSelection() && *m.along == CaretMove::Left)
                to = selection.start;
            else if (!select && buffer_.HasSelection() && *m.along == CaretMove::Right)
                to = selection.end;
            else
                to = buffer_.Moved(buffer_.Caret(), *m.along);
        } else {
            const TextPosition caret = buffer_.Caret();
            if (goalColumn_ < 0)
                goalColumn_ = ShownColumn(buffer_.Line(caret.line), caret.column);
            // A page is the visible line count in the page's direction: with 6 lines visible, -2
            // gives -6.
            const int lines = std::abs(m.lines) == 2 ? VisibleLines() * (m.lines / 2) : m.lines;
            const int line = std::clamp(caret.line + lines, 0, buffer_.LineCount() - 1);
            to = {line, ColumnAtShown(buffer_.Line(line), goalColumn_)};
            // A page move scrolls the view by the same number of lines, so the caret keeps its row
            // on screen.
            if (std::abs(m.lines) == 2)
                verticalScrollBar()->setValue(TopLine() + lines);
        }
        // The flag is raised only around this MoveCaret, so CaretMoved keeps the goal column for
        // moves by line only.
        keepGoalColumn_ = !m.along;
        MoveCaret(to, select);
        keepGoalColumn_ = false;
        return true;
    }
    return false;
}

bool DocumentEditor::EditByKey(QKeyEvent* e) {
    const TextPosition caret = buffer_.Caret();
    // The caret is captured before any change. Any selection is deleted in place of the character
    // or word.
    const auto erase = [&](CaretMove move) {
        goalColumn_ = -1;
        if (buffer_.HasSelection())
            buffer_.ReplaceSelection({});
        else
            buffer_.Replace({caret, buffer_.Moved(caret, move)}, {});
    };
    // Word deletions are tried before the plain Delete and Backspace keys, which accept only
    // Keypad or Shift as modifiers. Anything unmatched returns false, so keyPressEvent can try it
    // as typed text.
    if (e->matches(QKeySequence::Undo))
        Undo();
    else if (e->matches(QKeySequence::Redo))
        Redo();
    else if (e->matches(QKeySequence::Cut))
        cut();
    else if (e->matches(QKeySequence::Copy))
        copy();
    else if (e->matches(QKeySequence::Paste))
        paste();
    else if (e->matches(QKeySequence::SelectAll))
        selectAll();
    else if (e->matches(QKeySequence::DeleteEndOfWord))
        erase(CaretMove::WordRight);
    else if (e->matches(QKeySequence::DeleteStartOfWord))
        erase(CaretMove::WordLeft);
    else if (e->key() == Qt::Key_Delete && !(e->modifiers() & ~Qt::KeypadModifier))
        erase(CaretMove::Right);
    else if (e->key() == Qt::Key_Backspace && !(e->modifiers() & ~Qt::ShiftModifier))
        erase(CaretMove::Left);
    // Shift+Enter too is an ordinary line break: the documents know no other.
    else if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
             !(e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        InsertText(QStringLiteral("\n"));
    else
        return false;
    return true;
}

void DocumentEditor::keyPressEvent(QKeyEvent* e) {
    // F1 is dropped without a word.
    if (e->key() == Qt::Key_F1)
        return;
    if (MoveByKey(e) || EditByKey(e)) {
        e->accept();
        return;
    }
    const QString text = e->text();
    // Printable text and tab are typed unless Ctrl is held, so that Ctrl combinations not matched
    // above reach the base class.
    if (!text.isEmpty() && (text.at(0).isPrint() || text.at(0) == u'\t') &&
        !(e->modifiers() & Qt::ControlModifier)) {
        InsertText(text);
        e->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(e);
}

void DocumentEditor::mousePressEvent(QMouseEvent* e) {
    // The middle button pastes the text selected last, where X11 keeps it.
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Where there is no selection clipboard, the middle button goes on to the base class.
    if (e->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        MoveCaret(PositionAt(e->position().toPoint()));
        InsertText(clipboard->text(QClipboard::Selection));
        return;
    }
    if (e->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(e);
    // A press within the triple-click time is handled there first.
    if (SelectLineOnTripleClick(e))
        return;
    // A press on the selection may start its drag; a click there only places the caret.
    const TextPosition at = PositionAt(e->position().toPoint());
    const TextRange selection = buffer_.Selection();
    // The half-open test counts a press exactly at the selection's end as outside it.
    if (buffer_.HasSelection() && !(e->modifiers() & Qt::ShiftModifier) && selection.start <= at &&
        at < selection.end) {
        dragStart_ = e->position().toPoint();
        return;
    }
    MoveCaret(at, e->modifiers() & Qt::ShiftModifier);
}

void DocumentEditor::mouseMoveEvent(QMouseEvent* e) {
    if (!(e->buttons() & Qt::LeftButton))
        return;
    if (dragStart_) {
        // The drag starts only after the platform's drag distance; until then, moves inside the
        // selection do nothing.
        if ((e->position().toPoint() - *dragStart_).manhattanLength() >=
            QApplication::startDragDistance())
            StartSelectionDrag();
        return;
    }
    dragPoint_ = e->position().toPoint();
    MoveCaret(PositionAt(dragPoint_), true);
    // Outside the viewport a 50 ms timer keeps extending the selection after the mouse stops.
    if (viewport()->rect().contains(dragPoint_))
        autoScroll_.stop();
    else if (!autoScroll_.isActive())
        autoScroll_.start(50, this);
}

void DocumentEditor::mouseReleaseEvent(QMouseEvent* e) {
    autoScroll_.stop();
    // A press on the selection that did not become a drag is a click there.
    if (dragStart_) {
        // A press on the selection that never moved far enough only places the caret where it was
        // pressed.
        MoveCaret(PositionAt(*dragStart_));
        dragStart_.reset();
    }
    e->accept();  // the press placed the caret
}

void DocumentEditor::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return QAbstractScrollArea::mouseDoubleClickEvent(e);
    const TextPosition at = PositionAt(e->position().toPoint());
    const std::string_view line = buffer_.Line(at.line);
    // The word grows byte by byte both ways from the clicked column. A click between two non-word
    // characters selects nothing.
    int start = at.column;
    int end = at.column;
    while (start > 0 && IsWordChar(line[static_cast<std::size_t>(start - 1)])) --start;
    while (end < static_cast<int>(line.size()) && IsWordChar(line[static_cast<std::size_t>(end)]))
        ++end;
    buffer_.Select({{at.line, start}, {at.line, end}});
    // A left press within the double-click interval can then select the whole line.
    tripleClick_.start(QApplication::doubleClickInterval(), this);
    tripleClickPoint_ = e->position().toPoint();
}

void DocumentEditor::inputMethodEvent(QInputMethodEvent* e) {
    // The replacement is counted from the caret's column and selected, so that the InsertText
    // below replaces it.
    if (e->replacementLength() > 0 && !buffer_.HasSelection()) {
        const TextPosition caret = buffer_.Caret();
        const int from = caret.column + e->replacementStart();
        buffer_.Select({{caret.line, from}, {caret.line, from + e->replacementLength()}});
    }
    // An empty commit string with a selection deletes the selection.
    if (!e->commitString().isEmpty() || buffer_.HasSelection())
        InsertText(e->commitString());
    // The preedit is not stored in the text; it is painted over the caret until committed.
    preedit_ = e->preeditString();
    viewport()->update();
    e->accept();
}

QVariant DocumentEditor::inputMethodQuery(Qt::InputMethodQuery query) const {
    const TextPosition caret = buffer_.Caret();
    const TextPosition anchor = buffer_.Anchor();
    switch (query) {
        case Qt::ImEnabled:
            return true;
        case Qt::ImCursorRectangle:
            return CaretRect().translated(viewport()->pos());
        case Qt::ImFont:
            return font();
        case Qt::ImCursorPosition:
            return caret.column;
        // The input method sees only the caret's line, so an anchor on another line is reported as
        // the caret's column.
        case Qt::ImAnchorPosition:
            return anchor.line == caret.line ? anchor.column : caret.column;
        case Qt::ImSurroundingText:
            return ui::ToEditorText(buffer_.Line(caret.line));
        case Qt::ImCurrentSelection:
            return SelectedText();
        case Qt::ImHints:
            return static_cast<int>(Qt::ImhMultiLine);
        default:
            return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void DocumentEditor::contextMenuEvent(QContextMenuEvent* e) {
    QMenu menu(this);
    const bool selected = buffer_.HasSelection();
    menu.addAction(QStringLiteral("&Отменить"), this, &DocumentEditor::Undo)->setEnabled(CanUndo());
    menu.addAction(QStringLiteral("&Повторить"), this, &DocumentEditor::Redo)
        ->setEnabled(CanRedo());
    menu.addSeparator();
    menu.addAction(QStringLiteral("&Вырезать"), this, &DocumentEditor::cut)->setEnabled(selected);
    menu.addAction(QStringLiteral("&Копировать"), this, &DocumentEditor::copy)
        ->setEnabled(selected);
    menu.addAction(QStringLiteral("Вст&авить"), this, &DocumentEditor::paste)
        ->setEnabled(canPaste());
    menu.addAction(QStringLiteral("&Удалить"), this, [this] { buffer_.ReplaceSelection({}); })
        ->setEnabled(selected);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Выделить &всё"), this, &DocumentEditor::selectAll);
    menu.exec(e->globalPos());
}

void DocumentEditor::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
}

void DocumentEditor::dragMoveEvent(QDragMoveEvent* e) {
    if (!e->mimeData()->hasText())
        return;
    // The drop caret follows the mouse until the drag leaves or drops.
    ShowDropCaret(PositionAt(e->position().toPoint()));
    // The editor's own selection moves, or with Ctrl is copied; another program's text is
    // taken as that program offers it.
    if (dragging_) {
        // While dragging_ is set, Ctrl chooses between copy and move.
        e->setDropAction(e->modifiers() & Qt::ControlModifier ? Qt::CopyAction : Qt::MoveAction);
        e->accept();
        return;
    }
    e->acceptProposedAction();
}

void DocumentEditor::dragLeaveEvent(QDragLeaveEvent*) {
    ShowDropCaret(std::nullopt);
}

void DocumentEditor::dropEvent(QDropEvent* e) {
    ShowDropCaret(std::nullopt);
    if (e->mimeData()->hasText())
        DropText(e);
}

void DocumentEditor::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    // The blink is restarted after the base class has given the focus, since RestartBlink checks
    // hasFocus.
    RestartBlink();
    viewport()->update();
}

void DocumentEditor::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    // paintEvent draws the caret only with the focus, so the repaint removes it.
    blink_.stop();
    viewport()->update();
}

}  // namespace tocvert
