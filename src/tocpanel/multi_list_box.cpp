#include "tocpanel/multi_list_box.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

#include "tocpanel/toc_item_delegate.h"

namespace toc {

CMultiListBox::CMultiListBox(QWidget* parent)
    : QListView(parent), delegate_(new TocItemDelegate(this)) {
    setModel(&model_);
    setItemDelegate(delegate_);
    setSelectionMode(QAbstractItemView::MultiSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setResizeMode(QListView::Adjust);
    // A long list is laid out a piece at a time, the window answering in between.
    setLayoutMode(QListView::Batched);
    setBatchSize(500);
    setWordWrap(true);
    setFrameShape(QFrame::StyledPanel);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit marksChanged(MarkedCount()); });
}

void CMultiListBox::Fill(const TocList& entries, bool keepPosition) {
    const int firstVisible = FirstVisibleRow();
    setUpdatesEnabled(false);
    delegate_->ClearHeights();
    model_.SetEntries(entries);
    if (keepPosition && firstVisible >= 0 && model_.rowCount() > 0)
        ScrollToTop(std::min(firstVisible, model_.rowCount() - 1));
    else
        scrollToTop();
    setUpdatesEnabled(true);
    viewport()->update();
    emit marksChanged(0);
}

void CMultiListBox::ScrollToTop(int row) {
    // A row past the first piece of a batched layout has no place yet: all rows get theirs.
    const LayoutMode mode = layoutMode();
    if (row >= batchSize())
        setLayoutMode(QListView::SinglePass);
    doItemsLayout();
    setLayoutMode(mode);
    scrollTo(model_.index(row), QAbstractItemView::PositionAtTop);
}

int CMultiListBox::FirstVisibleRow() const {
    const QModelIndex top = indexAt(QPoint(1, 1));
    if (top.isValid())
        return top.row();
    return model_.rowCount() > 0 ? 0 : -1;
}

std::vector<int> CMultiListBox::GetMarkedIndices() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

int CMultiListBox::MarkedCount() const {
    return static_cast<int>(selectionModel()->selectedIndexes().size());
}

void CMultiListBox::MarkAll() {
    const int firstVisible = FirstVisibleRow();
    setUpdatesEnabled(false);
    selectAll();
    if (firstVisible >= 0)
        ScrollToTop(firstVisible);
    setUpdatesEnabled(true);
    viewport()->update();
    emit marksChanged(MarkedCount());
}

void CMultiListBox::JumpToCaretRow() {
    const QModelIndex caret = currentIndex();
    if (!caret.isValid())
        return;
    selectionModel()->select(caret, QItemSelectionModel::ClearAndSelect);
    emit jumpRequested(caret.row());
}

void CMultiListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QListView::keyPressEvent(event);
        return;
    }
    JumpToCaretRow();
    QListView::keyPressEvent(event);
    // The panel around the list would otherwise take the same Enter for a second jump.
    event->accept();
}

// A double click toggles nothing further: the row it hits becomes the caret row, which
// alone stays marked.
void CMultiListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex hit = indexAt(event->position().toPoint());
    if (hit.isValid())
        selectionModel()->setCurrentIndex(hit, QItemSelectionModel::NoUpdate);
    JumpToCaretRow();
    event->accept();
}

void CMultiListBox::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    viewport()->update();
}

void CMultiListBox::resizeEvent(QResizeEvent* event) {
    // Word-wrapped rows change their heights with the width.
    delegate_->ClearHeights();
    QListView::resizeEvent(event);
}

}  // namespace toc
