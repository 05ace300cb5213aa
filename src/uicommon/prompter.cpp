/*
 * Sends every message and question through one Prompter. By default this is a MessageBoxPrompter,
 * which shows modal QMessageBoxes; SetPrompter can install another one instead, such as a
 * ScriptedPrompter that records each call and answers from a queue. The free functions choose the
 * caption: ShowError uses kErrorCaption, while Ask and ShowMessage use the application display
 * name.
 */
#include "uicommon/prompter.h"

#include <QApplication>
#include <QWidget>

namespace ui {
namespace {

// This pointer is not owned; null means the default message boxes are used.
Prompter* installed = nullptr;

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Question:
            return QMessageBox::Question;
    }
    // Reached only for a value outside the listed enumerators.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton RunBox(const QString& text, MessageIcon icon,
                                   QMessageBox::StandardButtons buttons, const QString& caption) {
    // The box is parented to the active window when there is one, and has no parent otherwise.
    QMessageBox box(BoxIcon(icon), caption, text, buttons, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    box.raise();
    box.activateWindow();
    // exec returns the pressed standard button as an int, which is cast back below.
    const int result = box.exec();
    return static_cast<QMessageBox::StandardButton>(result);
}

}  // namespace

void MessageBoxPrompter::Show(const QString& text, MessageIcon icon, const QString& caption) {
    RunBox(text, icon, QMessageBox::Ok, caption);
}

QMessageBox::StandardButton MessageBoxPrompter::Ask(const QString& text, MessageIcon icon,
                                                    QMessageBox::StandardButtons buttons,
                                                    const QString& caption) {
    return RunBox(text, icon, buttons, caption);
}

void ScriptedPrompter::Show(const QString& text, MessageIcon icon, const QString& caption) {
    shown.push_back({text, icon, caption, false});
}

QMessageBox::StandardButton ScriptedPrompter::Ask(const QString& text, MessageIcon icon,
                                                  QMessageBox::StandardButtons buttons,
                                                  const QString& caption) {
    shown.push_back({text, icon, caption, true});
    if (!answers.empty()) {
        const QMessageBox::StandardButton answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // When the script has run out, the answer is Cancel if that button is offered and No
    // otherwise, so an unscripted question declines.
    return buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
}

QStringList ScriptedPrompter::Texts() const {
    QStringList texts;
    for (const Shown& s : shown) texts << s.text;
    return texts;
}

Prompter& CurrentPrompter() {
    // The default prompter is built on the first call and lives until the program exits.
    static MessageBoxPrompter boxes;
    return installed ? *installed : boxes;
}

// The caller keeps p alive while it is installed; passing nullptr restores the message boxes.
void SetPrompter(Prompter* p) {
    installed = p;
}

void ShowError(const QString& text, MessageIcon icon) {
    CurrentPrompter().Show(text, icon, QString::fromUtf8(kErrorCaption));
}

QMessageBox::StandardButton Ask(const QString& text, MessageIcon icon,
                                QMessageBox::StandardButtons buttons) {
    return CurrentPrompter().Ask(text, icon, buttons, QApplication::applicationDisplayName());
}

void ShowMessage(const QString& text, MessageIcon icon) {
    CurrentPrompter().Show(text, icon, QApplication::applicationDisplayName());
}

void PrompterReporter::ShowError(const std::string& text, MessageIcon icon) {
    // Converts the std::string text and forwards it to the free ShowError, so it gets the error
    // caption and the current prompter.
    ui::ShowError(QString::fromStdString(text), icon);
}

}  // namespace ui
