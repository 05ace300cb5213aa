/*
 * Draws each panel button face on a transparent 20-by-20 antialiased pixmap, choosing a small
 * drawing helper by button kind. The helpers share the kInk colour and the round-capped pen from
 * Pen, and all work in coordinates inside the 20-pixel square. Refresh, Undo and Redo use the same
 * arc-arrow helper and differ only in start and sweep. Shallower and Deeper are mirrored arrows,
 * and Capitals and SentenceCase swap the letter sizes.
 */
#include "tocpanel/panel_icons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>
#include <cmath>

namespace toc {
namespace {

constexpr int kSize = 20;
const QColor kInk(0x20, 0x40, 0x80);

QPen Pen(const QColor& colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The shaft lies on y 10 and both head strokes run from the tip back to x head. For toRight the
// tip is at 17 and the strokes end at 11; otherwise the tip is at 3 and they end at 9.
void Arrow(QPainter& p, bool toRight) {
    const qreal tip = toRight ? 17 : 3;
    const qreal tail = toRight ? 3 : 17;
    const qreal head = toRight ? 11 : 9;
    p.setPen(Pen(kInk, 2.5));
    p.drawLine(QPointF(tail, 10), QPointF(tip, 10));
    p.drawLine(QPointF(tip, 10), QPointF(head, 4));
    p.drawLine(QPointF(tip, 10), QPointF(head, 16));
}

// "a > A" or "A > a": the case change, the small letter small and the capital large.
void CaseChange(QPainter& p, bool toCapitals) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    // Pixel sizes, unlike point sizes, keep the letters fitting the 20-pixel face at any screen
    // resolution.
    font.setPixelSize(toCapitals ? 9 : 14);
    p.setFont(font);
    p.setPen(kInk);
    // The left cell spans x 0 to 8 and the right x 11 to 20, both bottom-aligned so the small and
    // large letters share a baseline.
    p.drawText(QRectF(0, 1, 8, 18), Qt::AlignHCenter | Qt::AlignBottom,
               toCapitals ? QStringLiteral("a") : QStringLiteral("A"));
    font.setPixelSize(toCapitals ? 14 : 9);
    p.setFont(font);
    p.drawText(QRectF(11, 1, 9, 18), Qt::AlignHCenter | Qt::AlignBottom,
               toCapitals ? QStringLiteral("A") : QStringLiteral("a"));
    p.setPen(Pen(QColor(0xc0, 0x60, 0x10), 1.4));
    // Two short strokes form a chevron in the gap, pointing from the first letter to the second.
    p.drawLine(QPointF(7.5, 6), QPointF(10, 8));
    p.drawLine(QPointF(10, 8), QPointF(7.5, 10));
}

void Cross(QPainter& p) {
    p.setPen(Pen(QColor(0xd0, 0x20, 0x20), 3));
    p.drawLine(QPointF(4, 4), QPointF(16, 16));
    p.drawLine(QPointF(16, 4), QPointF(4, 16));
}

void Tick(QPainter& p) {
    p.setPen(Pen(QColor(0x20, 0x90, 0x30), 3));
    p.drawPolyline(QPolygonF({QPointF(3, 10), QPointF(8, 15), QPointF(17, 4)}));
}

// An arc of the circle round the icon's centre with an arrowhead at its end: from the
// angle start (degrees, anticlockwise from three o'clock) through sweep degrees, negative
// for clockwise.
void RoundArrow(QPainter& p, qreal start, qreal sweep) {
    const QPointF centre(10, 11);
    const qreal radius = 6;
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    // arcMoveTo puts the path at the start angle without drawing a line from the origin to the
    // arc.
    path.arcMoveTo(circle, start);
    path.arcTo(circle, start, sweep);
    p.setPen(Pen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    const qreal end = qDegreesToRadians(start + sweep);
    const qreal turn = sweep < 0 ? -1 : 1;
    // The direction of travel at the end of the arc, in screen coordinates.
    const QPointF along(-std::sin(end) * turn, -std::cos(end) * turn);
    const QPointF across(-along.y(), along.x());
    // The head reaches 3.5 pixels beyond the arc's end, and its base lies 1.5 pixels behind the
    // end and spans 7 pixels.
    const QPointF tip = path.currentPosition() + along * 3.5;
    const QPointF back = path.currentPosition() - along * 1.5;
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({tip, back + across * 3.5, back - across * 3.5}));
}

void MarkedList(QPainter& p) {
    for (int row = 0; row < 4; ++row) {
        // Four rows 4.5 pixels apart, starting at y 3.5; the middle two get a filled band under
        // white lines.
        const qreal y = 3.5 + row * 4.5;
        const bool marked = row == 1 || row == 2;
        if (marked)
            p.fillRect(QRectF(2, y - 2, 16, 4), QColor(0x30, 0x70, 0xc0));
        p.setPen(Pen(marked ? Qt::white : kInk, 1.2));
        p.drawLine(QPointF(4, y), QPointF(16, y));
    }
}

}  // namespace

QIcon PanelIcon(PanelButton button) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (button) {
        case PanelButton::Shallower:
            Arrow(p, false);
            break;
        case PanelButton::Deeper:
            Arrow(p, true);
            break;
        case PanelButton::Capitals:
            CaseChange(p, true);
            break;
        case PanelButton::SentenceCase:
            CaseChange(p, false);
            break;
        case PanelButton::Delete:
            Cross(p);
            break;
        case PanelButton::Filter:
            Tick(p);
            break;
        case PanelButton::Refresh:
            // From 60 degrees, 290 degrees clockwise, which leaves a 70-degree gap. Undo is the
            // upper half anticlockwise from three o'clock, and Redo is the same half clockwise
            // from nine o'clock.
            RoundArrow(p, 60, -290);
            break;
        case PanelButton::Undo:
            RoundArrow(p, 0, 180);
            break;
        case PanelButton::Redo:
            RoundArrow(p, 180, -180);
            break;
        case PanelButton::MarkAll:
            MarkedList(p);
            break;
    }
    // The painter is ended before the pixmap goes to the icon, so no painting is still open on it.
    p.end();
    return QIcon(pixmap);
}

}  // namespace toc
