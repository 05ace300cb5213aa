#include "tocvert/toc_bar.h"

namespace tocvert {

CTocBar::CTocBar(QWidget* parent)
    : QDockWidget(QStringLiteral("Оглавление"), parent), panel_(new toc::TocPanelWidget(this)) {
    setObjectName(QStringLiteral("TocBar"));
    setWidget(panel_);
    setMinimumWidth(310);
    connect(panel_, &toc::TocPanelWidget::jumpRequested, this, &CTocBar::jumpRequested);
    connect(panel_, &toc::TocPanelWidget::buttonClicked, this, &CTocBar::buttonClicked);
}

void CTocBar::Fill(const TocList& list, bool keepPosition) {
    panel_->Fill(list, keepPosition);
}

std::vector<int> CTocBar::GetMarkedIndices() const {
    return panel_->GetMarkedIndices();
}

}  // namespace tocvert
