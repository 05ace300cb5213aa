#pragma once
// Draws a TOC panel row: the text word-wrapped in a fixed-pitch font, the highlight of a
// marked row, a separator under every row and no focus rectangle. Row heights are measured
// once per row and width and kept, so that long lists stay quick to lay out.
#include <QColor>
#include <QFont>
#include <QStyledItemDelegate>
#include <vector>

class QAbstractItemView;

namespace toc {

class TocItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kMargin = 3;       // left, top and right of the text
    static constexpr int kExtraHeight = 6;  // added to the text's height
    static constexpr int kMinHeight = 16;   // below this a row gets kFallbackHeight
    static constexpr int kFallbackHeight = 24;

    explicit TocItemDelegate(QAbstractItemView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The height of a row of this text at this width.
    int RowHeight(const QString& text, int width) const;
    // Forget every measured height (new rows, new width).
    void ClearHeights();

    const QFont& ItemFont() const { return font_; }

    QColor backgroundColour = Qt::white;
    bool drawSeparators = true;

private:
    QRect TextRect(const QRect& row) const;

    QAbstractItemView* view_;
    QFont font_;
    mutable std::vector<int> heights_;  // per row; 0 = not yet measured
    mutable int measuredWidth_ = -1;
};

}  // namespace toc
