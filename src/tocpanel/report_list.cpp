/*
 * Builds the two-column QTreeWidget used by the dictionary dialogs and attaches TitleTips, an
 * event filter on its viewport that handles tooltip events. TitleTips is parented to the list, so
 * it lives exactly as long as the list. A tip appears only when a cell's text, measured in the
 * list's font plus kCellMargins, is wider than the cell; otherwise any tip still showing is
 * hidden.
 */
#include "tocpanel/report_list.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>
#include <QTreeWidget>

namespace toc {
namespace {

// Text margins of a cell in the default style: a few pixels on either side.
constexpr int kCellMargins = 8;

}  // namespace

QTreeWidget* MakeReportList(const QString& title, QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setColumnCount(2);
    list->setHeaderLabels({QStringLiteral("#"), title});
    list->headerItem()->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAllColumnsShowFocus(true);
    list->setTextElideMode(Qt::ElideRight);
    list->header()->setStretchLastSection(true);
    list->header()->setSectionsMovable(false);
    // The number column is 50 pixels wide and the stretched title column takes the rest. With the
    // horizontal scroll bar off, long titles are elided, and the tips show them whole.
    list->header()->resizeSection(0, 50);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    new TitleTips(list);
    return list;
}

TitleTips::TitleTips(QTreeWidget* list) : QObject(list), list_(list) {
    list->viewport()->installEventFilter(this);
}

QString TitleTips::TipAt(const QPoint& viewportPoint) const {
    const QModelIndex index = list_->indexAt(viewportPoint);
    if (!index.isValid())
        return {};
    const QString text = index.data().toString();
    const QRect cell = list_->visualRect(index);
    // Text 300 pixels wide in a 290-pixel cell needs 308, which is more than 290, so the tip is
    // shown.
    const int needed = list_->fontMetrics().horizontalAdvance(text) + kCellMargins;
    return needed > cell.width() ? text : QString();
}

bool TitleTips::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = TipAt(help->pos());
    // Returning true here and below keeps the view's own tooltip handling from running as well.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    const QRect cell = list_->visualRect(list_->indexAt(help->pos()));
    // Passing the cell rectangle hides the tip once the mouse leaves that cell.
    QToolTip::showText(list_->viewport()->mapToGlobal(cell.topLeft()), tip, list_->viewport(),
                       cell);
    return true;
}

}  // namespace toc
