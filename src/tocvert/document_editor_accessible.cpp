#include "tocvert/document_editor_accessible.h"

#include <QScrollBar>

#include "tocvert/document_editor.h"
#include "uicommon/editor_text.h"

namespace tocvert {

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

void* DocumentEditorAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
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
    setSelection(0, startOffset, endOffset);
}

void DocumentEditorAccessible::removeSelection(int selectionIndex) {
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
    return QRect(Editor()->viewport()->mapToGlobal(cell.topLeft()), cell.size());
}

int DocumentEditorAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = Editor()->viewport()->mapFromGlobal(point);
    return Editor()->Buffer().OffsetOf(Editor()->PositionAt(local));
}

void DocumentEditorAccessible::scrollToSubstring(int startIndex, int) {
    const toc::TextPosition at = Editor()->Buffer().PositionOf(startIndex);
    if (at.line < Editor()->TopLine() ||
        at.line >= Editor()->TopLine() + Editor()->verticalScrollBar()->pageStep())
        Editor()->ScrollToLine(at.line);
}

QString DocumentEditorAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

}  // namespace tocvert
