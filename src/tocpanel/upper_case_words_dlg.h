#pragma once
// The dialog of the words that keep their capitals. It works on a copy of the dictionary;
// only the words the operator entered are listed, the built-in ones stay out of sight.
#include <QDialog>

#include "engine/upper_case_words_dict.h"
#include "tocpanel/panel_prompter.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace toc {

class CUpperCaseWordsDlg : public QDialog {
    Q_OBJECT
public:
    CUpperCaseWordsDlg(const CUpperCaseWordsDict& words, PanelPrompter& prompter,
                       QWidget* parent = nullptr);

    const CUpperCaseWordsDict& Dictionary() const { return words_; }

    QTreeWidget& List() { return *list_; }
    QLineEdit& NewWord() { return *edit_; }
    QPushButton& AddButton() { return *add_; }
    QPushButton& DeleteButton() { return *delete_; }
    QPushButton& ClearButton() { return *clear_; }

private:
    void Fill();
    void Add();
    void DeleteSelected();
    void Clear();

    CUpperCaseWordsDict words_;
    PanelPrompter& prompter_;
    QTreeWidget* list_;
    QLineEdit* edit_;
    QPushButton* add_;
    QPushButton* delete_;
    QPushButton* clear_;
};

// Menu command "Словарь слов с &заглавными буквами": OK gives the edited copy back.
bool EditUpperCaseWords(CUpperCaseWordsDict& words, PanelPrompter& prompter,
                        QWidget* parent = nullptr);

}  // namespace toc
