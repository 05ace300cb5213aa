#pragma once
// The rows of the TOC panel's list: one per listed TOC block, its text as display text.
#include <QAbstractListModel>
#include <QStringList>

#include "tocpanel/toc_panel_entry.h"

namespace toc {

class TocListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces every row (a model reset: the view drops its marks).
    void SetEntries(const TocList& entries);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QStringList texts_;
};

}  // namespace toc
