/*
 * Shows a FailureSummary in a window laid out like a critical message box: the style's critical
 * icon at its message-box size beside the summary text, a label, a read-only box with one failure
 * per line, and an OK button that accepts. Text and List expose the two parts to callers.
 */
#include "tocscan/failures_dlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "uicommon/caption_width.h"

namespace toc {

CFailuresDlg::CFailuresDlg(const FailureSummary& summary, QWidget* owner) : QDialog(owner) {
    // The caption is the application's display name, as in its other message boxes.
    setWindowTitle(QApplication::applicationDisplayName());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                        .pixmap(iconSize, iconSize));
    text_ = new QLabel(summary.text, this);
    // Plain text keeps a path with "<" or "&" from being read as rich text.
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    // Selectable, so the user can copy the counts and reasons.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    list_ = new QPlainTextEdit(this);
    list_->setReadOnly(true);
    // Each whole, however long its path: a reason cut off at the edge says nothing.
    list_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // One failure per line, in the order of the list.
    list_->setPlainText(summary.failures.join(QLatin1Char('\n')));
    const QFontMetrics metrics(list_->font());
    // At least about 80 average characters wide and ten lines high, whatever the length of the
    // list.
    list_->setMinimumSize(metrics.averageCharWidth() * 80, metrics.lineSpacing() * 10);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addWidget(text_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("Все файлы с ошибками:"), this));
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);
    ui::FitCaption(this);
}

QString CFailuresDlg::Text() const {
    return text_->text();
}

}  // namespace toc
