#include "tocpanel/panel_prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace toc {
namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Error: return QMessageBox::Critical;
        case MessageIcon::Exclamation: return QMessageBox::Warning;
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The two choices name the same files; which one is chosen says how the file is encoded.
const QString kDosFilter = QStringLiteral("Все файлы DOS (*)");
const QString kWindowsFilter = QStringLiteral("Все файлы Windows (*)");

}  // namespace

void MessageBoxPrompter::ShowError(const std::string& text, MessageIcon icon) {
    QMessageBox box(BoxIcon(icon), QStringLiteral("Tocvert"), QString::fromStdString(text),
                    QMessageBox::Ok, parent_);
    box.exec();
}

bool MessageBoxPrompter::AskYesNo(const QString& text, std::optional<MessageIcon> icon) {
    QMessageBox box(icon ? BoxIcon(*icon) : QMessageBox::NoIcon, QStringLiteral("Tocvert"), text,
                    QMessageBox::Yes | QMessageBox::No, parent_);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxPrompter::Beep() { QApplication::beep(); }

std::optional<ImportFileChoice> MessageBoxPrompter::ChooseImportFile() {
    QString chosenFilter = kDosFilter;
    const QString path =
        QFileDialog::getOpenFileName(parent_, QStringLiteral("Открыть"), QString(),
                                     kDosFilter + ";;" + kWindowsFilter, &chosenFilter);
    if (path.isEmpty())
        return std::nullopt;
    return ImportFileChoice{QFile::encodeName(path).toStdString(),
                            chosenFilter == kWindowsFilter ? ImportCodePage::Windows
                                                           : ImportCodePage::Dos};
}

}  // namespace toc
