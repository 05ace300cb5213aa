#include "tocvert/document_editor.h"

#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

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
}

void DocumentEditor::SetLines(const toc::Lines& lines) {
    std::string joined;
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 1;
    joined.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i)
            joined += '\n';
        joined += lines[i];
    }
    setPlainText(ui::ToEditorText(joined));
    moveCursor(QTextCursor::Start);
}

toc::Lines DocumentEditor::Lines() const {
    // The editor holds only characters with a byte of their own (see Storable).
    toc::Lines lines;
    const QTextDocument* doc = document();
    lines.reserve(static_cast<std::size_t>(doc->blockCount()));
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        std::string line = ui::FromEditorText(b.text()).text;
        while (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    // The piece after the last line feed counts only when it is not empty.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

void DocumentEditor::ClearUndo() {
    document()->clearUndoRedoStacks();
}

bool DocumentEditor::event(QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        e->accept();  // the key comes to keyPressEvent, which drops it
        return true;
    }
    return QPlainTextEdit::event(e);
}

QString DocumentEditor::Storable(const QString& text) {
    const ui::DocumentText stored = ui::FromEditorText(text);
    if (stored.replaced == 0)
        return text;
    emit replacementsMade(stored.replaced);
    return ui::ToEditorText(stored.text);
}

void DocumentEditor::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1)
        return;
    const QString text = e->text();
    const bool typed = !text.isEmpty() && text.at(0).isPrint();
    if (typed) {
        // A document that counts as unmodified never merges a new insertion into the last
        // undo step, so each typed character is a step of its own.
        document()->setModified(false);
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
