/*
 * Records the editor's changes as undoable steps by comparing each reported change with a private
 * copy of the document's raw text. Attach switches off the document's own undo and starts the
 * copy. Changed keeps the copy in step and pushes a step for each real edit. Undo and Redo replay
 * a step through Apply, which sets applying_ so that the resulting change updates the copy without
 * being recorded again.
 */
#include "tocvert/edit_history.h"

#include <QTextCursor>
#include <QTextDocument>

namespace tocvert {
namespace {

QString TextAt(QTextDocument* doc, int position, int length) {
    QTextCursor cursor(doc);
    cursor.setPosition(position);
    cursor.setPosition(position + length, QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

}  // namespace

void EditHistory::Attach(QTextDocument* doc) {
    // The previous document's signals are cut, so its later changes no longer reach this history.
    if (doc_)
        disconnect(doc_, nullptr, this, nullptr);
    doc_ = doc;
    doc_->setUndoRedoEnabled(false);
    text_ = doc_->toRawText();
    Clear();
    connect(doc_, &QTextDocument::contentsChange, this, &EditHistory::Changed);
}

void EditHistory::Clear() {
    undo_.clear();
    redo_.clear();
}

void EditHistory::Changed(int position, int removed, int added) {
    // The document reports its final block end too; a change that reaches past the copy
    // cannot be recorded exactly, so the copy starts again and the history with it.
    if (position < 0 || removed < 0 || added < 0 || position + removed > text_.size() ||
        position + added > doc_->characterCount()) {
        text_ = doc_->toRawText();
        Clear();
        return;
    }
    QString after = TextAt(doc_, position, added);
    // A change made by Undo or Redo only updates the copy; recording it would push the step back
    // and clear redo.
    if (applying_) {
        text_.replace(position, removed, after);
        return;
    }
    QString before = text_.mid(position, removed);
    if (before == after)
        return;  // a change of format only
    text_.replace(position, removed, after);
    // A new edit makes the undone steps unreachable.
    redo_.clear();
    undo_.push_back({position, std::move(before), std::move(after)});
    if (undo_.size() > kUndoLimit)
        undo_.pop_front();
}

int EditHistory::Apply(int position, int length, const QString& text) {
    applying_ = true;
    QTextCursor cursor(doc_);
    cursor.setPosition(position);
    cursor.setPosition(position + length, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    applying_ = false;
    // The caret goes to the end of the inserted text.
    return position + static_cast<int>(text.size());
}

int EditHistory::Undo() {
    if (undo_.empty())
        return -1;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    // The text the step put in is swapped back for what it removed; e.g. typing "ab" at 5 stores
    // {5, "", "ab"}, Undo replaces 2 characters at 5 with "" and returns 5, and Redo inserts "ab"
    // at 5 and returns 7.
    const int caret = Apply(step.position, static_cast<int>(step.after.size()), step.before);
    redo_.push_back(std::move(step));
    return caret;
}

int EditHistory::Redo() {
    if (redo_.empty())
        return -1;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    const int caret = Apply(step.position, static_cast<int>(step.before.size()), step.after);
    undo_.push_back(std::move(step));
    return caret;
}

}  // namespace tocvert
