#pragma once
// Find and replace in the editor: one modeless dialog for both.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tocvert {

class DocumentEditor;

class FindDialog final : public QDialog {
    Q_OBJECT
public:
    FindDialog(DocumentEditor* editor, QWidget* parent);

    void ShowFor(bool replace);
    QString Pattern() const;
    // Returns whether a match was found (and selected).
    bool FindNext();
    bool ReplaceOne();
    int ReplaceAll();

    QLineEdit* findEdit;
    QLineEdit* replaceEdit;
    QCheckBox* matchCase;
    QCheckBox* backwards;

signals:
    // Replace All changed the text (the TOC panel lists what the text holds).
    void replacedAll();

private:
    DocumentEditor* editor_;
    QLabel* replaceLabel_;
    QPushButton* replaceButton_;
    QPushButton* replaceAllButton_;
};

}  // namespace tocvert
