/*
 * Builds a dock panel that lists the TOC blocks and counts how many there are and how many are
 * marked. Fill reloads the list from a TocList, where each row is one entry in order. A row's
 * index is both what jumpRequested sends and what GetMarkedIndices returns, so callers can map it
 * back to the same TocList. The marked counter follows the list's selection.
 */
#include "tocvert/toc_bar.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>

#include "uicommon/editor_text.h"

namespace tocvert {

CTocBar::CTocBar(QWidget* parent) : QDockWidget(QStringLiteral("Оглавление"), parent) {
    // The object name is what QMainWindow::saveState and restoreState use to find this dock again.
    setObjectName(QStringLiteral("TocBar"));
    auto* inside = new QWidget(this);
    auto* layout = new QVBoxLayout(inside);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    itemCounter_ = new QLabel(QStringLiteral("Пунктов оглавления: 0"), inside);
    markCounter_ = new QLabel(QStringLiteral("Помечено: 0"), inside);
    layout->addWidget(itemCounter_);
    layout->addWidget(markCounter_);
    list_ = new QListWidget(inside);
    // MultiSelection lets a plain click toggle a row, so several entries can be marked without
    // holding a key.
    list_->setSelectionMode(QAbstractItemView::MultiSelection);
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setUniformItemSizes(false);
    list_->setAlternatingRowColors(true);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(14);
    list_->setFont(font);
    layout->addWidget(list_, 1);
    setWidget(inside);
    setMinimumWidth(300);
    connect(list_, &QListWidget::itemSelectionChanged, this, &CTocBar::UpdateMarkCounter);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // A double click leaves only the clicked row marked, then asks to jump to it by its row
        // index.
        list_->clearSelection();
        item->setSelected(true);
        emit jumpRequested(list_->row(item));
    });
}

void CTocBar::Fill(const TocList& list, bool keepPosition) {
    // The top row is read before clearing, because clear() loses it. It is -1 when the list is
    // empty or nothing is at the top.
    const int firstVisible = list_->indexAt(QPoint(0, 0)).row();
    // Repainting is held off while every row is added.
    list_->setUpdatesEnabled(false);
    list_->clear();
    for (const TocListEntry& entry : list) list_->addItem(ui::ToEditorText(entry.text));
    if (keepPosition && list_->count() > 0 && firstVisible >= 0) {
        // The old top row is clamped to the new list. For example, a top row of 40 in a list that
        // now has 25 entries scrolls to row 24.
        const int row = std::min(firstVisible, list_->count() - 1);
        list_->scrollToItem(list_->item(row), QAbstractItemView::PositionAtTop);
    }
    list_->setUpdatesEnabled(true);
    itemCounter_->setText(QStringLiteral("Пунктов оглавления: %1").arg(list.size()));
    // The reload leaves no row marked, so the counter is set to zero directly.
    markCounter_->setText(QStringLiteral("Помечено: 0"));
}

std::vector<int> CTocBar::GetMarkedIndices() const {
    // Indices come out in ascending row order.
    std::vector<int> marked;
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->isSelected())
            marked.push_back(i);
    return marked;
}

void CTocBar::UpdateMarkCounter() {
    markCounter_->setText(
        QStringLiteral("Помечено: %1").arg(list_->selectionModel()->selectedRows().size()));
}

}  // namespace tocvert
