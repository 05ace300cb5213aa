#pragma once
// A small modeless window that says a document is being processed and for how long.
//
// Use: create it on the stack with a caption while the work runs (the work must call
// PumpMessages so that the window paints and its clock ticks); destroying it closes the
// window. Every progress window opens where the previous one was when it closed, the first
// at (100, 50). There is no cancel: the work always runs to its end.
#include <QDialog>
#include <QPoint>
#include <QString>

class QLabel;
class QMovie;

namespace ui {

// Elapsed seconds as "%M:%S": minutes modulo 60 and seconds, two digits each.
QString FormatElapsed(long long seconds);

class ProgressDialog final : public QDialog {
    Q_OBJECT
public:
    ProgressDialog(const QString& caption, QWidget* owner);
    ~ProgressDialog() override;

    QString ElapsedText() const;
    // Where the next progress window opens.
    static QPoint RememberedPosition();
    static void SetRememberedPosition(QPoint p);

protected:
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}  // Esc does not end the work

private:
    QLabel* elapsed_;
    QMovie* movie_;
    long long startSeconds_;
    int timerId_;
};

}  // namespace ui
