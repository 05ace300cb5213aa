#pragma once
// The two-column lists of the dictionary dialogs: "#" and the entries, whole rows selected,
// several at a time, and a tip with the whole text over a cell that does not fit.
#include <QObject>
#include <QString>

class QTreeWidget;

namespace toc {

QTreeWidget* MakeReportList(const QString& title, QWidget* parent);

// Shows the whole text of a cell whose text is wider than its column, laid over the cell.
class TitleTips : public QObject {
    Q_OBJECT
public:
    explicit TitleTips(QTreeWidget* list);
    // The text a tip would show at this viewport point; empty when the cell text fits.
    QString TipAt(const QPoint& viewportPoint) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidget* list_;
};

}  // namespace toc
