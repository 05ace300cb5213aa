/*
 * Formats the window title and the caret pane text from plain values.
 */
#include "tocvert/window_texts.h"

namespace tocvert {

// A modified "/a.txt" gives "Tocvert - /a.txt*"; an empty path gives "Tocvert" whatever modified
// is.
QString ComposeTitle(const QString& currentPath, bool modified) {
    QString title = QStringLiteral("Tocvert");
    if (currentPath.isEmpty())
        return title;
    title += QStringLiteral(" - ") + currentPath;
    if (modified)
        title += u'*';
    return title;
}

QString CaretPaneText(int line, int column, int lineCount) {
    return QStringLiteral("Стр: %1   Кол: %2   Всего: %3").arg(line).arg(column).arg(lineCount);
}

}  // namespace tocvert
