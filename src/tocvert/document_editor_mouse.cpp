// The editor's mouse gestures beyond a click: the triple click that selects a line, and
// dragging text — the editor's own selection to another place (moved, or copied with Ctrl)
// or to another program, and another program's text into the editor.
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

#include "tocvert/document_editor.h"

namespace tocvert {

using toc::TextPosition;

// A click soon after a double click, where it was, selects the whole line with its break.
bool DocumentEditor::SelectLineOnTripleClick(QMouseEvent* e) {
    if (!tripleClick_.isActive() ||
        (e->position().toPoint() - tripleClickPoint_).manhattanLength() >=
            QApplication::startDragDistance())
        return false;
    tripleClick_.stop();
    const int line = PositionAt(e->position().toPoint()).line;
    const TextPosition end = line + 1 < buffer_.LineCount()
                                 ? TextPosition{line + 1, 0}
                                 : buffer_.Moved({line, 0}, toc::CaretMove::LineEnd);
    buffer_.Select({{line, 0}, end});
    return true;
}

void DocumentEditor::StartSelectionDrag() {
    dragStart_.reset();
    auto* data = new QMimeData;
    data->setText(SelectedText());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    dragging_ = true;
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    // A drop on the editor itself ended the drag there (DropText); one elsewhere that took
    // the text away takes it from here.
    const bool droppedElsewhere = dragging_;
    dragging_ = false;
    if (droppedElsewhere && action == Qt::MoveAction)
        buffer_.ReplaceSelection({});
}

// Dropped text goes in where it is dropped, converted as pasted text is; the editor's own
// selection moves there as one undo step.
void DocumentEditor::DropText(QDropEvent* e) {
    const TextPosition at = PositionAt(e->position().toPoint());  // viewport coordinates
    if (dragging_) {
        dragging_ = false;
        const bool copy = e->modifiers() & Qt::ControlModifier;
        buffer_.MoveText(buffer_.Selection(), at, copy);
        e->setDropAction(copy ? Qt::CopyAction : Qt::MoveAction);
        e->accept();
        return;
    }
    MoveCaret(at);
    InsertText(e->mimeData()->text());
    e->acceptProposedAction();
}

// While text is dragged over the editor, a caret shows where it would go in.
void DocumentEditor::ShowDropCaret(std::optional<TextPosition> at) {
    if (dropCaret_)
        viewport()->update(CellRect(*dropCaret_));
    dropCaret_ = at;
    if (dropCaret_)
        viewport()->update(CellRect(*dropCaret_));
}

}  // namespace tocvert
