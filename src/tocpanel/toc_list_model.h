#pragma once
// The rows of the TOC panel's list: one per listed TOC block, its text as display text.
#include <QAbstractListModel>
#include <cstdint>
#include <string>
#include <vector>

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
    // The rows' texts as the panel shows them, side by side in the document's code page: a
    // long list costs about its bytes, not twice them and a string per row. A row's display
    // text is made when the view asks for it.
    std::string texts_;
    std::vector<std::uint32_t> ends_;  // where each row's text ends in texts_
};

}  // namespace toc
