#pragma once
// Helpers shared by the two dictionary dialogs.
#include <QList>
#include <QString>
#include <vector>

class QPushButton;
class QTreeWidget;
class QWidget;

namespace toc {

// Rows "1", "2", ... with the texts, redrawing suspended; the list's own selection
// signals stay quiet while it is refilled.
void FillReportRows(QTreeWidget& list, const QList<QString>& texts);
// The selected rows, highest first: the order in which they can be erased.
std::vector<int> SelectedRowsDescending(const QTreeWidget& list);
QPushButton* DialogButton(const QString& text, QWidget* parent);

}  // namespace toc
