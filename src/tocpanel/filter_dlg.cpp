/*
 * Builds a modal dialog with one check box per nesting level, two per row, and OK, Cancel, all and
 * reset buttons. The boxes start from the filter's shown values, and Values reads them back as 1
 * or 0. EditFilter stores those values into the filter only on OK. A left double click on a level
 * box leaves that level as the only one checked.
 */
#include "tocpanel/filter_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace toc {
namespace {

// No button is auto-default, so Enter always goes to OK, the one default button, whichever button
// has focus.
QPushButton* Button(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

void CDblClickButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // Double clicks with other mouse buttons keep the check box's ordinary handling.
    if (event->button() != Qt::LeftButton) {
        QCheckBox::mouseDoubleClickEvent(event);
        return;
    }
    // The base handling is skipped; KeepOnly then sets every box outright, whatever state the
    // first click left.
    event->accept();
    emit doubleClicked();
}

CFilterDlg::CFilterDlg(const CContentFilter& filter, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Отображаемые пункты оглавления"));
    auto* levels = new QGridLayout;
    levels->setHorizontalSpacing(40);
    for (int level = 0; level < CContentFilter::kLevels; ++level) {
        auto* box = new CDblClickButton(QStringLiteral("Уровень %1").arg(level + 1), this);
        // Any nonzero stored value counts as shown.
        box->setChecked(filter.shown[static_cast<std::size_t>(level)] != 0);
        connect(box, &CDblClickButton::doubleClicked, this, [this, level] { KeepOnly(level); });
        // The column is level % 2 and the row is level / 2, so levels 0 and 1 share row 0, levels
        // 2 and 3 share row 1, and so on.
        levels->addWidget(box, level / 2, level % 2);
        boxes_[static_cast<std::size_t>(level)] = box;
    }

    auto* ok = Button(QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto* cancel = Button(QStringLiteral("Отмена"), this);
    auto* all = Button(QStringLiteral("Все"), this);
    auto* reset = Button(QStringLiteral("Сброс"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(all, &QPushButton::clicked, this, [this] { SetAll(1); });
    connect(reset, &QPushButton::clicked, this, [this] { SetAll(0); });

    auto* buttons = new QGridLayout;
    buttons->addWidget(ok, 0, 0);
    buttons->addWidget(cancel, 0, 1);
    buttons->addWidget(all, 1, 0);
    buttons->addWidget(reset, 1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(levels);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::array<std::int32_t, CContentFilter::kLevels> CFilterDlg::Values() const {
    std::array<std::int32_t, CContentFilter::kLevels> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = boxes_[i]->isChecked() ? 1 : 0;
    return values;
}

void CFilterDlg::SetAll(std::int32_t value) {
    for (CDblClickButton* box : boxes_) box->setChecked(value != 0);
}

void CFilterDlg::KeepOnly(int level) {
    for (int i = 0; i < CContentFilter::kLevels; ++i)
        boxes_[static_cast<std::size_t>(i)]->setChecked(i == level);
}

bool EditFilter(CContentFilter& filter, QWidget* parent) {
    CFilterDlg dialog(filter, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // All the values are written back, so the whole array is replaced even if only one box
    // changed.
    filter.shown = dialog.Values();
    return true;
}

}  // namespace toc
