#pragma once
// Every message box and question of the desktop programs goes through a Prompter, so that a
// test can script the answers instead of blocking on a modal box.
//
// Use: ShowError(text, icon) for a report with the caption "Tocvert"; Ask(text, icon, buttons)
// for a question (returns the button pressed). The programs install nothing: the default
// prompter shows QMessageBox boxes owned by the active window. A test installs a
// ScriptedPrompter with SetPrompter, queues answers and reads what was shown.
#include <QMessageBox>
#include <QString>
#include <deque>
#include <vector>

#include "store/error_reporter.h"

namespace ui {

using toc::MessageIcon;

// The caption of ShowError in both programs.
inline const char* const kErrorCaption = "Tocvert";

class Prompter {
public:
    virtual ~Prompter() = default;
    // Shows a message with an OK button.
    virtual void Show(const QString& text, MessageIcon icon, const QString& caption) = 0;
    // Asks a question; returns the button pressed (Cancel or No when the box is closed).
    virtual QMessageBox::StandardButton Ask(const QString& text, MessageIcon icon,
                                            QMessageBox::StandardButtons buttons,
                                            const QString& caption) = 0;
};

// Real message boxes, owned by the active window (or none), brought to the foreground.
class MessageBoxPrompter final : public Prompter {
public:
    void Show(const QString& text, MessageIcon icon, const QString& caption) override;
    QMessageBox::StandardButton Ask(const QString& text, MessageIcon icon,
                                    QMessageBox::StandardButtons buttons,
                                    const QString& caption) override;
};

// For tests: answers from a queue, records every box.
class ScriptedPrompter final : public Prompter {
public:
    struct Shown {
        QString text;
        MessageIcon icon;
        QString caption;
        bool question;
    };

    void Show(const QString& text, MessageIcon icon, const QString& caption) override;
    // Takes the next queued answer; with none queued, answers Cancel when offered, else No.
    QMessageBox::StandardButton Ask(const QString& text, MessageIcon icon,
                                    QMessageBox::StandardButtons buttons,
                                    const QString& caption) override;

    void Queue(QMessageBox::StandardButton answer) { answers.push_back(answer); }
    // The texts shown so far, questions included.
    QStringList Texts() const;
    void Clear() { shown.clear(); }

    std::deque<QMessageBox::StandardButton> answers;
    std::vector<Shown> shown;
};

// The prompter in force; the message-box one unless a test installed another.
Prompter& CurrentPrompter();
// Installs p (not owned; nullptr restores the message boxes).
void SetPrompter(Prompter* p);

// The program-wide report: caption "Tocvert", the given icon.
void ShowError(const QString& text, MessageIcon icon = MessageIcon::Error);
// A question with the program's own caption (QApplication::applicationDisplayName).
QMessageBox::StandardButton Ask(const QString& text, MessageIcon icon,
                                QMessageBox::StandardButtons buttons);
// A message with the program's own caption, as the framework's own box has it.
void ShowMessage(const QString& text, MessageIcon icon);

// The store's and the settings' reports, shown through ShowError.
class PrompterReporter final : public toc::ErrorReporter {
public:
    void ShowError(const std::string& text, MessageIcon icon) override;
};

}  // namespace ui
