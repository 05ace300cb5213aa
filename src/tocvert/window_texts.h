#pragma once
// The texts the main window shows about the document: its title and the caret pane.
#include <QString>

namespace tocvert {

// "Tocvert", then " - " and the path when a document is open, then "*" when it is modified.
QString ComposeTitle(const QString& currentPath, bool modified);
// Line, column and line count, all counted from 1.
QString CaretPaneText(int line, int column, int lineCount);

}  // namespace tocvert
