/*
 * Supplies the real dialogs behind FileChoosers: several .rla files to open, a folder through
 * ui::ChooseFolder, and a .txt file to save. DialogChoosers bundles the three functions; LocalPath
 * turns a Qt path into bytes in the file system's encoding through QFile::encodeName.
 */
#include "tocscan/file_choosers.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

#include "uicommon/folder_chooser.h"

namespace toc {
namespace {

// Each filter string offers its own file type first and "all files" second, the two separated by
// ";;".
const QString kRlaFilter = QStringLiteral("Файлы в исходном формате (*.rla);;Все файлы (*)");
const QString kTextFilter = QStringLiteral("Текстовые файлы (*.txt);;Все файлы (*)");

QStringList ChooseFiles(QWidget* owner) {
    // The dialog opens in the current working directory; cancelling gives an empty list.
    return QFileDialog::getOpenFileNames(owner, QStringLiteral("Открыть"), QDir::currentPath(),
                                         kRlaFilter);
}

std::optional<QString> ChooseFolder(QWidget* owner, const QString& prompt) {
    return ui::ChooseFolder(QStringLiteral("Выбор папки"), prompt, std::nullopt, owner);
}

std::optional<QString> ChooseSaveFile(QWidget* owner) {
    QFileDialog dialog(owner, QStringLiteral("Сохранить как"), QDir::currentPath(), kTextFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without a suffix gets ".txt": "report" becomes "report.txt".
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // Replacing a file is asked before the dialog closes (the dialog's own question).
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // Cancelling, or accepting with nothing selected, gives no path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace

FileChoosers DialogChoosers() {
    return {ChooseFiles, ChooseFolder, ChooseSaveFile};
}

std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace toc
