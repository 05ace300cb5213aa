#pragma once
// What the program sets up once its QApplication exists: its names (the caption of its
// message boxes, the settings' organisation), its desktop file, icon, resources and Qt's
// Russian texts.
#include <optional>

namespace toc {

void SetUpTocscanApplication();

// Answers --help and --version before the QApplication is made (it needs a display); the
// exit status when they were asked.
std::optional<int> AnswerTocscanInfoOptions(int argc, char** argv);

}  // namespace toc
