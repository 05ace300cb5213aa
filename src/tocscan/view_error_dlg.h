#pragma once
// The viewer: one finding at a time with the lines of its document around it, stepping
// back and forth through all findings and keeping the findings list on the one shown.
#include <QDialog>

#include <functional>

#include "scan/finding_store.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace toc {

class CViewErrorDlg final : public QDialog {
    Q_OBJECT
public:
    // selectRow keeps the findings list in step; the findings are not copied. A file
    // changed since the scan read it (by the stamp kept with its findings) is said instead
    // of its lines.
    CViewErrorDlg(const FindingStore& findings, int current, std::function<void(int)> selectRow,
                  QWidget* owner);

    int Current() const { return current_; }
    void OnPrevious();
    void OnNext();

    QString CounterText() const;
    QString DocumentText() const;
    QString LineText() const;
    QString ContextText() const;

private:
    void Show();
    void Step(bool forward);

    const FindingStore& findings_;
    int current_;
    std::function<void(int)> selectRow_;

    QLabel* counter_;
    QLabel* document_;
    QLabel* line_;
    QPlainTextEdit* context_;
};

}  // namespace toc
