/*
 * Connects the editor to Qt's accessibility framework, which sees the line buffer as one flat
 * text. The two free functions push insert, remove, update, selection and caret events, and only
 * when an accessibility client is active. DocumentEditorAccessible answers queries by turning flat
 * offsets into buffer positions with PositionOf, and positions back into offsets with OffsetOf.
 * Edits from assistive technology go through the editor's ReplaceText, so they are converted and
 * recorded in the undo history as typed text is. Selection calls act only on index 0, because the
 * buffer holds a single selection.
 */
#include "tocvert/document_editor_accessible.h"

#include <QScrollBar>

#include "tocvert/document_editor.h"
#include "uicommon/editor_text.h"

namespace tocvert {

void AnnounceTextChange(DocumentEditor* editor, const toc::TextChange& change) {
    if (!QAccessible::isActive())
        return;
    const toc::LineBuffer& b = editor->Buffer();
    // The change's start offset is the same before and after the change, so one offset serves
    // every event kind.
    const int at = b.OffsetOf(change.start);
    // After the change, the inserted text is what lies between start and end, converted from the
    // buffer's bytes to the editor's text.
    const QString inserted = ui::ToEditorText(b.TextIn({change.start, change.end}));
    // Where the change did not keep what it removed, its length in spaces, as the toolkit's
    // own editors tell it.
    const QString removed = change.removed.empty()
                                ? QString(static_cast<qsizetype>(change.removedSize), u' ')
                                : ui::ToEditorText(change.removed);
    // A change that neither removed nor inserted anything is not announced.
    if (removed.isEmpty() && inserted.isEmpty())
        return;
    // Typing "a" with no selection removes nothing and sends an insert event; Backspace inserts
    // nothing and sends a remove event; typing over a selection does both and sends one update
    // event.
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(editor, at, inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(editor, at, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(editor, at, removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

void AnnounceCaret(DocumentEditor* editor, bool selectionChanged) {
    // Offsets cost a pass over the lines: only when something listens.
    if (!QAccessible::isActive())
        return;
    const toc::LineBuffer& b = editor->Buffer();
    // The selection event carries the caret too; a cursor event follows in every case.
    if (selectionChanged) {
        const toc::TextRange selection = b.Selection();
        QAccessibleTextSelectionEvent event(editor, b.OffsetOf(selection.start),
                                            b.OffsetOf(selection.end));
        event.setCursorPosition(b.OffsetOf(b.Caret()));
        QAccessible::updateAccessibility(&event);
    }
    QAccessibleTextCursorEvent event(editor, b.OffsetOf(b.Caret()));
    QAccessible::updateAccessibility(&event);
}

DocumentEditorAccessible::DocumentEditorAccessible(DocumentEditor* editor)
    : QAccessibleWidget(editor, QAccessible::EditableText) {}

QAccessibleInterface* DocumentEditorAccessible::Factory(const QString&, QObject* object) {
    if (auto* editor = qobject_cast<DocumentEditor*>(object))
        return new DocumentEditorAccessible(editor);
    return nullptr;
}

DocumentEditor* DocumentEditorAccessible::Editor() const {
    return static_cast<DocumentEditor*>(widget());
}

// Clients reach the text and editable-text interfaces through this cast; this object implements
// both.
void* DocumentEditorAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString DocumentEditorAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return Editor()->ShownText();
    return QAccessibleWidget::text(t);
}

QAccessible::State DocumentEditorAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

void DocumentEditorAccessible::selection(int selectionIndex, int* startOffset,
                                         int* endOffset) const {
    *startOffset = *endOffset = 0;
    const toc::LineBuffer& b = Editor()->Buffer();
    if (selectionIndex != 0 || !b.HasSelection())
        return;
    *startOffset = b.OffsetOf(b.Selection().start);
    *endOffset = b.OffsetOf(b.Selection().end);
}

int DocumentEditorAccessible::selectionCount() const {
    return Editor()->Buffer().HasSelection() ? 1 : 0;
}

void DocumentEditorAccessible::addSelection(int startOffset, int endOffset) {
    // The buffer holds one selection, so adding a selection replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void DocumentEditorAccessible::removeSelection(int selectionIndex) {
    // Moving the caret to its own place without keeping the anchor collapses the selection and
    // leaves the caret where it was.
    if (selectionIndex == 0)
        Editor()->MoveCaret(Editor()->Buffer().Caret());
}

void DocumentEditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    const toc::LineBuffer& b = Editor()->Buffer();
    Editor()->Select({b.PositionOf(startOffset), b.PositionOf(endOffset)});
}

int DocumentEditorAccessible::cursorPosition() const {
    const toc::LineBuffer& b = Editor()->Buffer();
    return b.OffsetOf(b.Caret());
}

void DocumentEditorAccessible::setCursorPosition(int position) {
    Editor()->MoveCaret(Editor()->Buffer().PositionOf(position));
}

QString DocumentEditorAccessible::text(int startOffset, int endOffset) const {
    const toc::LineBuffer& b = Editor()->Buffer();
    return ui::ToEditorText(b.TextIn({b.PositionOf(startOffset), b.PositionOf(endOffset)}));
}

int DocumentEditorAccessible::characterCount() const {
    return Editor()->Buffer().CharacterCount();
}

QRect DocumentEditorAccessible::characterRect(int offset) const {
    const QRect cell = Editor()->CellRect(Editor()->Buffer().PositionOf(offset));
    // CellRect is in viewport coordinates, while assistive technology asks for screen coordinates.
    return QRect(Editor()->viewport()->mapToGlobal(cell.topLeft()), cell.size());
}

int DocumentEditorAccessible::offsetAtPoint(const QPoint& point) const {
    // The point arrives in screen coordinates and is mapped into the viewport before the lookup.
    const QPoint local = Editor()->viewport()->mapFromGlobal(point);
    return Editor()->Buffer().OffsetOf(Editor()->PositionAt(local));
}

void DocumentEditorAccessible::scrollToSubstring(int startIndex, int) {
    const toc::TextPosition at = Editor()->Buffer().PositionOf(startIndex);
    if (at.line < Editor()->TopLine() ||
        at.line >= Editor()->TopLine() + Editor()->verticalScrollBar()->pageStep())
        Editor()->ScrollToLine(at.line);
}

// The editor reports no text attributes: an empty string and an empty range at the offset.
QString DocumentEditorAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

// Delete and insert are replacements with empty text or an empty range, so each goes through
// ReplaceText as one undo step.
void DocumentEditorAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void DocumentEditorAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void DocumentEditorAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    const toc::LineBuffer& b = Editor()->Buffer();
    Editor()->ReplaceText({b.PositionOf(startOffset), b.PositionOf(endOffset)}, text);
}

}  // namespace tocvert
