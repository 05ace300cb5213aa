/*
 * Lays out the panel: a strip of tool buttons built from kStrip, two counters, and the
 * CMultiListBox list. Button clicks and list jumps are re-emitted as the widget's signals, and
 * changes to the list's marks update the mark counter. resizeEvent places every child by hand from
 * the constants below, and Fill refills the list and resets both counters.
 */
#include "tocpanel/toc_panel_widget.h"

#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include "tocpanel/multi_list_box.h"

namespace toc {
namespace {

// Buttons are 25 px squares spaced 30 px apart. The strip is 35 px tall, and each counter is 200
// px wide and 15 px tall, placed at x = 330 when it stands beside the buttons.
constexpr int kButtonSize = 25;
constexpr int kButtonStep = 30;
constexpr int kStripHeight = 35;
constexpr int kCounterLeft = 330;
constexpr int kCounterWidth = 200;
constexpr int kCounterHeight = 15;

// In the order of the strip, left to right: each button with its tooltip and its prompt in
// the status bar.
struct StripButton {
    PanelButton id;
    const char* tip;
    const char* prompt;
};
// The order of this table sets both the button order in buttons_ and their x positions, 5 + 30 *
// i.
constexpr StripButton kStrip[] = {
    {PanelButton::Shallower, "На уровень выше",
     "Перенос помеченных пунктов оглавления с подпунктами на уровень выше"},
    {PanelButton::Deeper, "На уровень ниже",
     "Перенос помеченных пунктов оглавления с подпунктами на уровень ниже"},
    {PanelButton::Capitals, "Заглавными буквами",
     "Перевод текста помеченных пунктов оглавления в заглавные буквы"},
    {PanelButton::SentenceCase, "Как в предложении",
     "Перевод текста помеченных пунктов оглавления в строчные буквы, кроме первой"},
    {PanelButton::Delete, "Удалить пункты",
     "Удаление помеченных пунктов оглавления из текста документа"},
    {PanelButton::Filter, "Уровни вложенности",
     "Выбор уровней вложенности пунктов, показываемых в списке"},
    {PanelButton::Refresh, "Обновить оглавление", "Обновление списка по тексту документа"},
    {PanelButton::Undo, "Отменить", "Отмена последнего действия в тексте документа"},
    {PanelButton::Redo, "Повторить", "Повтор отменённого действия в тексте документа"},
    {PanelButton::MarkAll, "Пометить все", "Пометка всех пунктов списка"},
};

}  // namespace

TocPanelWidget::TocPanelWidget(QWidget* parent)
    : QWidget(parent),
      list_(new CMultiListBox(this)),
      itemCounter_(new QLabel(this)),
      markCounter_(new QLabel(this)) {
    for (const StripButton& strip : kStrip) {
        const PanelButton id = strip.id;
        auto* button = new QToolButton(this);
        button->setIcon(PanelIcon(id));
        button->setIconSize(QSize(20, 20));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::TabFocus);
        button->setToolTip(QString::fromUtf8(strip.tip));
        // A button of an icon alone: assistive technology reads its tooltip as its name.
        button->setAccessibleName(QString::fromUtf8(strip.tip));
        button->setStatusTip(QString::fromUtf8(strip.prompt));
        // The id is captured by value, so each button emits its own id.
        connect(button, &QToolButton::clicked, this, [this, id] { emit buttonClicked(id); });
        buttons_.emplace_back(id, button);
    }
    QFont small = font();
    // The counters use a font at 90% of the widget's point size.
    small.setPointSizeF(small.pointSizeF() * 0.9);
    for (QLabel* counter : {itemCounter_, markCounter_}) counter->setFont(small);
    connect(list_, &CMultiListBox::marksChanged, this, &TocPanelWidget::ShowMarkCount);
    connect(list_, &CMultiListBox::jumpRequested, this, &TocPanelWidget::jumpRequested);
    itemCounter_->setText(QStringLiteral("Пунктов оглавления: 0"));
    ShowMarkCount(0);
    // With ten buttons, the minimum width is 30 * 10 + 5 = 305 px, enough for the whole strip.
    setMinimumWidth(kButtonStep * static_cast<int>(std::size(kStrip)) + 5);
}

QToolButton& TocPanelWidget::Button(PanelButton id) {
    for (auto& [buttonId, button] : buttons_)
        if (buttonId == id)
            return *button;
    // An id without a button falls back to the first button.
    return *buttons_.front().second;
}

void TocPanelWidget::Fill(const TocList& entries, bool keepPosition) {
    list_->Fill(entries, keepPosition);
    itemCounter_->setText(QStringLiteral("Пунктов оглавления: %1").arg(entries.size()));
    // The mark counter shows 0 after every fill.
    ShowMarkCount(0);
}

std::vector<int> TocPanelWidget::GetMarkedIndices() const {
    return list_->GetMarkedIndices();
}

void TocPanelWidget::ShowMarkCount(int count) {
    markCounter_->setText(QStringLiteral("Помечено: %1").arg(count));
}

// The counters stand right of the buttons when the panel is wide enough for them, and under
// the buttons in a narrow panel, so that they are never cut off.
void TocPanelWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i].second->setGeometry(5 + kButtonStep * static_cast<int>(i), 5, kButtonSize,
                                        kButtonSize);
    // The counters stand beside the buttons only when width >= 330 + 200 = 530. Otherwise they
    // stand at x = 5, y = 33 and 48, and the list starts at 33 + 30 + 3 = 66.
    const bool beside = width() >= kCounterLeft + kCounterWidth;
    const int counterLeft = beside ? kCounterLeft : 5;
    const int counterTop = beside ? 0 : kStripHeight - 2;
    itemCounter_->setGeometry(counterLeft, counterTop, kCounterWidth, kCounterHeight);
    markCounter_->setGeometry(counterLeft, counterTop + kCounterHeight, kCounterWidth,
                              kCounterHeight);
    const int listTop = beside ? kStripHeight : counterTop + 2 * kCounterHeight + 3;
    // The list height is clamped at 0 so that a very short panel never yields a negative height.
    list_->setGeometry(0, listTop, width(), std::max(height() - listTop, 0));
}

// Enter anywhere in the panel jumps to the caret row; the list handles its own Enter.
void TocPanelWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The key is accepted here, so Enter does not propagate to the parent widget.
        list_->JumpToCaretRow();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace toc
