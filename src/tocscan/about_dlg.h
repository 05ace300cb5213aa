#pragma once
// "О программе": the program's icon and title and an OK button.
#include <QDialog>

namespace toc {

class CAboutDlg final : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* owner);
};

}  // namespace toc
