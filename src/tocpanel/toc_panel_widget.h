#pragma once
// The content of the TOC panel: ten buttons in a strip at the top, the item and mark
// counters beside them, and the list of TOC blocks below. The dock around it and the
// commands behind the buttons belong to the program.
#include <QWidget>
#include <vector>

#include "tocpanel/panel_icons.h"
#include "tocpanel/toc_panel_entry.h"

class QLabel;
class QToolButton;

namespace toc {

class CMultiListBox;

class TocPanelWidget : public QWidget {
    Q_OBJECT
public:
    explicit TocPanelWidget(QWidget* parent = nullptr);

    // Reloads the list and both counters; nothing is marked afterwards.
    void Fill(const TocList& entries, bool keepPosition);
    std::vector<int> GetMarkedIndices() const;

    CMultiListBox& List() { return *list_; }
    QToolButton& Button(PanelButton id);
    QLabel* ItemCounter() const { return itemCounter_; }
    QLabel* MarkCounter() const { return markCounter_; }

signals:
    void buttonClicked(PanelButton id);
    void jumpRequested(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowMarkCount(int count);

    CMultiListBox* list_;
    std::vector<std::pair<PanelButton, QToolButton*>> buttons_;
    QLabel* itemCounter_;
    QLabel* markCounter_;
};

}  // namespace toc
