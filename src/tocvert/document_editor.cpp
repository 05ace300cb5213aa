#include "tocvert/document_editor.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextDocumentLayout>

#include "tocpanel/editor_commands.h"
#include "uicommon/editor_text.h"

namespace tocvert {
namespace {

QFont EditorFont() {
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    if (!QFontInfo(font).fixedPitch()) {
        font.setFamily(QStringLiteral("Liberation Mono"));
        if (!QFontInfo(font).fixedPitch())
            font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    }
    return font;
}

}  // namespace

DocumentEditor::DocumentEditor(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
    setFont(EditorFont());
    setTabStopDistance(QFontMetricsF(font()).horizontalAdvance(u' ') * 8);
    history_ = new EditHistory(this);
    history_->Attach(document());
}

void DocumentEditor::SetLines(const toc::Lines& lines, const std::function<void()>& between) {
    std::string joined;
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 1;
    joined.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i)
            joined += '\n';
        joined += lines[i];
    }
    // A new document filled before the editor sees it is laid out once, with no undo record
    // of the whole text: much faster for large documents than replacing the text in place.
    auto* fresh = new QTextDocument(this);
    fresh->setDocumentLayout(new QPlainTextDocumentLayout(fresh));
    fresh->setDefaultFont(font());
    fresh->setUndoRedoEnabled(false);
    // A large text goes in a piece at a time, with the window answering between the pieces.
    constexpr std::size_t kPiece = std::size_t{1} << 18;
    QTextCursor end(fresh);
    for (std::size_t start = 0; start < joined.size();) {
        std::size_t stop = std::min(joined.size(), start + kPiece);
        if (stop < joined.size()) {
            const std::size_t lf = joined.find('\n', stop);
            stop = lf == std::string::npos ? joined.size() : lf + 1;
        }
        end.insertText(ui::ToEditorText(std::string_view(joined).substr(start, stop - start)));
        start = stop;
        if (between && start < joined.size())
            between();
    }
    setDocument(fresh);  // deletes the previous document, a child of the editor
    history_->Attach(fresh);
    moveCursor(QTextCursor::Start);
}

toc::Lines DocumentEditor::Lines() const {
    return toc::EditorLines(*document());
}

void DocumentEditor::ClearUndo() {
    history_->Clear();
}
bool DocumentEditor::CanUndo() const {
    return history_->CanUndo();
}
bool DocumentEditor::CanRedo() const {
    return history_->CanRedo();
}
std::size_t DocumentEditor::UndoSteps() const {
    return history_->UndoSteps();
}
void DocumentEditor::Undo() {
    MoveCaret(history_->Undo());
}
void DocumentEditor::Redo() {
    MoveCaret(history_->Redo());
}

void DocumentEditor::MoveCaret(int position) {
    if (position < 0)
        return;
    QTextCursor cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
}

// The standard menu's undo and redo would ask the document's own history, which is off.
void DocumentEditor::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* menu = createStandardContextMenu(e->pos());
    for (QAction* a : menu->actions()) {
        if (a->objectName() == QStringLiteral("edit-undo")) {
            a->setEnabled(CanUndo());
            a->disconnect();
            connect(a, &QAction::triggered, this, &DocumentEditor::Undo);
        } else if (a->objectName() == QStringLiteral("edit-redo")) {
            a->setEnabled(CanRedo());
            a->disconnect();
            connect(a, &QAction::triggered, this, &DocumentEditor::Redo);
        }
    }
    menu->exec(e->globalPos());
    delete menu;
}

bool DocumentEditor::event(QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        e->accept();  // the key comes to keyPressEvent, which drops it
        return true;
    }
    return QPlainTextEdit::event(e);
}

QString DocumentEditor::Storable(const QString& text) {
    // Line ends of other systems are line ends here, not carriage-return glyphs.
    // A line break inside a line (U+2028) is an ordinary one: the documents have no other.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(u'\r', u'\n')
        .replace(QChar(0x2028), u'\n');
    const ui::DocumentText stored = ui::FromEditorText(lines);
    if (stored.replaced == 0)
        return lines;
    emit replacementsMade(stored.replaced);
    return ui::ToEditorText(stored.text);
}

void DocumentEditor::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1)
        return;
    // Shift+Enter would break the line inside it; the documents know only line ends.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        (e->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent plain(e->type(), e->key(), e->modifiers() & ~Qt::ShiftModifier, e->text(),
                        e->isAutoRepeat(), static_cast<ushort>(e->count()));
        QPlainTextEdit::keyPressEvent(&plain);
        emit caretEvent();
        return;
    }
    // The editor's own keys for these would ask the document's history, which is off.
    if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) {
        e->matches(QKeySequence::Undo) ? Undo() : Redo();
        emit caretEvent();
        return;
    }
    const QString text = e->text();
    const bool typed = !text.isEmpty() && text.at(0).isPrint();
    if (typed) {
        const QString storable = Storable(text);
        if (storable != text) {
            insertPlainText(storable);
            emit caretEvent();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(e);
    emit caretEvent();
}

void DocumentEditor::keyReleaseEvent(QKeyEvent* e) {
    QPlainTextEdit::keyReleaseEvent(e);
    emit caretEvent();
}

void DocumentEditor::mouseReleaseEvent(QMouseEvent* e) {
    QPlainTextEdit::mouseReleaseEvent(e);
    emit caretEvent();
}

void DocumentEditor::inputMethodEvent(QInputMethodEvent* e) {
    const QString storable = Storable(e->commitString());
    if (storable != e->commitString())
        e->setCommitString(storable);
    QPlainTextEdit::inputMethodEvent(e);
}

void DocumentEditor::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText())
        return;
    insertPlainText(Storable(source->text()));
}

}  // namespace tocvert
