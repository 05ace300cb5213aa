/*
 * Replaces an item view's tooltip handling so that only a cell whose display text is clipped shows
 * that text as its tooltip.
 */
#include "uicommon/title_tip_delegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace ui {

bool TitleTipDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (!event || !view || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The wanted width comes from the style options filled for this index. For example, text
    // needing 150 pixels in a 120-pixel cell does not fit and gets a tip.
    const bool fits = sizeHint(opt, index).width() <= view->visualRect(index).width();
    if (text.isEmpty() || fits) {
        // Returning true without calling the base class keeps the model's own tooltip role from
        // being shown for cells that fit.
        QToolTip::hideText();
        return true;
    }
    // Passing the cell's rectangle hides the tip once the cursor leaves that cell.
    QToolTip::showText(event->globalPos(), text, view->viewport(), view->visualRect(index));
    return true;
}

}  // namespace ui
