/*
 * Keeps menu and toolbar commands by id, each a row of text, keys, icon and rule functions paired
 * with the QAction made for it. Add makes the action, and SetHandler attaches the handler and the
 * enabled rule; a row with no handler stays disabled. Every trigger goes through Trigger, which
 * rechecks the rule before running the handler. Enabled and checked states are pulled from the
 * rules whenever the event loop is about to block and after each command, across every live table
 * through a shared registry.
 */
#include "uicommon/command_table.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace ui {
namespace {

// The constructor adds each table and the destructor removes it, so RefreshAll only visits live
// tables.
std::vector<CommandTable*>& Tables() {
    static std::vector<CommandTable*> tables;
    return tables;
}

}  // namespace

CommandTable::CommandTable(QWidget* owner) : QObject(owner), owner_(owner) {
    Tables().push_back(this);
    // "Idle" is the moment the event loop is about to wait for new events.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &CommandTable::Refresh);
}

CommandTable::~CommandTable() {
    auto& tables = Tables();
    tables.erase(std::remove(tables.begin(), tables.end(), this), tables.end());
}

// The text after a tab is dropped ("&Open\tCtrl+O" shows "&Open"). The prompt's first line becomes
// the status tip and its second the tool tip; without a second line the tool tip is the text
// without ampersands ("Open"). Adding an existing id replaces its entry.
QAction* CommandTable::Add(CommandRow row) {
    const int id = row.id;
    auto* action = new QAction(owner_);
    QString text = row.text;
    if (const int tab = text.indexOf(u'\t'); tab >= 0)
        text.truncate(tab);
    action->setText(text);
    const QStringList prompt = row.prompt.split(u'\n');
    if (!row.prompt.isEmpty())
        action->setStatusTip(prompt.front());
    action->setToolTip(prompt.size() > 1 ? prompt.at(1) : text.remove(u'&'));
    action->setShortcuts(row.keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // Only a row with a checked rule is checkable.
    action->setCheckable(static_cast<bool>(row.checked));
    if (!row.icon.isEmpty())
        action->setIcon(QIcon(row.icon));
    action->setData(id);
    owner_->addAction(action);
    // The check state is the rule's, not the click's: the handler toggles the option and the
    // refresh shows it.
    connect(action, &QAction::triggered, this, [this, id] { Run(id); });
    entries_.insert_or_assign(id, Entry{std::move(row), action});
    Refresh();
    return action;
}

void CommandTable::Add(std::initializer_list<CommandRow> rows) {
    for (const CommandRow& row : rows) Add(row);
}

// Does nothing for an id not yet added, so Add must come first.
void CommandTable::SetHandler(int id, std::function<void()> handler,
                              std::function<bool()> enabled) {
    auto it = entries_.find(id);
    if (it == entries_.end())
        return;
    it->second.row.handler = std::move(handler);
    it->second.row.enabled = std::move(enabled);
    Refresh();
}

QAction* CommandTable::Action(int id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : it->second.action;
}

bool CommandTable::RuleHolds(const Entry& e) const {
    if (!e.row.handler)
        return false;
    return !e.row.enabled || e.row.enabled();
}

bool CommandTable::IsEnabled(int id) const {
    auto it = entries_.find(id);
    return it != entries_.end() && RuleHolds(it->second);
}

bool CommandTable::IsChecked(int id) const {
    auto it = entries_.find(id);
    return it != entries_.end() && it->second.row.checked && it->second.row.checked();
}

void CommandTable::Run(int id) {
    Trigger(id);
}

// A refused trigger, such as a shortcut pressed before the idle refresh disabled its action,
// refreshes the table so the action shows its true state.
bool CommandTable::Trigger(int id) {
    auto it = entries_.find(id);
    if (it == entries_.end() || !RuleHolds(it->second)) {
        Refresh();
        return false;
    }
    // A copy: the handler may replace the table's rows.
    const std::function<void()> handler = it->second.row.handler;
    handler();
    RefreshAll();  // the command changed the state the rules read
    return true;
}

void CommandTable::BuildMenu(QMenu* menu, std::initializer_list<int> ids) const {
    for (int id : ids) {
        if (id == kSeparator) {
            menu->addSeparator();
        } else if (QAction* a = Action(id)) {
            menu->addAction(a);
        }
    }
}

void CommandTable::BuildToolBar(QToolBar* bar, std::initializer_list<int> ids) const {
    for (int id : ids) {
        if (id == kSeparator) {
            bar->addSeparator();
        } else if (QAction* a = Action(id)) {
            bar->addAction(a);
        }
    }
}

// Runs at every idle, so an action is written only when its state differs.
void CommandTable::Refresh() {
    for (auto& [id, e] : entries_) {
        const bool enabled = RuleHolds(e);
        if (e.action->isEnabled() != enabled)
            e.action->setEnabled(enabled);
        if (e.row.checked) {
            const bool checked = e.row.checked();
            if (e.action->isChecked() != checked)
                e.action->setChecked(checked);
        }
    }
}

void CommandTable::RefreshAll() {
    for (CommandTable* t : Tables()) t->Refresh();
}

}  // namespace ui
