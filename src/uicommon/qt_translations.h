#pragma once
// Qt's own texts (standard buttons, file and print dialogs) in Russian.
//
// Use: InstallRussianTranslations() once after the QApplication exists.
namespace ui {

// Returns whether Qt's Russian catalogue was found.
bool InstallRussianTranslations();

}  // namespace ui
