#include "tocpanel/editor_commands.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScopeGuard>

#include "engine/text.h"
#include "tocpanel/toc_commands.h"

namespace toc {

void InsertTocTagAtSelection(LineBuffer& buffer) {
    const TextPosition start = buffer.Selection().start;
    const int before = buffer.LineCount();
    buffer.Apply(InsertTocTag(start.line).replacements);
    // The caret stays on the text it stood in, now after the tag, so that typing goes on
    // there and not inside a marker line.
    buffer.SetCaret({start.line + buffer.LineCount() - before, start.column});
}

void DeleteTocItemsInEditorSelection(LineBuffer& buffer) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    const TextRange selection = buffer.Selection();
    buffer.Apply(
        DeleteTocItemsInSelection(buffer.Packed(), selection.start.line, selection.end.line)
            .replacements);
}

void ConvertSelectionCase(LineBuffer& buffer, SelectionCase to) {
    if (!buffer.HasSelection())
        return;
    const std::string text = buffer.SelectedText();
    buffer.ReplaceSelection(to == SelectionCase::Upper ? UpperCase(text) : LowerCase(text));
}

}  // namespace toc
