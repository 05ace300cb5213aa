#pragma once
// The TOC panel: a dock titled "Оглавление" holding the panel's buttons, counters and list.
#include <QDockWidget>

#include "tocpanel/multi_list_box.h"
#include "tocpanel/toc_panel_widget.h"
#include "tocvert/toc_list.h"

namespace tocvert {

class CTocBar final : public QDockWidget {
    Q_OBJECT
public:
    explicit CTocBar(QWidget* parent);

    // Reloads the list and both counters; keepPosition scrolls back to the first visible item.
    void Fill(const TocList& list, bool keepPosition);
    std::vector<int> GetMarkedIndices() const;

    toc::TocPanelWidget* Panel() const { return panel_; }
    toc::CMultiListBox* List() const { return &panel_->List(); }
    QLabel* ItemCounter() const { return panel_->ItemCounter(); }
    QLabel* MarkCounter() const { return panel_->MarkCounter(); }

signals:
    // The operator asked to see entry index in the text.
    void jumpRequested(int index);
    void buttonClicked(toc::PanelButton button);

private:
    toc::TocPanelWidget* panel_;
};

}  // namespace tocvert
