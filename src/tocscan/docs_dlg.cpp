/*
 * Lists the documents with findings, numbered from 1, and saves that list to a text file. The
 * constructor fills a two-column tree from documentList; OnSave asks for a path and calls SaveTo,
 * which runs the write through runLong_. saving_ is set for the length of the write, and done
 * refuses to close the dialog while it is set, because documentList_ is a reference that the write
 * reads.
 */
#include "tocscan/docs_dlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "scan/report_writer.h"
#include "tocscan/app_reporter.h"
#include "uicommon/caption_width.h"
#include "uicommon/editor_text.h"

namespace toc {

CDocsDlg::CDocsDlg(const Lines& documentList, const FileChoosers& choosers, QWidget* owner,
                   LongWorkRunner runLong)
    : QDialog(owner),
      documentList_(documentList),
      choosers_(choosers),
      runLong_(std::move(runLong)) {
    setWindowTitle(QStringLiteral("Документы с оглавлением версии 7.0"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    list_ = new QTreeWidget(this);
    list_->setColumnCount(2);
    list_->setHeaderLabels({QStringLiteral("#"), QStringLiteral("Документ")});
    list_->headerItem()->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setColumnWidth(0, 70);
    list_->header()->setStretchLastSection(true);
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(documentList.size()));
    int row = 0;
    for (const std::string& number : documentList) {
        // ++row numbers the rows from 1; each number is right-aligned like its header.
        auto* item = new QTreeWidgetItem({QString::number(++row), ui::ToEditorText(number)});
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    // All rows go in with one call rather than one insertion per document.
    list_->addTopLevelItems(items);

    auto* buttons = new QDialogButtonBox(this);
    saveButton_ = buttons->addButton(QStringLiteral("Сохранить"), QDialogButtonBox::ActionRole);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setDefault(true);
    connect(saveButton_, &QPushButton::clicked, this, &CDocsDlg::OnSave);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(340, 420);
    ui::FitCaption(this);
}

void CDocsDlg::OnSave() {
    const std::optional<QString> path = choosers_.saveText(this);
    if (path)
        SaveTo(*path);
}

bool CDocsDlg::SaveTo(const QString& path) {
    // runLong_ keeps the event loop running, so a second save could start inside the first; this
    // flag turns it away with false.
    if (saving_)
        return false;
    saving_ = true;
    saveButton_->setEnabled(false);
    RecordingReporter failures;
    bool saved = false;
    // Failures are only recorded during the write; they are shown after it, once the button is
    // enabled again.
    runLong_([&] { saved = SaveDocumentList(LocalPath(path), documentList_, failures); });
    saving_ = false;
    saveButton_->setEnabled(true);
    // Shown after saving_ is cleared, so the dialog can close while a message is up.
    ShowRecorded(failures);
    return saved;
}

void CDocsDlg::done(int result) {
    // OK, Escape and the close button all end here; the save in progress reads the list the
    // dialog holds.
    if (saving_)
        return;
    QDialog::done(result);
}

}  // namespace toc
