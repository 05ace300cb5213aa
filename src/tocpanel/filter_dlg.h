#pragma once
// The dialog that chooses which nesting levels the TOC panel lists.
#include <QCheckBox>
#include <QDialog>
#include <array>

#include "tocpanel/content_filter.h"

namespace toc {

// A check box whose double click (with the left button) is reported instead of toggling.
class CDblClickButton : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class CFilterDlg : public QDialog {
    Q_OBJECT
public:
    CFilterDlg(const CContentFilter& filter, QWidget* parent = nullptr);

    // The eight values as the check boxes stand (1 checked, 0 not).
    std::array<std::int32_t, CContentFilter::kLevels> Values() const;
    CDblClickButton& LevelBox(int level) { return *boxes_[static_cast<std::size_t>(level)]; }

    void SetAll(std::int32_t value);  // "Все" (1) and "Сброс" (0)
    void KeepOnly(int level);         // a double click on a level

private:
    std::array<CDblClickButton*, CContentFilter::kLevels> boxes_{};
};

// Shows the dialog on a copy of the filter; OK writes the copy back and gives true, also
// when nothing was changed.
bool EditFilter(CContentFilter& filter, QWidget* parent = nullptr);

}  // namespace toc
