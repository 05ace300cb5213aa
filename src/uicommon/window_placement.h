#pragma once
// The main window's placement, kept between runs in QSettings section "Window" under the ten
// keys "show", "flags", "minposx", "minposy", "maxposx", "maxposy", "left", "top", "right",
// "bottom".
//
// Use: at start, Load(settings, CurrentPlacement(window)) gives the stored record with the
// window's own as defaults; FitPlacement puts it onto the present screen; ApplyPlacement
// shows the window so. At close, Save(settings, CurrentPlacement(window)).
#include <QRect>
#include <QSize>

class QSettings;
class QWidget;

namespace ui {

// Show commands as the placement record counts them.
enum ShowCommand : int {
    kShowNormal = 1,
    kShowMaximized = 3,
    kShowMinimized = 6,
    kShowRestore = 9,
};

struct WindowPlacement {
    int show = kShowNormal;
    int flags = 0;
    int minX = -1, minY = -1;
    int maxX = -1, maxY = -1;
    // The normal rectangle as edges: right and bottom lie one past the last pixel.
    int left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const WindowPlacement&) const = default;
};

// The stored record fitted to the work area: a rectangle wholly off the work area gives
// the defaults; one partly off is pushed inside; a stored minimised window comes back
// restored; a maximised default stays maximised.
WindowPlacement FitPlacement(const WindowPlacement& stored, const WindowPlacement& defaults,
                             const QRect& workArea);

// The window's rectangle at the first start: its size (no larger than the work area leaves
// room for the window system's frame and title bar), centred in the work area.
QRect FirstPlacement(QSize size, const QRect& workArea);

bool HasStoredPlacement(QSettings& settings);
WindowPlacement LoadPlacement(QSettings& settings, const WindowPlacement& defaults);
void SavePlacement(QSettings& settings, const WindowPlacement& placement);

WindowPlacement CurrentPlacement(const QWidget& window);
// Sets the normal geometry and shows the window as the show command says.
void ApplyPlacement(QWidget& window, const WindowPlacement& placement);

}  // namespace ui
