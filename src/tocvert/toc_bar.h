#pragma once
// The TOC panel: a dock with the list of TOC blocks in the editor text and two counters.
#include <QDockWidget>

#include "tocvert/toc_list.h"

class QLabel;
class QListWidget;

namespace tocvert {

class CTocBar final : public QDockWidget {
    Q_OBJECT
public:
    explicit CTocBar(QWidget* parent);

    // Reloads the list and both counters; keepPosition scrolls back to the first visible item.
    void Fill(const TocList& list, bool keepPosition);
    std::vector<int> GetMarkedIndices() const;

    QListWidget* List() const { return list_; }
    QLabel* ItemCounter() const { return itemCounter_; }
    QLabel* MarkCounter() const { return markCounter_; }

signals:
    // The operator asked to see entry index in the text.
    void jumpRequested(int index);

private:
    void UpdateMarkCounter();

    QListWidget* list_;
    QLabel* itemCounter_;
    QLabel* markCounter_;
};

}  // namespace tocvert
