#pragma once
// The review editor: plain text in a fixed-pitch font, no word wrap, each typed character
// its own undo step, F1 kept from the help command. Text is put in
// and taken out as code page 1251 lines; what code page 866 cannot hold is replaced as it
// comes in (typed, pasted or dropped), and replacementsMade tells how many.
#include <QPlainTextEdit>

#include "store/lines.h"

namespace tocvert {

class DocumentEditor final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DocumentEditor(QWidget* parent);

    void SetLines(const toc::Lines& lines);
    toc::Lines Lines() const;
    void ClearUndo();

signals:
    void replacementsMade(int count);
    void caretEvent();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    QString Storable(const QString& text);
};

}  // namespace tocvert
