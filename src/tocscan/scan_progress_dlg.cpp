/*
 * Builds and runs the modeless progress window of a scan. The constructor lays out the animation,
 * the elapsed and remaining labels, the percentage bar and the cancel button, then shows the
 * window and starts a one-second timer. SetPosition stores the position and moves the bar;
 * UpdateTimes turns the clock's seconds since construction and that position into the two time
 * texts. The button, Escape and closing the window all lead to Cancel, and none of them closes the
 * window.
 */
#include "tocscan/scan_progress_dlg.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "scan/scan_progress.h"
#include "tocscan/text_progress_ctrl.h"
#include "uicommon/caption_width.h"

namespace toc {

// startTime_ reads clock_, so clock_ must stay declared before it in the class; an empty clock
// falls back to the calendar seconds.
ScanProgressDlg::ScanProgressDlg(const QString& title, std::uint64_t total, QWidget* owner,
                                 Clock clock)
    : QDialog(owner),
      total_(total),
      clock_(clock ? std::move(clock) : [] { return QDateTime::currentSecsSinceEpoch(); }),
      startTime_(clock_()) {
    setWindowTitle(title);
    setModal(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    animation_ = new QLabel(this);
    animation_->setFixedSize(64, 48);
    movie_ = new QMovie(QStringLiteral(":/tocscan/scan.gif"), {}, this);
    animation_->setMovie(movie_);

    auto* times = new QGridLayout;
    elapsed_ = new QLabel(QStringLiteral("00:00"), this);
    remaining_ = new QLabel(this);
    times->addWidget(new QLabel(QStringLiteral("Прошло:"), this), 0, 0);
    times->addWidget(elapsed_, 0, 1);
    times->addWidget(new QLabel(QStringLiteral("Осталось:"), this), 1, 0);
    times->addWidget(remaining_, 1, 1);
    times->setColumnStretch(1, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(animation_);
    top->addSpacing(12);
    top->addLayout(times, 1);

    bar_ = new TextProgressCtrl(this);
    bar_->setMinimumWidth(300);

    cancelButton_ = new QPushButton(QStringLiteral("Отменить"), this);
    // Without this, Enter in the dialog would press "Отменить".
    cancelButton_->setAutoDefault(false);
    connect(cancelButton_, &QPushButton::clicked, this, &ScanProgressDlg::Cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancelButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(bar_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ui::FitCaption(this);

    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &ScanProgressDlg::UpdateTimes);
    timer_->start(1000);

    show();
    raise();
    // A missing or unreadable animation leaves the label blank instead of starting a broken movie.
    if (movie_->isValid())
        movie_->start();
}

ScanProgressDlg::~ScanProgressDlg() {
    timer_->stop();
}

void ScanProgressDlg::SetPosition(std::uint64_t position) {
    position_ = position;
    bar_->SetPos(ProgressPercent(position, total_));
}

void ScanProgressDlg::UpdateTimes() {
    // A clock that steps back shows zero: start 100, now 95 gives 0, not -5.
    const std::int64_t elapsed = std::max<std::int64_t>(0, clock_() - startTime_);
    elapsed_->setText(QString::fromStdString(ElapsedText(elapsed)));
    remaining_->setText(QString::fromStdString(RemainingText(total_, position_, elapsed)));
}

QString ScanProgressDlg::ElapsedShown() const {
    return elapsed_->text();
}

QString ScanProgressDlg::RemainingShown() const {
    return remaining_->text();
}

void ScanProgressDlg::reject() {
    Cancel();
}

void ScanProgressDlg::closeEvent(QCloseEvent* event) {
    // Closing the window asks for the same as the button; the scan closes it.
    event->ignore();
    Cancel();
}

void ScanProgressDlg::Cancel() {
    // Repeated clicks, Escape and close attempts emit cancelRequested only once.
    if (cancelled_)
        return;
    cancelled_ = true;
    emit cancelRequested();
}

}  // namespace toc
