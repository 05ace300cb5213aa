#pragma once
// Title tips: a cell whose text does not fit shows the whole text as its tooltip; a cell
// that fits shows none.
//
// Use: view->setItemDelegate(new TitleTipDelegate(view)).
#include <QStyledItemDelegate>

namespace ui {

class TitleTipDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

}  // namespace ui
