#include "tocvert/document_editor.h"

#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextDocumentLayout>

#include "tocvert/toc_list.h"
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
    // A new document filled before the editor sees it is laid out once, with no undo record
    // of the whole text: much faster for large documents than replacing the text in place.
    auto* fresh = new QTextDocument(this);
    fresh->setDocumentLayout(new QPlainTextDocumentLayout(fresh));
    fresh->setDefaultFont(font());
    fresh->setUndoRedoEnabled(false);
    fresh->setPlainText(ui::ToEditorText(joined));
    fresh->setUndoRedoEnabled(true);
    setDocument(fresh);  // deletes the previous document, a child of the editor
    moveCursor(QTextCursor::Start);
}

toc::Lines DocumentEditor::Lines() const {
    // The editor holds only characters with a byte of their own (see Storable).
    // The raw text keeps no-break spaces (code page 866 has one); blocks end in U+2029.
    return SplitEditorText(ui::FromEditorText(document()->toRawText()).text);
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
    // Line ends of other systems are line ends here, not carriage-return glyphs.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const ui::DocumentText stored = ui::FromEditorText(lines);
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
