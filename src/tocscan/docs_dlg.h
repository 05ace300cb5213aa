#pragma once
// The numbers of the documents that have findings, with "Сохранить" to write them to a text
// file. Built fresh each time it opens, so it shows the list as it is at that moment.
#include <QDialog>

#include "store/lines.h"
#include "tocscan/file_choosers.h"

class QPushButton;
class QTreeWidget;

namespace toc {

class CDocsDlg final : public QDialog {
    Q_OBJECT
public:
    CDocsDlg(const Lines& documentList, const FileChoosers& choosers, QWidget* owner);

    QTreeWidget* List() const { return list_; }
    QPushButton* SaveButton() const { return saveButton_; }
    // Writes the list; false (after the message) when the file cannot be written.
    bool SaveTo(const QString& path);

private:
    void OnSave();

    const Lines& documentList_;
    const FileChoosers& choosers_;
    QTreeWidget* list_;
    QPushButton* saveButton_;
};

}  // namespace toc
