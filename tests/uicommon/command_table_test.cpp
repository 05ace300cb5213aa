// The command table: menus, toolbar and shortcuts from one set of rows, and rules that
// decide whether a command runs.
#include <QtTest>

#include <QMainWindow>
#include <QMenuBar>

#include "uicommon/command_table.h"
#include "uicommon/pump_messages.h"

using namespace ui;

// Each test builds its own CommandTable on a fresh owner, so rows and rules never carry over
// between tests.
class CommandTableTest : public QObject {
    Q_OBJECT
private slots:
    void DisabledCommandDoesNothingFromAnyRoute() {
        QMainWindow window;
        CommandTable table(&window);
        bool busy = false;
        int saved = 0;
        // The text before the tab becomes the action text, and the prompt splits at the newline
        // into status tip and tool tip, as the three checks below show.
        table.Add(CommandRow(57603, "&Сохранить\tCtrl+S", "Сохранение документа в файл\nСохранить")
                      .Keys({QKeySequence("Ctrl+S")})
                      .Does([&] { ++saved; })
                      .When([&] { return !busy; }));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction* save = table.Action(57603);
        QCOMPARE(save->text(), QString("&Сохранить"));
        QCOMPARE(save->statusTip(), QString("Сохранение документа в файл"));
        QCOMPARE(save->toolTip(), QString("Сохранить"));

        // The shortcut reaches the action only once the window is exposed, which is why the test
        // waits above.
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saved, 1);
        // The state changes, the rules have not been refreshed yet: still nothing runs.
        busy = true;
        // The enabled state is a cached copy of the rule, so it still reads true right after busy
        // changes.
        QVERIFY(save->isEnabled());
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        save->trigger();
        // Trigger reports false when the rule refuses, and none of the three routes ran the
        // handler, so the rule is read again at run time rather than trusting the cached enabled
        // state.
        QVERIFY(!table.Trigger(57603));
        QCOMPARE(saved, 1);
        // The refused attempts have left the action disabled.
        QVERIFY(!save->isEnabled());
        busy = false;
        // Pumping the message queue refreshes the rules; without it the action stays disabled even
        // though busy is false again.
        PumpMessages();
        QVERIFY(save->isEnabled());
        QVERIFY(table.Trigger(57603));
        QCOMPARE(saved, 2);
    }

    void CheckRuleShowsTheStateNotTheClick() {
        QWidget owner;
        CommandTable table(&owner);
        bool autoSave = false;
        // A Checked rule makes the action checkable, and its check mark is read from the rule
        // rather than toggled by the click.
        table.Add(CommandRow(32786, "&Авто").Does([&] { autoSave = !autoSave; }).Checked([&] {
            return autoSave;
        }));
        QAction* a = table.Action(32786);
        QVERIFY(a->isCheckable());
        QVERIFY(!a->isChecked());
        a->trigger();
        QVERIFY(autoSave);
        QVERIFY(a->isChecked());
        autoSave = false;
        // Changing the state alone does not move the check mark; Refresh reads the rule again.
        table.Refresh();
        QVERIFY(!a->isChecked());
    }

    void RowsWithoutHandlerStayDisabledUntilGivenOne() {
        QWidget owner;
        CommandTable table(&owner);
        // A row with no Does handler gives a disabled action.
        table.Add(CommandRow(32781, "&Удалить пункты оглавления"));
        QVERIFY(!table.Action(32781)->isEnabled());
        int ran = 0;
        table.SetHandler(32781, [&] { ++ran; });
        QVERIFY(table.Action(32781)->isEnabled());
        QVERIFY(table.Trigger(32781));
        QCOMPARE(ran, 1);
    }

    void MenusAndToolBarsFollowTheIdLists() {
        QMainWindow window;
        CommandTable table(&window);
        for (int id : {1, 2, 3}) table.Add(CommandRow(id, QString::number(id)).Does([] {}));
        QMenu* menu = window.menuBar()->addMenu("&Файл");
        // Menu order comes from the id list, not from the order of Add, and kSeparator puts a
        // separator in its place.
        table.BuildMenu(menu, {1, kSeparator, 3, 2});
        QStringList texts;
        for (QAction* a : menu->actions()) texts << (a->isSeparator() ? "|" : a->text());
        QCOMPARE(texts, (QStringList{"1", "|", "3", "2"}));
        QToolBar* bar = window.addToolBar("t");
        table.BuildToolBar(bar, {2, kSeparator, 1});
        QCOMPARE(bar->actions().size(), 3);
        // The toolbar holds the same QAction the table owns, so a menu and a toolbar share one
        // action per id.
        QCOMPARE(bar->actions().at(0), table.Action(2));
    }
};

QTEST_MAIN(CommandTableTest)
#include "command_table_test.moc"
