#include "tocpanel/panel_prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "uicommon/prompter.h"

namespace toc {
namespace {

// The two choices name the same files; which one is chosen says how the file is encoded.
const QString kDosFilter = QStringLiteral("Все файлы DOS (*)");
const QString kWindowsFilter = QStringLiteral("Все файлы Windows (*)");

}  // namespace

void UiPanelPrompter::ShowError(const std::string& text, MessageIcon icon) {
    ui::PrompterReporter().ShowError(text, icon);
}

bool UiPanelPrompter::AskYesNo(const QString& text, std::optional<MessageIcon> icon) {
    // The framework's own box: the program's title as its caption.
    return ui::Ask(text, icon.value_or(MessageIcon::Information),
                   QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void UiPanelPrompter::Beep() {
    QApplication::beep();
}

std::optional<ImportFileChoice> UiPanelPrompter::ChooseImportFile() {
    QString chosenFilter = kDosFilter;
    const QString path =
        QFileDialog::getOpenFileName(parent_, QStringLiteral("Открыть"), QString(),
                                     kDosFilter + ";;" + kWindowsFilter, &chosenFilter);
    if (path.isEmpty())
        return std::nullopt;
    return ImportFileChoice{QFile::encodeName(path).toStdString(), chosenFilter == kWindowsFilter
                                                                       ? ImportCodePage::Windows
                                                                       : ImportCodePage::Dos};
}

}  // namespace toc
