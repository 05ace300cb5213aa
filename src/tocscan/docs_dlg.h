#pragma once
// The numbers of the documents that have findings, with "Сохранить" to write them to a text
// file. Built fresh each time it opens, so it shows the list as it is at that moment.
#include <QDialog>

#include "store/lines.h"
#include "tocscan/file_choosers.h"
#include "tocscan/run_while_pumping.h"

class QPushButton;
class QTreeWidget;

namespace toc {

class CDocsDlg final : public QDialog {
    Q_OBJECT
public:
    // runLong runs the save beside the event loop, with the owner's guards.
    CDocsDlg(const Lines& documentList, const FileChoosers& choosers, QWidget* owner,
             LongWorkRunner runLong = RunWhilePumping);

    QTreeWidget* List() const { return list_; }
    QPushButton* SaveButton() const { return saveButton_; }
    // Writes the list; false (after the message) when the file cannot be written. While it
    // writes, the dialog stays open and its save button is disabled.
    bool SaveTo(const QString& path);

    void done(int result) override;

private:
    void OnSave();

    const Lines& documentList_;
    const FileChoosers& choosers_;
    LongWorkRunner runLong_;
    bool saving_ = false;
    QTreeWidget* list_;
    QPushButton* saveButton_;
};

}  // namespace toc
