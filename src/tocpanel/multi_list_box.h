#pragma once
// The TOC panel's list: one row per listed TOC block. A click toggles a row's mark without
// Shift or Ctrl; a double click or Enter jumps to the block of the caret row.
#include <QListView>
#include <vector>

#include "tocpanel/toc_list_model.h"

namespace toc {

class TocItemDelegate;

class CMultiListBox : public QListView {
    Q_OBJECT
public:
    explicit CMultiListBox(QWidget* parent = nullptr);

    // Reloads the rows; nothing is marked afterwards. With keepPosition the row that was
    // first visible is first again (the last row when the list has become shorter).
    void Fill(const TocList& entries, bool keepPosition);

    std::vector<int> GetMarkedIndices() const;  // ascending
    int count() const { return model_.rowCount(); }
    int MarkedCount() const;
    void MarkAll();
    // Marks the caret row alone and asks for a jump to it; nothing without a caret row.
    void JumpToCaretRow();
    // The row shown at the top of the list, -1 when it is empty.
    int FirstVisibleRow() const;

    TocListModel& Model() { return model_; }
    TocItemDelegate& Delegate() { return *delegate_; }

signals:
    void marksChanged(int count);
    void jumpRequested(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ScrollToTop(int row);

    TocListModel model_;
    TocItemDelegate* delegate_;
};

}  // namespace toc
