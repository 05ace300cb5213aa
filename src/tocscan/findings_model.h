#pragma once
// The five columns of the findings list over the findings of the document; rows are added
// as the scan hands its results over and never sorted or edited.
#include <QAbstractTableModel>

#include "scan/finding_store.h"

namespace toc {

class FindingsModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColumnNumber, ColumnDocument, ColumnLine, ColumnReason, ColumnItem, ColumnCount };

    // The findings must outlive the model; rows appear only through SyncRows.
    explicit FindingsModel(const FindingStore& findings, QObject* parent = nullptr);

    // Shows the findings added since the last call (or drops every row when the findings
    // were emptied).
    void SyncRows();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const FindingStore& findings_;
    int shown_ = 0;
};

// The text of one cell, as the list shows it: converted when it is shown, never kept.
QString FindingCellText(const FindingStore& findings, int row, int column);

}  // namespace toc
