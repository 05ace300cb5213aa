#include "tocpanel/toc_list_model.h"

#include "uicommon/editor_text.h"

namespace toc {

void TocListModel::SetEntries(const TocList& entries) {
    beginResetModel();
    texts_.clear();
    texts_.reserve(static_cast<qsizetype>(entries.size()));
    for (const TocListEntry& entry : entries)
        texts_.append(ui::ToEditorText(PanelItemText(entry.text)));
    endResetModel();
}

int TocListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

QVariant TocListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= texts_.size() || role != Qt::DisplayRole)
        return {};
    return texts_[index.row()];
}

}  // namespace toc
