/*
 * Paints a progress bar whose filled part takes position_'s share of the range lower_..upper_,
 * scaled to the widget's width in pixels. The text is centred and drawn twice under two clip
 * rectangles, so it shows in the base colour over the fill and in the highlight colour over the
 * rest. SetPos repaints only when the filled width in pixels changes, and resizeEvent forgets the
 * last painted width so that the next SetPos repaints. The text is the custom window text when one
 * is set, otherwise the whole percentage done.
 */
#include "tocscan/text_progress_ctrl.h"

#include <QPainter>

#include <algorithm>

namespace toc {

TextProgressCtrl::TextProgressCtrl(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(22);
}

void TextProgressCtrl::SetPos(int position) {
    position_ = position;
    // Repaint only when the bar would look different.
    const int width = BarWidth();
    // With a width of 100 pixels and a range of 0..1000, positions 500 to 509 all give 50 pixels,
    // so only the first of them causes a repaint.
    if (width == paintedWidth_)
        return;
    paintedWidth_ = width;
    update();
}

void TextProgressCtrl::SetWindowText(const QString& text) {
    if (text == customText_)
        return;
    customText_ = text;
    update();
}

QString TextProgressCtrl::ShownText() const {
    if (!customText_.isEmpty())
        return customText_;
    if (upper_ <= lower_)
        return QStringLiteral("0%");
    // The division truncates: with a range of 0..100, position 37 shows "37%", and with 0..3,
    // position 2 shows "66%".
    return QStringLiteral("%1%").arg((position_ - lower_) * 100 / (upper_ - lower_));
}

QSize TextProgressCtrl::sizeHint() const {
    return {240, 22};
}

int TextProgressCtrl::BarWidth() const {
    if (upper_ <= lower_)
        return 0;
    // Clamping keeps the bar inside the widget: with a range of 0..100 and position 150, done is
    // 100. The long long keeps done times width from overflowing int.
    const long long done = std::clamp(position_, lower_, upper_) - lower_;
    return static_cast<int>(done * width() / (upper_ - lower_));
}

void TextProgressCtrl::resizeEvent(QResizeEvent* event) {
    // No width is ever -1, so the next SetPos always repaints after a resize.
    paintedWidth_ = -1;
    QWidget::resizeEvent(event);
}

void TextProgressCtrl::paintEvent(QPaintEvent*) {
    // An empty or inverted range paints nothing at all, not even the frame.
    if (upper_ <= lower_)
        return;
    QPainter painter(this);
    const QRect all = rect();
    const int barWidth = BarWidth();
    const QRect bar(0, 0, barWidth, all.height());
    const QRect rest(barWidth, 0, all.width() - barWidth, all.height());
    const QColor barColour = palette().color(QPalette::Highlight);
    const QColor backColour = palette().color(QPalette::Base);
    painter.fillRect(bar, barColour);
    painter.fillRect(rest, backColour);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    painter.setFont(font);
    const QString text = ShownText();
    // Each copy of the text is clipped to one side of the bar's edge, so a character split by the
    // edge gets two colours.
    painter.setClipRect(bar);
    painter.setPen(backColour);
    painter.drawText(all, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter.setClipRect(rest);
    painter.setPen(barColour);
    painter.drawText(all, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter.setClipping(false);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(all.adjusted(0, 0, -1, -1));
}

}  // namespace toc
