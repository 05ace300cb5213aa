#pragma once
// What assistive technology reads of the editor: its text and its caret, as one flat text
// (lines joined by line feeds), with the caret and the selection as offsets into it; and what
// it is told when they change.
#include <QAccessibleWidget>

#include "text/line_buffer.h"

namespace tocvert {

class DocumentEditor;

// Tells assistive technology what a change did to the text, as the characters it removed and
// inserted at an offset (a screen reader speaks them), when one is listening.
void AnnounceTextChange(DocumentEditor* editor, const toc::TextChange& change);
// Tells it where the caret is, and the selection when that changed.
void AnnounceCaret(DocumentEditor* editor, bool selectionChanged);

class DocumentEditorAccessible final : public QAccessibleWidget,
                                       public QAccessibleTextInterface,
                                       public QAccessibleEditableTextInterface {
public:
    explicit DocumentEditorAccessible(DocumentEditor* editor);

    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // The text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // The editable-text interface: each call one undo step, as typing is.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    DocumentEditor* Editor() const;
};

}  // namespace tocvert
