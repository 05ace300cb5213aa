#pragma once
// Every message box and file question of the panel and the dictionary dialogs goes through
// this interface, so that a test can answer instead of a person.
#include <QString>
#include <optional>
#include <string>

#include "engine/document_kind_dictionary.h"
#include "store/error_reporter.h"

class QWidget;

namespace toc {

struct ImportFileChoice {
    std::string path;  // local 8-bit path
    ImportCodePage codePage = ImportCodePage::Dos;
};

class PanelPrompter : public ErrorReporter {
public:
    // A question with the buttons Yes and No; true for Yes. No icon when icon is empty.
    virtual bool AskYesNo(const QString& text, std::optional<MessageIcon> icon) = 0;
    virtual void Beep() = 0;
    // The file to import document kinds from and its code page; nothing on Cancel.
    virtual std::optional<ImportFileChoice> ChooseImportFile() = 0;
};

// The program's own: messages and questions through its prompter (error reports captioned
// "Tocvert", questions with the program's title), the system's open-file dialog.
class UiPanelPrompter final : public PanelPrompter {
public:
    explicit UiPanelPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void ShowError(const std::string& text, MessageIcon icon) override;
    bool AskYesNo(const QString& text, std::optional<MessageIcon> icon) override;
    void Beep() override;
    std::optional<ImportFileChoice> ChooseImportFile() override;

private:
    QWidget* parent_;
};

}  // namespace toc
