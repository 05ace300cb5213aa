#pragma once
// The dialog of the document-kind titles: typed one by one, imported from a text file,
// removed one by one or all at once. It works on a copy of the dictionary.
#include <QDialog>

#include "engine/document_kind_dictionary.h"
#include "tocpanel/panel_prompter.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace toc {

class CDocDictDlg : public QDialog {
    Q_OBJECT
public:
    CDocDictDlg(const DocumentKindDictionary& kinds, PanelPrompter& prompter,
                QWidget* parent = nullptr);

    const DocumentKindDictionary& Dictionary() const { return kinds_; }

    QTreeWidget& List() { return *list_; }
    QLineEdit& NewTitle() { return *edit_; }
    QPushButton& AddButton() { return *add_; }
    QPushButton& ImportButton() { return *import_; }
    QPushButton& DeleteButton() { return *delete_; }
    QPushButton& DeleteAllButton() { return *deleteAll_; }

private:
    void Fill();
    void Add();
    void Import();
    void DeleteSelected();
    void DeleteAll();

    DocumentKindDictionary kinds_;
    PanelPrompter& prompter_;
    QTreeWidget* list_;
    QLineEdit* edit_;
    QPushButton* add_;
    QPushButton* import_;
    QPushButton* delete_;
    QPushButton* deleteAll_;
};

// Menu command "Словарь видов &документов": OK gives the edited copy back.
bool EditDocumentKinds(DocumentKindDictionary& kinds, PanelPrompter& prompter,
                       QWidget* parent = nullptr);

}  // namespace toc
