/*
 * Edits a copy of the dictionary of words that keep their capitals. The constructor builds the
 * list, the entry line and the buttons, connects each button to a method and ends with Fill. Add,
 * DeleteSelected and Clear each change words_.userWords and then call Fill, which sorts the copy,
 * reloads the list and sets which buttons are enabled. The caller's dictionary is written only in
 * EditUpperCaseWords, and only when the dialog is accepted.
 */
#include "tocpanel/upper_case_words_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "tocpanel/dictionary_rows.h"
#include "tocpanel/report_list.h"
#include "uicommon/editor_text.h"

namespace toc {

CUpperCaseWordsDlg::CUpperCaseWordsDlg(const CUpperCaseWordsDict& words, PanelPrompter& prompter,
                                       QWidget* parent)
    : QDialog(parent), words_(words), prompter_(prompter) {
    setWindowTitle(QStringLiteral("Словарь слов с заглавными буквами"));
    list_ = MakeReportList(QStringLiteral("Слова"), this);
    list_->setMinimumSize(320, 240);
    edit_ = new QLineEdit(this);
    add_ = DialogButton(QStringLiteral("Добавить"), this);
    // Being the default button, Add is the one that Enter in the entry line presses.
    add_->setDefault(true);
    delete_ = DialogButton(QStringLiteral("Удалить"), this);
    clear_ = DialogButton(QStringLiteral("Очистить"), this);
    auto* ok = DialogButton(QStringLiteral("OK"), this);
    auto* cancel = DialogButton(QStringLiteral("Отмена"), this);

    auto* newWord = new QHBoxLayout;
    newWord->addWidget(new QLabel(QStringLiteral("Новое"), this));
    newWord->addWidget(edit_, 1);
    auto* edits = new QHBoxLayout;
    edits->addWidget(add_);
    edits->addStretch();
    edits->addWidget(delete_);
    edits->addStretch();
    edits->addWidget(clear_);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(ok);
    closing->addSpacing(24);
    closing->addWidget(cancel);
    closing->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(
        new QLabel(QStringLiteral("Вводите слова с учетом строчных и прописных букв!"), this));
    layout->addLayout(newWord);
    layout->addLayout(edits);
    layout->addLayout(closing);

    // Add is enabled only while the entry line holds text, so an empty word is never handed to
    // AddWord.
    connect(edit_, &QLineEdit::textChanged, this,
            [this](const QString& text) { add_->setEnabled(!text.isEmpty()); });
    // Delete follows the selection: with no row selected there is nothing for DeleteSelected to
    // erase.
    connect(list_, &QTreeWidget::itemSelectionChanged, this,
            [this] { delete_->setEnabled(!list_->selectedItems().isEmpty()); });
    connect(add_, &QPushButton::clicked, this, &CUpperCaseWordsDlg::Add);
    connect(delete_, &QPushButton::clicked, this, &CUpperCaseWordsDlg::DeleteSelected);
    connect(clear_, &QPushButton::clicked, this, &CUpperCaseWordsDlg::Clear);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Fill comes last because it reads the entry line and sets the states of buttons that must
    // already exist.
    Fill();
}

void CUpperCaseWordsDlg::Fill() {
    // Sorting before the rows are built keeps row n equal to userWords[n], which DeleteSelected
    // relies on when it erases by row.
    words_.Sort();
    QList<QString> texts;
    for (const CUpperCaseWordsRec& rec : words_.userWords) texts.append(ui::ToEditorText(rec.word));
    FillReportRows(*list_, texts);
    // Clear is offered only when there is at least one word to remove.
    clear_->setEnabled(!words_.userWords.empty());
    delete_->setEnabled(!list_->selectedItems().isEmpty());
    add_->setEnabled(!edit_->text().isEmpty());
}

void CUpperCaseWordsDlg::Add() {
    // AddWord decides, through the prompter, whether the word goes in; on false the text stays in
    // the entry line to be corrected and the list is not reloaded.
    if (!words_.AddWord(ui::FromEditorText(edit_->text()).text, prompter_))
        return;
    Fill();
    // Cleared after Fill, so the reloaded list already holds the new word when the entry empties.
    edit_->clear();  // its textChanged disables Add
}

void CUpperCaseWordsDlg::DeleteSelected() {
    // Rows come highest first so that each erase leaves the indices still to be erased in place:
    // for rows 5 and 2, erasing 5 first leaves the word at 2 where it was.
    const std::vector<int> rows = SelectedRowsDescending(*list_);
    if (rows.empty())
        return;
    for (int row : rows) words_.userWords.erase(words_.userWords.begin() + row);
    Fill();
}

void CUpperCaseWordsDlg::Clear() {
    // The whole list goes only after a yes; any other answer leaves it as it is.
    if (!prompter_.AskYesNo(QStringLiteral("Удалить все слова в словаре?"), std::nullopt))
        return;
    words_.userWords.clear();
    Fill();
}

// The dialog edits its own copy; OK assigns that copy back and returns true, while Cancel or
// closing the window leaves words unchanged and returns false.
bool EditUpperCaseWords(CUpperCaseWordsDict& words, PanelPrompter& prompter, QWidget* parent) {
    CUpperCaseWordsDlg dialog(words, prompter, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    words = dialog.Dictionary();
    return true;
}

}  // namespace toc
