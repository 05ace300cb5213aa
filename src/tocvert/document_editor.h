#pragma once
// The review editor: plain text in a fixed-pitch font, no word wrap, each typed character
// its own undo step, the last 100 steps kept, F1 kept from the help command. Text is put in
// and taken out as code page 1251 lines; what code page 866 cannot hold is replaced as it
// comes in (typed, pasted or dropped), and replacementsMade tells how many.
#include <QPlainTextEdit>
#include <functional>

#include "store/lines.h"
#include "tocvert/edit_history.h"

namespace tocvert {

class DocumentEditor final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DocumentEditor(QWidget* parent);

    // between, when given, runs after each piece of a large text (the window's events).
    void SetLines(const toc::Lines& lines, const std::function<void()>& between = {});
    toc::Lines Lines() const;
    void ClearUndo();
    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();
    std::size_t UndoSteps() const;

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
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    QString Storable(const QString& text);
    void MoveCaret(int position);

    EditHistory* history_;
};

}  // namespace tocvert
