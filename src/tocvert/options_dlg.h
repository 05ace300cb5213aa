#pragma once
// The options dialog: the four workflow options.
#include <QDialog>

#include "settings/settings_archive.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tocvert {

class COptionsDlg final : public QDialog {
    Q_OBJECT
public:
    COptionsDlg(const toc::WorkflowOptions& options, QWidget* parent);

    // The values as they stand; the folder is taken as typed.
    toc::WorkflowOptions Options() const;

    QCheckBox* autoSave;
    QCheckBox* makeBak;
    QCheckBox* moveOnSave;
    QLineEdit* folder;
    QPushButton* browse;

private:
    void UpdateFolderControls();
    void ChooseFolder();
};

}  // namespace tocvert
