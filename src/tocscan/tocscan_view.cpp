#include "tocscan/tocscan_view.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "tocscan/findings_model.h"
#include "uicommon/title_tip_delegate.h"

namespace toc {
namespace {

bool IsEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

CTocscanView::CTocscanView(QWidget* parent) : QTreeView(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);  // keeps appending many thousands of rows cheap
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    setSortingEnabled(false);
    setTextElideMode(Qt::ElideRight);
    setItemDelegate(new ui::TitleTipDelegate(this));
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(true);
}

void CTocscanView::SetUpColumns() {
    constexpr int kWidths[] = {70, 70, 70, 100};
    for (int column = 0; column < 4; ++column) setColumnWidth(column, kWidths[column]);
}

void CTocscanView::SelectRow(int row) {
    if (!model() || row < 0 || row >= model()->rowCount())
        return;
    const QModelIndex index = model()->index(row, 0);
    selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

int CTocscanView::SelectedRow() const {
    if (!selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

bool CTocscanView::event(QEvent* event) {
    // Claiming F1 before the shortcuts see it keeps the window's help command away.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        event->accept();
        return true;
    }
    return QTreeView::event(event);
}

void CTocscanView::keyPressEvent(QKeyEvent* event) {
    // F1 on the list shows no help; Enter opens the viewer when it is released.
    if (event->key() == Qt::Key_F1 || IsEnter(event)) {
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void CTocscanView::keyReleaseEvent(QKeyEvent* event) {
    if (IsEnter(event) && !event->isAutoRepeat()) {
        event->accept();
        OpenSelected();
        return;
    }
    QTreeView::keyReleaseEvent(event);
}

void CTocscanView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    OpenSelected();
}

void CTocscanView::OpenSelected() {
    const int row = SelectedRow();
    if (row >= 0)
        emit openViewer(row);
}

}  // namespace toc
