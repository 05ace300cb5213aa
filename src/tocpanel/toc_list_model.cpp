/*
 * Stores the panel rows as a single byte string plus end offsets. data() converts a row to editor
 * text only when the view asks for it.
 */
#include "tocpanel/toc_list_model.h"

#include <string_view>

#include "uicommon/editor_text.h"

namespace toc {

void TocListModel::SetEntries(const TocList& entries) {
    beginResetModel();
    std::size_t most = 0;  // the panel's texts are never longer than the blocks'
    for (const TocListEntry& entry : entries) most += entry.text.size();
    // Swapping with an empty string releases the old buffer, which clear() would keep.
    std::string().swap(texts_);
    texts_.reserve(most);
    ends_.clear();
    ends_.reserve(entries.size());
    for (const TocListEntry& entry : entries) {
        texts_ += PanelItemText(entry.text);
        // ends_ holds cumulative offsets. The texts "ab" and "cde" give texts_ = "abcde" and ends_
        // = {2, 5}.
        ends_.push_back(static_cast<std::uint32_t>(texts_.size()));
    }
    texts_.shrink_to_fit();
    endResetModel();
}

int TocListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(ends_.size());
}

QVariant TocListModel::data(const QModelIndex& index, int role) const {
    const auto row = static_cast<std::size_t>(index.row());
    if (!index.isValid() || row >= ends_.size() || role != Qt::DisplayRole)
        return {};
    // For row 1 in that example, begin is 2 and the length is 5 - 2 = 3, which gives "cde".
    const std::uint32_t begin = row == 0 ? 0 : ends_[row - 1];
    return ui::ToEditorText(std::string_view(texts_).substr(begin, ends_[row] - begin));
}

}  // namespace toc
