#pragma once
// Shows a FailureSummary: the error icon, its text, and every failure in a box that scrolls,
// so that a thousand failed files make one window, not a thousand.
#include <QDialog>

#include "tocscan/failure_summary.h"

class QLabel;
class QPlainTextEdit;

namespace toc {

class CFailuresDlg final : public QDialog {
    Q_OBJECT
public:
    CFailuresDlg(const FailureSummary& summary, QWidget* owner);

    QString Text() const;
    QPlainTextEdit* List() const { return list_; }

private:
    QLabel* text_;
    QPlainTextEdit* list_;
};

}  // namespace toc
