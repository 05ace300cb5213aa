#pragma once
// The findings list: one row per finding in scan order, a tip with the whole text of a cell
// that does not fit, the viewer on double click or Enter.
#include <QTableView>

namespace toc {

class CTocscanView final : public QTableView {
    Q_OBJECT
public:
    explicit CTocscanView(QWidget* parent = nullptr);

    // Sets up the columns; call once the model is set.
    void SetUpColumns();
    // Selects row r, gives it the focus mark and scrolls it into view.
    void SelectRow(int row);
    // The selected row, or -1.
    int SelectedRow() const;

signals:
    void openViewer(int row);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void OpenSelected();

    // The Enter being released was pressed in the list, not in a message box that closed
    // on the press and gave the focus back to the list.
    bool enterPressedHere_ = false;
};

}  // namespace toc
