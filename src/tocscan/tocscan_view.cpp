#include "tocscan/tocscan_view.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <utility>

#include "tocscan/findings_model.h"
#include "uicommon/title_tip_delegate.h"

namespace toc {
namespace {

bool IsEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

// A table rather than a tree: it keeps nothing per row, so appending rows to a list of
// hundreds of thousands costs the same as to an empty one.
CTocscanView::CTocscanView(QWidget* parent) : QTableView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTextElideMode(Qt::ElideRight);
    setItemDelegate(new ui::TitleTipDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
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
    return QTableView::event(event);
}

void CTocscanView::keyPressEvent(QKeyEvent* event) {
    // F1 on the list shows no help; Enter opens the viewer when it is released.
    if (IsEnter(event)) {
        if (!event->isAutoRepeat())
            enterPressedHere_ = true;
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void CTocscanView::keyReleaseEvent(QKeyEvent* event) {
    if (IsEnter(event) && !event->isAutoRepeat()) {
        event->accept();
        if (std::exchange(enterPressedHere_, false))
            OpenSelected();
        return;
    }
    QTableView::keyReleaseEvent(event);
}

void CTocscanView::focusOutEvent(QFocusEvent* event) {
    enterPressedHere_ = false;
    QTableView::focusOutEvent(event);
}

void CTocscanView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    OpenSelected();
}

void CTocscanView::OpenSelected() {
    const int row = SelectedRow();
    if (row >= 0)
        emit openViewer(row);
}

}  // namespace toc
