#pragma once
// The options dialog: the four workflow options, and the extended recognition (an opt-in
// extension: its check box and the user's words of the law-like gate).
#include <QDialog>

#include "engine/engine_options.h"
#include "settings/settings_archive.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tocvert {

class COptionsDlg final : public QDialog {
    Q_OBJECT
public:
    COptionsDlg(const toc::WorkflowOptions& options, const toc::EngineOptions& engine,
                QWidget* parent);

    // The values as they stand; the folder is taken as typed.
    toc::WorkflowOptions Options() const;
    // The words one a line, blank lines left out.
    toc::EngineOptions RecognitionOptions() const;

    QCheckBox* autoSave;
    QCheckBox* makeBak;
    QCheckBox* moveOnSave;
    QLineEdit* folder;
    QPushButton* browse;
    QCheckBox* extended;
    QPlainTextEdit* lawWords;

private:
    void UpdateFolderControls();
    void ChooseFolder();
};

}  // namespace tocvert
