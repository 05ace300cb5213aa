#pragma once
// Room for a window's caption: the window manager cuts a caption that is wider than the
// window leaves it beside the icon and the title-bar buttons ("Документы с огл…ии 7.0").
#include <QString>

class QWidget;

namespace ui {

// The width a window needs for its title bar to show title whole: the caption (the title
// and the program's name that Qt adds to it) in the title-bar font (bold, as most window
// managers draw it), plus the icon, the buttons and the frame.
int CaptionWidth(const QString& title);

// Widens the window's minimum width to CaptionWidth of its title; call once the title and
// the layout are set.
void FitCaption(QWidget* window);

}  // namespace ui
