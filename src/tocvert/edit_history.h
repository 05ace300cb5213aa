#pragma once
// The editor's undo and redo, kept to the last 100 steps (Qt's own history has no limit).
// Every change of the document is one step: a typed character, a paste, a replacement.
// A copy of the text, kept up to date change by change, gives what each change removed.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextDocument>
#include <deque>

namespace tocvert {

inline constexpr std::size_t kUndoLimit = 100;

class EditHistory final : public QObject {
    Q_OBJECT
public:
    explicit EditHistory(QObject* parent) : QObject(parent) {}

    // Follows doc from now on, with an empty history; doc's own history is switched off.
    void Attach(QTextDocument* doc);
    void Clear();

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    std::size_t UndoSteps() const { return undo_.size(); }
    // Each returns where the caret goes, or -1 when there was nothing to do.
    int Undo();
    int Redo();

private:
    struct Step {
        int position;
        QString before;  // text removed by the change
        QString after;   // text it put in
    };
    void Changed(int position, int removed, int added);
    int Apply(int position, int length, const QString& text);

    QPointer<QTextDocument> doc_;  // the editor replaces and deletes its documents
    QString text_;                 // the document's raw text, blocks ended by U+2029
    std::deque<Step> undo_;
    std::deque<Step> redo_;
    bool applying_ = false;
};

}  // namespace tocvert
