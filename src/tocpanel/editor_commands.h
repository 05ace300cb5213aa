#pragma once
// The editor side of the TOC commands: the text as lines, and a command's line replacements
// applied as one undo step with the editor's redrawing suspended.
#include "store/lines.h"
#include "tocpanel/line_replacement.h"

class QPlainTextEdit;
class QTextDocument;

namespace toc {

// The editor's lines: the one reading of its text, for the save as for the TOC commands.
// Cut at line feeds; an empty last line (the text ends with a line feed) is not a line;
// carriage returns at line ends are dropped.
Lines EditorLines(const QTextDocument& document);

// One undo step (Ctrl+Z undoes them all). The caret and selection are left where the
// editor puts them; does nothing for an empty list.
void ApplyLineReplacements(QPlainTextEdit& editor, const LineReplacements& replacements);

// "&Вставить тег оглавления": an empty tag in front of the line of the selection start; the
// caret then stands on that line, after the tag, where the selection started, unselected.
void InsertTocTagAtSelection(QPlainTextEdit& editor);
// "&Удалить пункты оглавления": the item lines of the blocks in the selection.
void DeleteTocItemsInEditorSelection(QPlainTextEdit& editor);

enum class SelectionCase { Upper, Lower };
// "В &верхний регистр" / "В &нижний регистр": the code page 1251 letters of the selection;
// characters outside that code page stay as they are. One undoable replacement.
void ConvertSelectionCase(QPlainTextEdit& editor, SelectionCase to);

}  // namespace toc
