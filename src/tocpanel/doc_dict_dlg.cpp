/*
 * Edits a private copy of a document-kind dictionary in a modal dialog with a two-column report
 * list, a title edit and buttons to add, import, delete the selected kinds or delete all of them.
 * Each action changes kinds_ and then calls Fill, which sorts the copy, rebuilds the rows and
 * resets the buttons' enabled states. Questions and file choices go through the prompter, which is
 * held only by reference and so must outlive the dialog. EditDocumentKinds copies the edited
 * dictionary back only when the dialog is accepted.
 */
#include "tocpanel/doc_dict_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "tocpanel/dictionary_rows.h"
#include "tocpanel/report_list.h"
#include "uicommon/editor_text.h"

namespace toc {

CDocDictDlg::CDocDictDlg(const DocumentKindDictionary& kinds, PanelPrompter& prompter,
                         QWidget* parent)
    : QDialog(parent), kinds_(kinds), prompter_(prompter) {
    setWindowTitle(QStringLiteral("Словарь видов документов"));
    list_ = MakeReportList(QStringLiteral("Виды документов"), this);
    list_->setMinimumSize(600, 340);
    edit_ = new QLineEdit(this);
    add_ = DialogButton(QStringLiteral("Добавить"), this);
    // Add is the default button, so pressing Enter in the title edit triggers it.
    add_->setDefault(true);
    import_ = DialogButton(QStringLiteral("Из файла"), this);
    delete_ = DialogButton(QStringLiteral("Удалить"), this);
    deleteAll_ = DialogButton(QStringLiteral("Удалить все"), this);
    auto* ok = DialogButton(QStringLiteral("OK"), this);
    auto* cancel = DialogButton(QStringLiteral("Отмена"), this);

    auto* newTitle = new QHBoxLayout;
    newTitle->addWidget(new QLabel(QStringLiteral("Вид документа"), this));
    newTitle->addWidget(edit_, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {add_, import_, delete_, deleteAll_, ok, cancel})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(newTitle);
    layout->addLayout(buttons);

    connect(edit_, &QLineEdit::textChanged, this,
            [this](const QString& text) { add_->setEnabled(!text.isEmpty()); });
    // Delete needs a selection; FillReportRows keeps the selection signals quiet, so Fill resets
    // this state itself.
    connect(list_, &QTreeWidget::itemSelectionChanged, this,
            [this] { delete_->setEnabled(!list_->selectedItems().isEmpty()); });
    connect(add_, &QPushButton::clicked, this, &CDocDictDlg::Add);
    connect(import_, &QPushButton::clicked, this, &CDocDictDlg::Import);
    connect(delete_, &QPushButton::clicked, this, &CDocDictDlg::DeleteSelected);
    connect(deleteAll_, &QPushButton::clicked, this, &CDocDictDlg::DeleteAll);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Fill runs after the connections, so it sets the initial button states and also sorts the
    // copy at once.
    Fill();
}

// The row that was selected stays selected: at its old index, or one further down when a
// title sorted in before it.
void CDocDictDlg::Fill() {
    // The topmost selected row and its text are recorded before the rows are replaced.
    int keptRow = -1;
    QString keptText;
    if (const QList<QTreeWidgetItem*> selected = list_->selectedItems(); !selected.isEmpty()) {
        // The selected items do not come in row order, so the one with the lowest row index is
        // searched for.
        const auto first = *std::min_element(
            selected.begin(), selected.end(), [this](QTreeWidgetItem* a, QTreeWidgetItem* b) {
                return list_->indexOfTopLevelItem(a) < list_->indexOfTopLevelItem(b);
            });
        keptRow = list_->indexOfTopLevelItem(first);
        keptText = first->text(1);
    }
    // Sorting here keeps kinds_.kinds in the same order as the rows, and DeleteSelected erases by
    // row index.
    kinds_.Sort();
    QList<QString> texts;
    for (const std::string& kind : kinds_.kinds) texts.append(ui::ToEditorText(kind));
    FillReportRows(*list_, texts);
    if (keptRow >= 0 && !texts.isEmpty()) {
        // With kept row 5 and a list now 4 rows long, row becomes 3. If row 2 held "B" and a new
        // title sorted in before it, row 2 now holds the new title and "B" is at row 3, so the
        // selection moves one down.
        int row = std::min(keptRow, static_cast<int>(texts.size()) - 1);
        if (texts[row] != keptText && row + 1 < texts.size() && texts[row + 1] == keptText)
            ++row;
        // Without the blocker, this selection would emit itemSelectionChanged and enable Delete,
        // which Fill disables just below.
        const QSignalBlocker quiet(list_->selectionModel());
        QTreeWidgetItem* item = list_->topLevelItem(row);
        list_->setCurrentItem(item);
        item->setSelected(true);
        list_->scrollToItem(item);
    }
    deleteAll_->setEnabled(!kinds_.kinds.empty());
    delete_->setEnabled(false);
    add_->setEnabled(!edit_->text().isEmpty());
}

void CDocDictDlg::Add() {
    // When AddKind returns false, the typed text stays in the edit and the list is not refilled.
    if (!kinds_.AddKind(ui::FromEditorText(edit_->text()).text, prompter_))
        return;
    edit_->clear();
    Fill();
}

void CDocDictDlg::Import() {
    const std::optional<ImportFileChoice> file = prompter_.ChooseImportFile();
    if (!file)
        return;
    // Cancel in the file choice changes nothing, and the list is refilled only when the import
    // returns true.
    if (kinds_.ImportFromFile(file->path, file->codePage, prompter_))
        Fill();
}

void CDocDictDlg::DeleteSelected() {
    const std::vector<int> rows = SelectedRowsDescending(*list_);
    if (rows.empty())
        return;
    // The rows arrive highest first, so each erase leaves the lower indices still valid: rows 4
    // and 1 erase index 4 and then index 1.
    for (int row : rows) kinds_.kinds.erase(kinds_.kinds.begin() + row);
    Fill();
}

void CDocDictDlg::DeleteAll() {
    if (!prompter_.AskYesNo(QStringLiteral("Удалить все виды документов?"), MessageIcon::Question))
        return;
    kinds_.kinds.clear();
    Fill();
}

// Cancel leaves the caller's dictionary untouched, while OK overwrites it with the whole copy,
// even when nothing was changed.
bool EditDocumentKinds(DocumentKindDictionary& kinds, PanelPrompter& prompter, QWidget* parent) {
    CDocDictDlg dialog(kinds, prompter, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    kinds = dialog.Dictionary();
    return true;
}

}  // namespace toc
