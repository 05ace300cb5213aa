#pragma once
// What the program sets up once its QApplication exists: its names (the caption of its
// message boxes, the settings' organisation), its desktop file, icon, resources and Qt's
// Russian texts.
namespace toc {

void SetUpTocscanApplication();

}  // namespace toc
