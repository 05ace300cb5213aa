/*
 * Paints each panel row and reports its size. sizeHint keeps heights_ as a per-row cache that is
 * valid for a single viewport width: a new width zeroes every cached height, and a zero height is
 * measured again through RowHeight on the next request. paint draws with the same font, flags and
 * margins that RowHeight measures with, so the wrapped text fits the row it was given.
 */
#include "tocpanel/toc_item_delegate.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QPainter>

namespace toc {
namespace {

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QFont ItemFontFor() {
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(14);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

}  // namespace

TocItemDelegate::TocItemDelegate(QAbstractItemView* view)
    : QStyledItemDelegate(view), view_(view), font_(ItemFontFor()) {}

QRect TocItemDelegate::TextRect(const QRect& row) const {
    return row.adjusted(kMargin, kMargin, -kMargin, 0);
}

int TocItemDelegate::RowHeight(const QString& text, int width) const {
    // The bounds are 2^20 pixels tall, so only the width limits the wrap. The width is at least 1
    // even in a very narrow panel.
    const QRect bounds(0, 0, std::max(width - 2 * kMargin, 1), 1 << 20);
    const int textHeight =
        text.isEmpty() ? 0 : QFontMetrics(font_).boundingRect(bounds, kTextFlags, text).height();
    const int height = textHeight + kExtraHeight;
    // An empty text gives 0 + 6 = 6, below 16, so the row gets 24 pixels and stays clickable.
    return height < kMinHeight ? kFallbackHeight : height;
}

void TocItemDelegate::ClearHeights() {
    heights_.clear();
    measuredWidth_ = -1;
}

QSize TocItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    const int width = view_->viewport()->width();
    // A new viewport width makes every wrapped height stale. The cached heights are zeroed rather
    // than dropped, so rows keep their slots.
    if (width != measuredWidth_) {
        heights_.assign(heights_.size(), 0);
        measuredWidth_ = width;
    }
    const auto row = static_cast<std::size_t>(index.row());
    if (row >= heights_.size())
        heights_.resize(static_cast<std::size_t>(index.model()->rowCount()), 0);
    // The model has fewer rows than the index names, so a fallback size is returned and nothing is
    // cached.
    if (row >= heights_.size())
        return {width, kFallbackHeight};
    int& height = heights_[row];
    if (height == 0)
        height = RowHeight(index.data().toString(), width);
    return {width, height};
}

void TocItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    if (!index.isValid())
        return;
    painter->save();
    // A row counts as marked when the view selects it. Selection drives both the highlight fill
    // and the text colour.
    const bool marked = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    painter->fillRect(option.rect,
                      marked ? palette.brush(QPalette::Highlight) : QBrush(backgroundColour));
    painter->setFont(font_);
    painter->setPen(marked ? palette.color(QPalette::HighlightedText)
                           : palette.color(QPalette::Text));
    painter->drawText(TextRect(option.rect), kTextFlags, index.data().toString());
    if (drawSeparators) {
        painter->setPen(palette.color(QPalette::Text));
        const int y = option.rect.bottom();
        painter->drawLine(option.rect.right(), y, option.rect.left(), y);
    }
    painter->restore();
}

}  // namespace toc
