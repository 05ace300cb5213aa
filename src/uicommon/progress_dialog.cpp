/*
 * The progress window: a looping animation, an elapsed-time clock updated by a one-second timer,
 * and a fixed line of text. The window position lives in one function-local static shared by all
 * progress windows: each constructor moves the window there and each destructor stores its
 * position back. Close and Esc are both ignored, so only destroying the object ends the window.
 */
#include "uicommon/progress_dialog.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QMovie>
#include <QTimerEvent>

// Resources of a static library are registered by hand (outside any namespace).
static void InitUicommonResources() {
    Q_INIT_RESOURCE(uicommon);
}

namespace ui {
namespace {

QPoint& Remembered() {
    static QPoint position(100, 50);
    return position;
}

long long NowSeconds() {
    return QDateTime::currentSecsSinceEpoch();
}

}  // namespace

QString FormatElapsed(long long seconds) {
    // A clock set backwards would otherwise give a negative time.
    if (seconds < 0)
        seconds = 0;
    // Example: 3725 seconds gives minutes 62 % 60 = 2 and seconds 5, shown as "02:05"; whole hours
    // are dropped.
    const long long minutes = (seconds / 60) % 60;
    return QStringLiteral("%1:%2")
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

ProgressDialog::ProgressDialog(const QString& caption, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      startSeconds_(NowSeconds()) {
    // Registers the resources once, on the first construction, before the movie opens its resource
    // path.
    static const bool resources = (InitUicommonResources(), true);
    (void)resources;
    setWindowTitle(caption);
    setModal(false);
    auto* layout = new QGridLayout(this);
    auto* animation = new QLabel(this);
    movie_ = new QMovie(QStringLiteral(":/uicommon/progress.gif"), QByteArray(), this);
    animation->setMovie(movie_);
    animation->setFixedSize(48, 48);
    layout->addWidget(animation, 0, 0, 2, 1, Qt::AlignTop);
    auto* label = new QLabel(QStringLiteral("Прошло:"), this);
    elapsed_ = new QLabel(FormatElapsed(0), this);
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(label);
    timeRow->addWidget(elapsed_);
    timeRow->addStretch();
    layout->addLayout(timeRow, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Идет обработка оглавления документа"), this), 1,
                      1);
    // The window takes the layout's size hint, so it resizes itself when the clock text changes
    // width.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    timerId_ = startTimer(1000);
    move(Remembered());
    // The window is shown without taking focus from the window that started the work.
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    raise();
    movie_->start();
}

ProgressDialog::~ProgressDialog() {
    killTimer(timerId_);
    Remembered() = pos();
}

QString ProgressDialog::ElapsedText() const {
    return elapsed_->text();
}

QPoint ProgressDialog::RememberedPosition() {
    return Remembered();
}
void ProgressDialog::SetRememberedPosition(QPoint p) {
    Remembered() = p;
}

void ProgressDialog::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timerId_)
        return QDialog::timerEvent(event);
    // Elapsed time is measured from construction, not by counting ticks, so a tick delayed by busy
    // work still shows the right time.
    elapsed_->setText(FormatElapsed(NowSeconds() - startSeconds_));
}

void ProgressDialog::closeEvent(QCloseEvent* event) {
    // Ignoring the close event means the window manager cannot close the window while the work
    // runs.
    event->ignore();
}

}  // namespace ui
