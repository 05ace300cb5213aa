#pragma once
// The editor side of the TOC commands: the commands that act on the editor's selection,
// applied to its lines as one undo step each.
#include "text/line_buffer.h"

namespace toc {

// "&Вставить тег оглавления": an empty tag in front of the line of the selection start; the
// caret then stands on that line, after the tag, where the selection started, unselected.
void InsertTocTagAtSelection(LineBuffer& buffer);
// "&Удалить пункты оглавления": the item lines of the blocks in the selection.
void DeleteTocItemsInEditorSelection(LineBuffer& buffer);

enum class SelectionCase { Upper, Lower };
// "В &верхний регистр" / "В &нижний регистр": the letters of the selection; the caret then
// stands after it. One undoable replacement.
void ConvertSelectionCase(LineBuffer& buffer, SelectionCase to);

}  // namespace toc
