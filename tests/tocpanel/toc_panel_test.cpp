/*
 * Drives a TocPanelWidget against a LineBuffer through a TocPanelContext, the way a host window
 * holds them. Each test loads lines, marks rows and presses panel buttons, then reads back the
 * editor's lines, tocList and the counter labels. init rebuilds every member before each test. It
 * also wires the panel's buttonClicked to RunPanelButton and its jumpRequested to recording a
 * target line, so a press acts at once. Errors and beeps go to the ScriptedPrompter instead of the
 * screen, so tests count and compare them.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "qt_fixture.h"
#include "scripted_prompter.h"
#include "toc_fixture.h"
#include "tocpanel/filter_dlg.h"
#include "text/line_buffer.h"
#include "tocpanel/multi_list_box.h"
#include "tocpanel/toc_panel_actions.h"
#include "tocpanel/toc_panel_widget.h"

using namespace toc;
using namespace toc::testing;

// An editor and a panel side by side, as the main window holds them.
class TocPanelTest : public QObject {
    Q_OBJECT
private:
    LineBuffer editor;
    int jumpedTo = -1;  // the line the editor was asked to show at its top
    // Held by pointer so that init can build a fresh widget for each test; cleanup destroys it.
    std::unique_ptr<TocPanelWidget> panel;
    TocList tocList;
    CContentFilter filter;
    CUpperCaseWordsDict words;
    EngineOptions engine;
    ScriptedPrompter prompter;
    // Built last in init from references to editor, the panel, tocList, filter, words, engine and
    // prompter, so each of those must live at least as long as it.
    std::unique_ptr<TocPanelContext> context;

    // Refreshing right after setting the lines makes tocList and the panel describe exactly these
    // lines before a test marks anything.
    void Open(const Lines& lines) {
        editor.SetLines(lines);
        RefreshToc(*context, false);
    }
    // Select adds to the current selection without clearing it, so rows accumulate; for example
    // Mark({0, 2}) leaves two rows marked and the counter reads "Помечено: 2".
    void Mark(std::initializer_list<int> rows) {
        for (int row : rows)
            panel->List().selectionModel()->select(panel->List().Model().index(row),
                                                   QItemSelectionModel::Select);
    }
    // click() emits buttonClicked, and the connection made in init runs RunPanelButton in the same
    // thread before click() returns, so results can be checked on the next line.
    void Press(PanelButton button) { panel->Button(button).click(); }
    Lines Text() const { return editor.DocumentLines(); }

private slots:
    void init() {
        editor = LineBuffer{};
        jumpedTo = -1;
        panel = std::make_unique<TocPanelWidget>();
        panel->resize(560, 400);
        tocList.clear();
        filter = CContentFilter{};
        prompter = ScriptedPrompter{};
        // Constructed after the panel exists, because the context keeps a reference to *panel.
        context = std::make_unique<TocPanelContext>(
            TocPanelContext{editor, *panel, tocList, filter, words, engine, prompter, {}});
        connect(panel.get(), &TocPanelWidget::buttonClicked, this,
                [this](PanelButton b) { RunPanelButton(*context, b); });
        // An index TocEntryLine cannot resolve records -1, the same value as "no jump yet".
        connect(panel.get(), &TocPanelWidget::jumpRequested, this,
                [this](int i) { jumpedTo = TocEntryLine(tocList, i).value_or(-1); });
    }
    void cleanup() { panel.reset(); }

    // Each of the five buttons needs marked rows, so with none marked each press adds one error,
    // five in all, and the text stays untouched.
    void nothingMarkedIsAnError() {
        const Lines lines = MakeLevels({1, 2});
        Open(lines);
        QCOMPARE(panel->ItemCounter()->text(), QStringLiteral("Пунктов оглавления: 2"));
        for (PanelButton b : {PanelButton::Deeper, PanelButton::Shallower, PanelButton::Delete,
                              PanelButton::Capitals, PanelButton::SentenceCase})
            Press(b);
        QCOMPARE(prompter.errors.size(), std::size_t{5});
        QCOMPARE(prompter.errors[0].first, std::string("Пункты  оглавления не выбраны!"));
        QCOMPARE(prompter.errors[0].second, MessageIcon::Error);
        QCOMPARE(Text(), lines);
    }

    // Levels 1,2,3,2,1 with rows 0 and 2 deleted leave 2,2,1, and the marks are cleared. One Undo
    // restores all five blocks, so the delete is a single history step. A second Undo has nothing
    // left and beeps, and the same holds for Redo.
    void deleteThenUndoAndRedoFromThePanel() {
        const Lines lines = MakeLevels({1, 2, 3, 2, 1});
        Open(lines);
        Mark({0, 2});
        QCOMPARE(panel->MarkCounter()->text(), QStringLiteral("Помечено: 2"));
        Press(PanelButton::Delete);
        QCOMPARE(StarsOf(Text()), (std::vector<int>{2, 2, 1}));
        QCOMPARE(panel->ItemCounter()->text(), QStringLiteral("Пунктов оглавления: 3"));
        QCOMPARE(panel->MarkCounter()->text(), QStringLiteral("Помечено: 0"));
        Press(PanelButton::Undo);
        QCOMPARE(Text(), lines);
        QCOMPARE(panel->ItemCounter()->text(), QStringLiteral("Пунктов оглавления: 5"));
        Press(PanelButton::Undo);
        QCOMPARE(prompter.beeps, 1);
        Press(PanelButton::Redo);
        QCOMPARE(tocList.size(), std::size_t{3});
        Press(PanelButton::Redo);
        QCOMPARE(prompter.beeps, 2);
    }

    // Every button says what it does, in a tooltip and in the status bar.
    void everyButtonHasATooltipAndAPrompt() {
        for (QToolButton* button : panel->findChildren<QToolButton*>()) {
            QVERIFY(!button->toolTip().isEmpty());
            QVERIFY(!button->statusTip().isEmpty());
        }
        QCOMPARE(panel->Button(PanelButton::Refresh).toolTip(),
                 QStringLiteral("Обновить оглавление"));
    }

    // Row 1 (level 2) goes one level deeper together with the level-3 row under it, giving
    // 1,3,4,2,1. A single editor Undo takes back both lines.
    void deeperShowsAtOnceInTextAndPanel() {
        Open(MakeLevels({1, 2, 3, 2, 1}));
        Mark({1});
        Press(PanelButton::Deeper);
        QCOMPARE(StarsOf(Text()), (std::vector<int>{1, 3, 4, 2, 1}));
        QCOMPARE(CountLevelMarks(tocList[2].text), 3);
        QCOMPARE(panel->List().Model().index(1).data().toString().left(4), QStringLiteral("***\n"));
        QCOMPARE(editor.CanUndo(), true);
        editor.Undo();
        QCOMPARE(StarsOf(Text()), (std::vector<int>{1, 2, 3, 2, 1}));
    }

    // The command fails with one error and nothing is half applied: the text, the two marks and
    // all three entries stay as they were.
    void failedLevelCommandKeepsTextAndMarks() {
        const Lines lines = MakeDocument({{1, {"А"}}, {0, {}}, {1, {"Б"}}});
        Open(lines);
        Mark({0, 2});
        Press(PanelButton::Shallower);
        QCOMPARE(prompter.errors.size(), std::size_t{1});
        QCOMPARE(prompter.errors[0].first,
                 std::string("Отсутствует номер уровня вложенности пункта оглавления."));
        QCOMPARE(Text(), lines);
        QCOMPARE(panel->GetMarkedIndices(), (std::vector<int>{0, 2}));
        QCOMPARE(tocList.size(), std::size_t{3});
    }

    void markAllAndCaseFromThePanel() {
        Open(MakeDocument({{1, {"общие положения"}}, {2, {"О РОССИЙСКОЙ ФЕДЕРАЦИИ"}}}));
        // With both rows marked, Capitals upper-cases both titles; MarkAll is pressed again before
        // SentenceCase so that it too acts on both rows.
        Press(PanelButton::MarkAll);
        QCOMPARE(panel->MarkCounter()->text(), QStringLiteral("Помечено: 2"));
        Press(PanelButton::Capitals);
        QCOMPARE(TextsOf(Text()),
                 (std::vector<std::string>{"*\nОБЩИЕ ПОЛОЖЕНИЯ", "**\nО РОССИЙСКОЙ ФЕДЕРАЦИИ"}));
        Press(PanelButton::MarkAll);
        Press(PanelButton::SentenceCase);
        QCOMPARE(TextsOf(Text()),
                 (std::vector<std::string>{"*\nОбщие положения", "**\nО Российской Федерации"}));
    }

    void filterResetListsNothingAndLeavesTheText() {
        const Lines lines = MakeLevels({1, 2, 3, 2, 1});
        Open(lines);
        // The answer is queued before the press because the filter dialog runs modally. SetAll(0)
        // lists nothing. KeepOnly(1) on levels 1,2,3,2,1 leaves the two level-1 entries. Neither
        // changes the text.
        AnswerModal<CFilterDlg>([](CFilterDlg& d) { d.SetAll(0); }, QStringLiteral("OK"));
        Press(PanelButton::Filter);
        QCOMPARE(panel->ItemCounter()->text(), QStringLiteral("Пунктов оглавления: 0"));
        QCOMPARE(Text(), lines);
        AnswerModal<CFilterDlg>([](CFilterDlg& d) { d.KeepOnly(1); }, QStringLiteral("OK"));
        Press(PanelButton::Filter);
        QCOMPARE(panel->ItemCounter()->text(), QStringLiteral("Пунктов оглавления: 2"));
    }

    void jumpPutsTheBlockAtTheTopOfTheEditor() {
        // Sixty blocks make the list and the editor long enough to scroll, and the window must be
        // exposed before keys reach it.
        std::vector<int> stars(60, 1);
        Open(MakeLevels(stars));
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        const TextPosition caret = editor.Caret();
        // NoUpdate makes row 20 current without marking it, so the later mark of row 20 and
        // "Помечено: 1" come from the jump itself, which also leaves the caret where it was.
        panel->List().selectionModel()->setCurrentIndex(panel->List().Model().index(20),
                                                        QItemSelectionModel::NoUpdate);
        QTest::keyClick(&panel->Button(PanelButton::Refresh), Qt::Key_Return);
        QCOMPARE(jumpedTo, tocList[20].firstLine);
        QCOMPARE(editor.Caret(), caret);
        QCOMPARE(panel->GetMarkedIndices(), (std::vector<int>{20}));
        QCOMPARE(panel->MarkCounter()->text(), QStringLiteral("Помечено: 1"));
    }
};

QTEST_MAIN(TocPanelTest)
#include "toc_panel_test.moc"
