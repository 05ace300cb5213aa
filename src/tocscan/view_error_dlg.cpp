/*
 * Shows one finding at a time in a dialog. Each Show fills the counter, document and line labels,
 * loads the lines around the finding into a read-only fixed-pitch box, and reports the shown index
 * through selectRow_. OnPrevious and OnNext go through Step, which asks the viewer_stepping
 * functions for the next index and asks the user before wrapping past either end. findings_ is
 * held by reference, so the store must outlive the dialog and must not shrink while the dialog is
 * open.
 */
#include "tocscan/view_error_dlg.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "scan/finding_texts.h"
#include "tocscan/finding_context.h"
#include "tocscan/viewer_stepping.h"
#include "uicommon/caption_width.h"
#include "uicommon/editor_text.h"
#include "uicommon/prompter.h"

namespace toc {

CViewErrorDlg::CViewErrorDlg(const FindingStore& findings, int current,
                             std::function<void(int)> selectRow, QWidget* owner)
    : QDialog(owner), findings_(findings), current_(current), selectRow_(std::move(selectRow)) {
    setWindowTitle(QStringLiteral("Просмотр пунктов оглавления Лексиум"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    counter_ = new QLabel(QStringLiteral("Оглавление:"), this);
    document_ = new QLabel(QStringLiteral("Документ:"), this);
    line_ = new QLabel(QStringLiteral("Строка:"), this);
    for (QLabel* label : {counter_, document_, line_})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    context_ = new QPlainTextEdit(this);
    context_->setReadOnly(true);
    context_->setLineWrapMode(QPlainTextEdit::NoWrap);
    context_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Room for a whole 66-column line and the fifteen lines of context.
    const QFontMetrics metrics(context_->font());
    // Seventy 'M' widths plus a fixed margin give room for a 66-column line together with the
    // frame and a scroll bar. Sixteen line spacings give room for the fifteen lines of context.
    context_->setMinimumSize(metrics.horizontalAdvance(QString(70, QLatin1Char('M'))) + 24,
                             metrics.lineSpacing() * 16 + 12);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* previous =
        buttons->addButton(QStringLiteral("Предыдущий"), QDialogButtonBox::ActionRole);
    QPushButton* next =
        buttons->addButton(QStringLiteral("Следующий"), QDialogButtonBox::ActionRole);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    previous->setAutoDefault(false);
    ok->setAutoDefault(false);
    // Next is the only default button, so Enter steps forward. Previous and OK are kept from
    // becoming the default when they get the focus.
    next->setDefault(true);
    connect(previous, &QPushButton::clicked, this, &CViewErrorDlg::OnPrevious);
    connect(next, &QPushButton::clicked, this, &CViewErrorDlg::OnNext);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* labels = new QHBoxLayout;
    labels->addWidget(document_);
    labels->addSpacing(24);
    labels->addWidget(line_);
    labels->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(counter_);
    layout->addLayout(labels);
    layout->addSpacing(6);
    layout->addWidget(new QLabel(QStringLiteral("Пункт оглавления"), this));
    layout->addWidget(context_, 1);
    layout->addWidget(buttons);
    ui::FitCaption(this);

    // The first finding is shown from the constructor, so selectRow_ is already called once before
    // the dialog appears. An out-of-range current leaves the placeholder labels.
    Show();
}

void CViewErrorDlg::OnPrevious() {
    Step(false);
}

void CViewErrorDlg::OnNext() {
    Step(true);
}

void CViewErrorDlg::Step(bool forward) {
    const int count = static_cast<int>(findings_.size());
    if (count == 0)
        return;
    // The step is worked out before anything changes. With five findings and current 4, a forward
    // step gives target 0 with a question. Yes moves to 0; No keeps 4, and the early return skips
    // Show, so nothing is redrawn or reselected.
    const ViewerStep step = forward ? StepNext(current_, count) : StepPrevious(current_, count);
    bool yes = false;
    if (step.askWrapAround)
        yes = ui::Ask(QString::fromUtf8(WrapQuestion(forward)), MessageIcon::Question,
                      QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    const int target = ApplyStep(current_, step, yes);
    if (step.askWrapAround && !yes)
        return;  // everything stays as it was
    current_ = target;
    Show();
}

void CViewErrorDlg::Show() {
    const int count = static_cast<int>(findings_.size());
    // An index outside the store shows nothing and leaves the labels as they were.
    if (current_ < 0 || current_ >= count)
        return;
    const TocFinding finding = findings_.Finding(static_cast<std::size_t>(current_));
    counter_->setText(ui::ToEditorText(ViewerCounterText(current_, count)));
    document_->setText(ui::ToEditorText(ViewerDocumentText(finding)));
    line_->setText(ui::ToEditorText(ViewerLineText(finding)));
    Lines context;
    std::string error;
    // The stamp kept with the document at scan time is passed on, or null when there is none, so
    // that LoadFindingContext can compare it with the file as it is now.
    const std::optional<FileStamp>& scanned =
        findings_.DocumentOf(static_cast<std::size_t>(current_)).stamp;
    if (LoadFindingContext(finding, scanned ? &*scanned : nullptr, context, error)) {
        QString text;
        // Each context line is converted from the stored bytes and ends with a newline, the last
        // one too.
        for (const std::string& line : context) text += ui::ToEditorText(line) + QLatin1Char('\n');
        context_->setPlainText(text);
    } else {
        // When the context cannot be loaded, the box shows the reason in its place.
        context_->setPlainText(QString::fromStdString(error));
    }
    // Called on every successful Show, so the findings list follows each step.
    if (selectRow_)
        selectRow_(current_);
}

// These accessors read back what the widgets show, without going through the store.
QString CViewErrorDlg::CounterText() const {
    return counter_->text();
}

QString CViewErrorDlg::DocumentText() const {
    return document_->text();
}

QString CViewErrorDlg::LineText() const {
    return line_->text();
}

QString CViewErrorDlg::ContextText() const {
    return context_->toPlainText();
}

}  // namespace toc
