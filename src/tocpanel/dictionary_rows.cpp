/*
 * Fills a two-column list widget with numbered rows, reads its selected rows, and makes dialog
 * buttons.
 */
#include "tocpanel/dictionary_rows.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <algorithm>

namespace toc {

void FillReportRows(QTreeWidget& list, const QList<QString>& texts) {
    // Keeps clearing the list from emitting a selection change per removed row.
    const QSignalBlocker quiet(list.selectionModel());
    list.setUpdatesEnabled(false);
    list.clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // The first column is the 1-based row number, aligned right.
        auto* row = new QTreeWidgetItem({QString::number(i + 1), texts[i]});
        row->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        rows.append(row);
    }
    // Adding all rows in one call, with updates off, repaints once.
    list.addTopLevelItems(rows);
    list.setUpdatesEnabled(true);
}

std::vector<int> SelectedRowsDescending(const QTreeWidget& list) {
    std::vector<int> rows;
    for (QTreeWidgetItem* item : list.selectedItems())
        rows.push_back(list.indexOfTopLevelItem(item));
    // Highest index first, so a caller removing rows in this order does not shift the rows still
    // to come.
    std::sort(rows.rbegin(), rows.rend());
    return rows;
}

QPushButton* DialogButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    // With autoDefault off, Enter in a dialog does not press this button just because it has
    // focus.
    button->setAutoDefault(false);
    button->setMinimumWidth(90);
    return button;
}

}  // namespace toc
