#pragma once
// A progress bar that paints its percentage as text over the bar, in the window colour over
// the filled part and in the highlight colour over the rest.
#include <QString>
#include <QWidget>

namespace toc {

class TextProgressCtrl final : public QWidget {
    Q_OBJECT
public:
    explicit TextProgressCtrl(QWidget* parent = nullptr);

    void SetPos(int position);
    // The text shown instead of the percentage when not empty.
    void SetWindowText(const QString& text);
    QString GetWindowText() const { return customText_; }
    // What is painted over the bar.
    QString ShownText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int BarWidth() const;

    int lower_ = 0;
    int upper_ = 100;
    int position_ = 0;
    QString customText_;
    int paintedWidth_ = -1;  // none painted yet
};

}  // namespace toc
