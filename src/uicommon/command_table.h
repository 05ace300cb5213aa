#pragma once
// One table of commands from which menus, toolbars and keyboard shortcuts are built.
//
// Use: describe each command as a CommandRow (id, menu text, prompt "status text\ntooltip",
// keys, handler, enabled rule, checked rule) and Add the rows to a CommandTable owned by the
// main window. BuildMenu and BuildToolBar take lists of ids in which kSeparator marks a
// separator. The rules run whenever the event loop goes idle, after PumpMessages and after
// Refresh(); Trigger(id) and every menu item, button and shortcut run the handler only when
// the enabled rule holds at that moment, so a disabled command does nothing even before the
// next refresh.
#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QToolBar>
#include <functional>
#include <initializer_list>
#include <map>

namespace ui {

inline constexpr int kSeparator = 0;

// Built as CommandRow(id, text, prompt).Keys({...}).Does(handler).When(rule).Checked(rule).
struct CommandRow {
    CommandRow(int id_, QString text_, QString prompt_ = {})
        : id(id_), text(std::move(text_)), prompt(std::move(prompt_)) {}
    CommandRow Keys(QList<QKeySequence> k) && {
        keys = std::move(k);
        return std::move(*this);
    }
    CommandRow Does(std::function<void()> h) && {
        handler = std::move(h);
        return std::move(*this);
    }
    CommandRow When(std::function<bool()> r) && {
        enabled = std::move(r);
        return std::move(*this);
    }
    CommandRow Checked(std::function<bool()> r) && {
        checked = std::move(r);
        return std::move(*this);
    }
    CommandRow Icon(QString path) && {
        icon = std::move(path);
        return std::move(*this);
    }

    int id = 0;
    // Menu text with "&" mnemonics; anything after a tab is the key text of the menu, which
    // the shortcuts show instead.
    QString text;
    // Status-bar text, then after "\n" the tooltip.
    QString prompt;
    QList<QKeySequence> keys;
    std::function<void()> handler;
    std::function<bool()> enabled;  // empty: always enabled
    std::function<bool()> checked;  // empty: not a check item
    QString icon;                   // resource path of the toolbar icon, may be empty
};

class CommandTable final : public QObject {
    Q_OBJECT
public:
    // The actions are added to owner, so their shortcuts work anywhere in its window.
    explicit CommandTable(QWidget* owner);
    ~CommandTable() override;

    QAction* Add(CommandRow row);
    void Add(std::initializer_list<CommandRow> rows);
    // Replaces a command's handler and rules (for commands whose owner comes later).
    void SetHandler(int id, std::function<void()> handler, std::function<bool()> enabled = {});

    QAction* Action(int id) const;
    // Runs the command when its enabled rule holds; returns whether it ran.
    bool Trigger(int id);
    bool IsEnabled(int id) const;
    bool IsChecked(int id) const;

    void BuildMenu(QMenu* menu, std::initializer_list<int> ids) const;
    void BuildToolBar(QToolBar* bar, std::initializer_list<int> ids) const;

    // Re-evaluates every rule now.
    void Refresh();
    // Refreshes every table of the program.
    static void RefreshAll();

private:
    struct Entry {
        CommandRow row;
        QAction* action = nullptr;
    };
    bool RuleHolds(const Entry& e) const;
    void Run(int id);

    QWidget* owner_;
    std::map<int, Entry> entries_;
};

}  // namespace ui
