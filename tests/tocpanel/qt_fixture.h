#pragma once
// Helpers of the widget tests: editor text of lines, and answers to a modal dialog.
#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <functional>

#include "store/lines.h"
#include "uicommon/editor_text.h"

namespace toc::testing {

// The lines as an editor holds them, each with its line feed.
inline QString EditorTextOf(const Lines& lines) {
    QString text;
    for (const std::string& line : lines) text += ui::ToEditorText(line) + '\n';
    return text;
}

// The dialog's button with this text, or nullptr.
inline QPushButton* ButtonOf(QWidget& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Answers the modal dialog that the next exec opens: the action, then a press of the button.
template <typename Dialog>
void AnswerModal(std::function<void(Dialog&)> action, const QString& button) {
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (action)
            action(*dialog);
        QPushButton* press = ButtonOf(*dialog, button);
        QVERIFY(press);
        press->click();
    });
}

}  // namespace toc::testing
