/*
 * A folder-choosing dialog and the check behind its OK button. A tree over a QFileSystemModel and
 * an edit box are kept in step: picking a tree row writes its path into the box, and each change
 * of the box updates resultPath_ and enables OK only for non-empty text. OK runs EnsureFolder on
 * the typed path, which checks it, asks before creating a missing folder and shows its own
 * messages. The dialog closes only when EnsureFolder returns 0.
 */
#include "uicommon/folder_chooser.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <climits>

#include "uicommon/folder_path.h"
#include "uicommon/prompter.h"

namespace ui {

int EnsureFolder(const QString& path) {
    const std::string local = path.toStdString();
    // Shows the message for a failure code and hands the code back, so each failing branch returns
    // in one step.
    auto report = [&](int result) {
        const QString text =
            result == kFolderMalformed
                ? QStringLiteral("Ошибочное название папки:\n\n%1\n\n. Переименуйте папку.")
                : QStringLiteral("Папка:\n\n%1\n\nне может быть создана.");
        ShowMessage(text.arg(path), MessageIcon::Exclamation);
        return result;
    };
    // This first pass only checks the form of the path, so nothing is created before the operator
    // has agreed.
    if (const int check = CheckFolderPath(local, true); check != kFolderGood)
        return report(check);
    const QFileInfo info(path);
    if (info.exists()) {
        // A file of that name is no folder, and no folder can be made in its place.
        return info.isDir() ? kFolderGood : report(kFolderNotCreated);
    }
    const auto answer =
        Ask(QStringLiteral("Папка:\n\n%1\n\nне существует. Создать папку?").arg(path),
            MessageIcon::Question, QMessageBox::Yes | QMessageBox::No);
    // Any answer but Yes gives -1 and creates nothing.
    if (answer != QMessageBox::Yes)
        return -1;
    // This second pass makes each missing level in turn; a level that is still no folder
    // afterwards yields kFolderNotCreated.
    if (const int made = CheckFolderPath(local, false); made != kFolderGood)
        return report(made);
    return kFolderGood;
}

FolderChooser::FolderChooser(const QString& caption, const QString& prompt,
                             const std::optional<QString>& startFolder, QWidget* owner)
    : QDialog(owner) {
    if (!caption.isEmpty())
        setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* promptLabel = new QLabel(prompt, this);
    promptLabel->setWordWrap(true);
    layout->addWidget(promptLabel);

    edit_ = new QLineEdit(this);
    // One character is kept back, matching CheckFolderPath, which rejects paths of PATH_MAX bytes
    // or more.
    edit_->setMaxLength(PATH_MAX - 1);
    layout->addWidget(edit_);

    model_ = new QFileSystemModel(this);
    // The tree lists only folders and drives, without the "." and ".." entries.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QStringLiteral("/"));
    tree_ = new QTreeView(this);
    tree_->setModel(model_);
    // Every column but the first is hidden, so the tree shows names only.
    for (int c = 1; c < model_->columnCount(); ++c) tree_->hideColumn(c);
    tree_->header()->hide();
    tree_->setMinimumSize(360, 320);
    layout->addWidget(tree_);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &FolderChooser::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &FolderChooser::reject);
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FolderChooser::SelectionChanged);
    connect(edit_, &QLineEdit::textChanged, this, &FolderChooser::TextChanged);

    const QString start = startFolder.value_or(QDir::currentPath());
    // OK starts disabled. The connections above are already made, so the setText below fires
    // TextChanged, which enables OK for a non-empty start path.
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(false);
    if (!start.isEmpty()) {
        const QModelIndex index = model_->index(start);
        if (index.isValid()) {
            tree_->setCurrentIndex(index);
            tree_->scrollTo(index);
        }
        edit_->setText(start);
    }
}

void FolderChooser::SelectionChanged() {
    const QString path = model_->filePath(tree_->currentIndex());
    // A current row whose path does not start with "/" clears the box, which also disables OK.
    edit_->setText(path.startsWith(u'/') ? path : QString());
}

void FolderChooser::TextChanged(const QString& text) {
    resultPath_ = text;
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!text.isEmpty());
}

void FolderChooser::accept() {
    resultPath_ = edit_->text();
    // Any non-zero result, -1 included, keeps the dialog open and puts focus back in the box so
    // the path can be corrected.
    if (EnsureFolder(resultPath_) != 0) {
        edit_->setFocus();
        return;
    }
    QDialog::accept();
}

std::optional<QString> ChooseFolder(const QString& caption, const QString& prompt,
                                    const std::optional<QString>& startFolder, QWidget* owner) {
    FolderChooser chooser(caption, prompt, startFolder, owner);
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    // Holds the edit text that passed EnsureFolder in accept.
    return chooser.ResultPath();
}

}  // namespace ui
