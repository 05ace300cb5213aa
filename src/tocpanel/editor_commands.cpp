#include "tocpanel/editor_commands.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "engine/text.h"
#include "tocpanel/toc_commands.h"
#include "uicommon/editor_text.h"

namespace toc {
namespace {

QString JoinLines(const Lines& lines, bool lineFeedAfterLast) {
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += QChar('\n');
        text += ui::ToEditorText(lines[i]);
    }
    if (lineFeedAfterLast && !lines.empty())
        text += QChar('\n');
    return text;
}

// Lines first .. first + count - 1 with the line break after them; up to the end of the
// text when they reach its last line, where the break in front of them stays.
void ReplaceLines(QTextCursor& cursor, const QTextDocument& document, const LineReplacement& r) {
    const QTextBlock firstBlock = document.findBlockByNumber(r.first);
    const bool atEnd = !firstBlock.isValid() || r.first + r.count >= document.blockCount();
    const int start = firstBlock.isValid() ? firstBlock.position() : document.characterCount() - 1;
    const int end = atEnd ? document.characterCount() - 1
                          : document.findBlockByNumber(r.first + r.count).position();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    // An insertion at the very end starts a line of its own.
    const bool newLineFirst = !firstBlock.isValid() && start > 0;
    QString text = JoinLines(r.lines, !atEnd);
    if (newLineFirst && !text.isEmpty())
        text.prepend(QChar('\n'));
    cursor.insertText(text);
}

// Redrawing stays off while the editor changes and comes back with one full repaint.
class SuspendedRedraw {
public:
    explicit SuspendedRedraw(QPlainTextEdit& editor) : editor_(editor) {
        editor_.viewport()->setUpdatesEnabled(false);
    }
    ~SuspendedRedraw() {
        editor_.viewport()->setUpdatesEnabled(true);
        editor_.viewport()->update();
    }
    SuspendedRedraw(const SuspendedRedraw&) = delete;
    SuspendedRedraw& operator=(const SuspendedRedraw&) = delete;

private:
    QPlainTextEdit& editor_;
};

}  // namespace

// One reading for the save, the panel and its commands. The raw text keeps no-break spaces
// (code page 866 has one); blocks end in U+2029 and a line break inside a block is U+2028,
// both line feeds here.
Lines EditorLines(const QTextDocument& document) {
    return SplitEditorText(ui::FromEditorText(document.toRawText()).text);
}

void ApplyLineReplacements(QPlainTextEdit& editor, const LineReplacements& replacements) {
    if (replacements.empty())
        return;
    SuspendedRedraw redraw(editor);
    QTextDocument& document = *editor.document();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (auto r = replacements.rbegin(); r != replacements.rend(); ++r)
        ReplaceLines(cursor, document, *r);
    cursor.endEditBlock();
}

void InsertTocTagAtSelection(QPlainTextEdit& editor) {
    const QTextCursor selection = editor.textCursor();
    const int start = selection.selectionStart();
    const int line = editor.document()->findBlock(start).blockNumber();
    const int before = editor.document()->characterCount();
    ApplyLineReplacements(editor, InsertTocTag(line).replacements);
    // The caret stays on the text it stood in, now after the tag, so that typing goes on
    // there and not inside a marker line.
    QTextCursor caret(editor.document());
    caret.setPosition(std::min(start + editor.document()->characterCount() - before,
                               editor.document()->characterCount() - 1));
    editor.setTextCursor(caret);
}

void DeleteTocItemsInEditorSelection(QPlainTextEdit& editor) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    const QTextCursor selection = editor.textCursor();
    const QTextDocument& document = *editor.document();
    const int first = document.findBlock(selection.selectionStart()).blockNumber();
    const int end = document.findBlock(selection.selectionEnd()).blockNumber();
    const Lines lines = EditorLines(document);
    ApplyLineReplacements(editor, DeleteTocItemsInSelection(lines, first, end).replacements);
}

void ConvertSelectionCase(QPlainTextEdit& editor, SelectionCase to) {
    QTextCursor cursor = editor.textCursor();
    if (!cursor.hasSelection())
        return;
    QString text = cursor.selectedText();
    for (QChar& c : text) {
        const ui::DocumentText byte = ui::FromEditorText(QString(c));
        if (byte.replaced != 0 || byte.text.size() != 1)
            continue;
        const char b = byte.text[0];
        const char converted = to == SelectionCase::Upper ? ToUpper1251(b) : ToLower1251(b);
        c = QChar(ui::EditorChar(static_cast<unsigned char>(converted)));
    }
    cursor.insertText(text);
    editor.setTextCursor(cursor);
}

}  // namespace toc
