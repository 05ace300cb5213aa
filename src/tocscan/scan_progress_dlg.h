#pragma once
// The modeless window of a running scan: the percentage bar, the time gone and the time
// left, a looping animation and "Отменить" (or Escape), which only marks the scan cancelled;
// the scan closes the window.
#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class QLabel;
class QMovie;
class QPushButton;
class QTimer;

namespace toc {

class TextProgressCtrl;

class ScanProgressDlg final : public QDialog {
    Q_OBJECT
public:
    // Seconds of the calendar clock; tests pass their own.
    using Clock = std::function<std::int64_t()>;

    ScanProgressDlg(const QString& title, std::uint64_t total, QWidget* owner, Clock clock = {});
    ~ScanProgressDlg() override;

    void SetPosition(std::uint64_t position);
    bool IsCancelled() const { return cancelled_; }
    // Shows the times as they are now (the timer does it every second).
    void UpdateTimes();

    QString ElapsedShown() const;
    QString RemainingShown() const;
    TextProgressCtrl* Bar() const { return bar_; }
    QPushButton* CancelButton() const { return cancelButton_; }

signals:
    void cancelRequested();

public slots:
    void reject() override;  // Escape

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Cancel();

    std::uint64_t total_;
    std::uint64_t position_ = 0;
    Clock clock_;
    std::int64_t startTime_;
    bool cancelled_ = false;

    QLabel* elapsed_;
    QLabel* remaining_;
    QLabel* animation_;
    QMovie* movie_;
    TextProgressCtrl* bar_;
    QPushButton* cancelButton_;
    QTimer* timer_;
};

}  // namespace toc
