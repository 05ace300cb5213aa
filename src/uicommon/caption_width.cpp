#include "uicommon/caption_width.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QWidget>

#include <algorithm>

namespace ui {
namespace {

// The icon, three buttons (help, minimise or maximise, close) and the frame, as the common
// window managers draw them at their default sizes.
constexpr int kTitleBarDecoration = 150;

}  // namespace

int CaptionWidth(const QString& title) {
    // On X11 and Wayland Qt appends the program's name to the caption of its other windows.
    QString caption = title;
    const QString program = QGuiApplication::applicationDisplayName();
    if (!program.isEmpty() && title != program)
        caption += QStringLiteral(" \u2014 ") + program;
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) + kTitleBarDecoration;
}

void FitCaption(QWidget* window) {
    const int needed = CaptionWidth(window->windowTitle());
    QLayout* layout = window->layout();
    if (layout && layout->sizeConstraint() == QLayout::SetFixedSize) {
        // A fixed-size layout sets the window's size from its contents alone.
        const QMargins margins = layout->contentsMargins();
        layout->addItem(new QSpacerItem(needed - margins.left() - margins.right(), 0,
                                        QSizePolicy::Fixed, QSizePolicy::Fixed));
        return;
    }
    window->setMinimumWidth(std::max(window->minimumWidth(), needed));
    if (window->width() < needed)
        window->resize(needed, window->height());
}

}  // namespace ui
