#pragma once
// The help pages of the program, from its resources, in a window of their own.
class QWidget;

namespace toc {

// Shows the main page (one help window at a time).
void ShowHelp(QWidget* owner);

}  // namespace toc
