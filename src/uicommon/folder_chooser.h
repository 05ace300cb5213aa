#pragma once
// Choosing a folder: a folder tree with an edit box in which a path can also be typed; OK
// checks the typed path and offers to create a missing folder.
//
// Use: ChooseFolder(caption, prompt, start, owner) returns the chosen path or nothing. The
// start folder is selected when the dialog opens: std::nullopt means the current directory,
// an empty text selects nothing. EnsureFolder is the check behind OK, usable alone; its
// questions and messages go through the Prompter.
#include <QDialog>
#include <QString>
#include <optional>

class QDialogButtonBox;
class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace ui {

// 0: the folder exists or was created; -1: the operator declined to create it; 1: the
// path is malformed; 2: it cannot be created. Shows its own messages.
int EnsureFolder(const QString& path);

class FolderChooser final : public QDialog {
    Q_OBJECT
public:
    FolderChooser(const QString& caption, const QString& prompt,
                  const std::optional<QString>& startFolder, QWidget* owner);

    QString ResultPath() const { return resultPath_; }
    QLineEdit* PathEdit() const { return edit_; }
    QTreeView* Tree() const { return tree_; }

    void accept() override;

private:
    void SelectionChanged();
    void TextChanged(const QString& text);

    QFileSystemModel* model_;
    QTreeView* tree_;
    QLineEdit* edit_;
    QDialogButtonBox* buttons_;
    QString resultPath_;
};

std::optional<QString> ChooseFolder(const QString& caption, const QString& prompt,
                                    const std::optional<QString>& startFolder, QWidget* owner);

}  // namespace ui
