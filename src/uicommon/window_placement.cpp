/*
 * Moves a main window's placement between the window, QSettings and the present work area. At
 * start, LoadPlacement reads the record with per-key defaults, FitPlacement orders its edges and
 * pushes it onto the screen, and ApplyPlacement sets the geometry and the show state. At close,
 * CurrentPlacement and SavePlacement run the other way. Rectangles travel as edges with right and
 * bottom exclusive, converted to and from QRect through width and height rather than
 * QRect::right().
 */
#include "uicommon/window_placement.h"

#include <QSettings>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace ui {
namespace {

// Pushes the span [lo, hi) into [areaLo, areaHi): first right/down, then left/up, and at
// last the low edge is clamped (a span wider than the area keeps its far edge outside).
void FitSpan(int& lo, int& hi, int areaLo, int areaHi) {
    // Example with the area [0,1000): [-50,350) becomes [0,400) and [900,1300) becomes [600,1000).
    // [-100,1200) first becomes [0,1300), then [-300,1000), and the last clamp leaves [0,1000), so
    // the span shrinks.
    if (lo < areaLo) {
        hi += areaLo - lo;
        lo = areaLo;
    }
    if (hi > areaHi) {
        lo -= hi - areaHi;
        hi = areaHi;
    }
    if (lo < areaLo)
        lo = areaLo;
}

}  // namespace

WindowPlacement FitPlacement(const WindowPlacement& stored, const WindowPlacement& defaults,
                             const QRect& workArea) {
    WindowPlacement p = stored;
    // Ordering swapped edges first lets the overlap test and FitSpan rely on lo <= hi.
    if (p.left > p.right)
        std::swap(p.left, p.right);
    if (p.top > p.bottom)
        std::swap(p.top, p.bottom);
    const int areaLeft = workArea.left();
    const int areaTop = workArea.top();
    const int areaRight = workArea.left() + workArea.width();
    const int areaBottom = workArea.top() + workArea.height();
    // The comparisons are strict, so a rectangle that only touches the area's border counts as off
    // it and gets the defaults.
    const bool intersects =
        p.left < areaRight && p.right > areaLeft && p.top < areaBottom && p.bottom > areaTop;
    if (!intersects)
        return defaults;
    FitSpan(p.left, p.right, areaLeft, areaRight);
    FitSpan(p.top, p.bottom, areaTop, areaBottom);
    // A minimised record comes back as restore unless the defaults are minimised too. After that,
    // a maximised default overrides whatever the record says.
    if (p.show == kShowMinimized && defaults.show != kShowMinimized)
        p.show = kShowRestore;
    if (defaults.show == kShowMaximized)
        p.show = kShowMaximized;
    return p;
}

// Example with a 1920x1040 work area at (0,0) and a size of 2000x900: it is bounded to 1880x900
// and centred on (959,519), giving left 20 and top 70. That top already clears the minimum of 40.
QRect FirstPlacement(QSize size, const QRect& workArea) {
    // Room for the frame at the sides and for the title bar above.
    constexpr int kSideRoom = 40, kTopRoom = 80;
    size = size.boundedTo(QSize(workArea.width() - kSideRoom, workArea.height() - kTopRoom));
    QRect r(QPoint(0, 0), size);
    r.moveCenter(workArea.center());
    r.moveTop(std::max(r.top(), workArea.top() + kTopRoom / 2));
    return r;
}

// Only the "left" key is checked. A record missing other keys still counts as stored, and
// LoadPlacement fills those keys from its defaults.
bool HasStoredPlacement(QSettings& settings) {
    return settings.contains(QStringLiteral("Window/left"));
}

WindowPlacement LoadPlacement(QSettings& settings, const WindowPlacement& d) {
    settings.beginGroup(QStringLiteral("Window"));
    // An absent key yields the matching field of d. A stored value that is no integer reads as 0
    // through QVariant::toInt.
    auto read = [&](const char* key, int def) { return settings.value(key, def).toInt(); };
    WindowPlacement p;
    p.show = read("show", d.show);
    p.flags = read("flags", d.flags);
    p.minX = read("minposx", d.minX);
    p.minY = read("minposy", d.minY);
    p.maxX = read("maxposx", d.maxX);
    p.maxY = read("maxposy", d.maxY);
    p.left = read("left", d.left);
    p.top = read("top", d.top);
    p.right = read("right", d.right);
    p.bottom = read("bottom", d.bottom);
    settings.endGroup();
    return p;
}

// Writes the same ten keys that LoadPlacement reads, so the two lists of names must stay in step.
void SavePlacement(QSettings& settings, const WindowPlacement& p) {
    settings.beginGroup(QStringLiteral("Window"));
    settings.setValue("show", p.show);
    settings.setValue("flags", p.flags);
    settings.setValue("minposx", p.minX);
    settings.setValue("minposy", p.minY);
    settings.setValue("maxposx", p.maxX);
    settings.setValue("maxposy", p.maxY);
    settings.setValue("left", p.left);
    settings.setValue("top", p.top);
    settings.setValue("right", p.right);
    settings.setValue("bottom", p.bottom);
    settings.endGroup();
}

WindowPlacement CurrentPlacement(const QWidget& window) {
    WindowPlacement p;
    // An invalid normalGeometry falls back to the current geometry.
    const QRect r = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    p.left = r.left();
    p.top = r.top();
    p.right = r.left() + r.width();
    p.bottom = r.top() + r.height();
    // Minimised is tested before maximised. A normal window keeps kShowNormal, and flags and the
    // min and max positions always stay at their defaults.
    if (window.isMinimized()) {
        p.show = kShowMinimized;
    } else if (window.isMaximized()) {
        p.show = kShowMaximized;
    }
    return p;
}

void ApplyPlacement(QWidget& window, const WindowPlacement& p) {
    // The normal rectangle is set before the show call.
    window.setGeometry(QRect(p.left, p.top, p.right - p.left, p.bottom - p.top));
    switch (p.show) {
        case kShowMaximized:
            window.showMaximized();
            break;
        case kShowMinimized:
            window.showMinimized();
            break;
        // kShowNormal, kShowRestore and any other number all show the window normally.
        default:
            window.showNormal();
            break;
    }
}

}  // namespace ui
