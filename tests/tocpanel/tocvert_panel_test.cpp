// The panel and the TOC commands inside Tocvert's main window, on a converted sample.
#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "qt_fixture.h"
#include "store/clock.h"
#include "store/code_page.h"
#include "store/marker_line.h"
#include "toc_fixture.h"
#include "tocpanel/filter_dlg.h"
#include "tocpanel/multi_list_box.h"
#include "tocvert/command_ids.h"
#include "tocvert/document_editor.h"
#include "tocvert/find_dialog.h"
#include "tocvert/main_frame.h"
#include "tocvert/toc_bar.h"
#include "tocvert/tocvert_app.h"
#include "tocvert/tocvert_doc.h"
#include "uicommon/prompter.h"

using namespace tocvert;

class TocvertPanelTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir folder;
    toc::FixedClock clock{std::chrono::year{2024} / 5 / 6};
    ui::ScriptedPrompter prompter;
    std::unique_ptr<CMainFrame> frame;

    toc::TocPanelWidget& Panel() { return *frame->TocBar()->Panel(); }
    toc::Lines Text() { return frame->View()->GetEditorLines(); }
    void Mark(std::initializer_list<int> rows) {
        for (int row : rows)
            Panel().List().selectionModel()->select(Panel().List().Model().index(row),
                                                    QItemSelectionModel::Select);
    }
    DocumentEditor& Editor() { return *frame->View()->Editor(); }
    const toc::TocList& List() { return frame->View()->tocList; }
    void Delete(int row) {
        Mark({row});
        Panel().Button(toc::PanelButton::Delete).click();
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        SetUpApplication();
        ui::SetPrompter(&prompter);
    }
    void init() {
        const QString copy = folder.filePath("federal_law.rla");
        QFile::remove(copy);
        QVERIFY(QFile::copy(TOC_SAMPLES_DIR "/federal_law.rla", copy));
        frame = std::make_unique<CMainFrame>(clock, folder.path().toStdString());
        frame->View()->OpenPaths({copy});
        QCOMPARE(frame->View()->tocList.size(), std::size_t{10});
    }
    void cleanup() { frame.reset(); }
    void cleanupTestCase() { ui::SetPrompter(nullptr); }

    void deeperWithSubItemsThenOneUndo() {
        const toc::Lines before = Text();
        Mark({4, 6});  // "Глава 2" and one of its articles
        Panel().Button(toc::PanelButton::Deeper).click();
        QCOMPARE(toc::testing::StarsOf(Text()), (std::vector<int>{1, 2, 2, 2, 2, 3, 3, 3, 1, 2}));
        QCOMPARE(toc::CountLevelMarks(frame->View()->tocList[5].text), 2);
        QCOMPARE(Panel().MarkCounter()->text(), QStringLiteral("Помечено: 0"));
        frame->View()->Editor()->Undo();
        QCOMPARE(Text(), before);
        frame->View()->Editor()->Redo();
        QCOMPARE(toc::testing::StarsOf(Text())[4], 2);
        // The panel's own undo goes through the editor's history: the whole shift at once.
        Panel().Button(toc::PanelButton::Undo).click();
        QCOMPARE(Text(), before);
    }

    void nothingMarkedGoesThroughTheProgramsPrompter() {
        prompter.Clear();
        Panel().Button(toc::PanelButton::Delete).click();
        QCOMPARE(prompter.Texts(), QStringList{QStringLiteral("Пункты  оглавления не выбраны!")});
        QCOMPARE(prompter.shown[0].caption, QStringLiteral("Tocvert"));
    }

    void filterNarrowsThePanelOnly() {
        const toc::Lines before = Text();
        toc::testing::AnswerModal<toc::CFilterDlg>([](toc::CFilterDlg& d) { d.KeepOnly(0); },
                                                   QStringLiteral("OK"));
        Panel().Button(toc::PanelButton::Filter).click();
        QCOMPARE(Panel().ItemCounter()->text(), QStringLiteral("Пунктов оглавления: 3"));
        QCOMPARE(frame->Doc()->filter.shown[1], 0);
        QCOMPARE(Text(), before);
    }

    void textCommandsOfTheMenu() {
        ui::CommandTable& commands = *frame->Commands();
        DocumentEditor& editor = *frame->View()->Editor();
        editor.MoveCaret({0, 0});
        commands.Refresh();
        QVERIFY(!commands.IsEnabled(kUpperCase));
        QVERIFY(commands.IsEnabled(kInsertTocTag));
        QVERIFY(commands.Trigger(kInsertTocTag));
        // The panel lists the new tag at once.
        QCOMPARE(frame->View()->tocList.size(), std::size_t{11});
        QCOMPARE(Panel().ItemCounter()->text(), QStringLiteral("Пунктов оглавления: 11"));
        QCOMPARE(frame->View()->tocList[0].text, std::string());
        // Typing goes on after the tag, not into its marker line.
        QTest::keyClicks(&editor, QStringLiteral("x"));
        frame->View()->RefreshToc(true);
        QCOMPARE(frame->View()->tocList.size(), std::size_t{11});

        const toc::TextPosition end = editor.Buffer().Moved({}, toc::CaretMove::TextEnd);
        editor.Select({end, {end.line, 0}});
        const QString last = editor.SelectedText();
        commands.Refresh();
        QVERIFY(commands.Trigger(kLowerCase));
        QCOMPARE(editor.ShownText().split(u'\n').last(), last.toLower());
    }

    // A jump from the panel shows the block's first line at the editor's top; the caret stays.
    void jumpShowsTheBlockAtTheTopOfTheEditor() {
        DocumentEditor& editor = *frame->View()->Editor();
        const toc::TocList& list = frame->View()->tocList;
        const toc::TextPosition caret = editor.Buffer().Caret();
        for (int index : {int(list.size()) / 2, 0}) {
            emit frame->TocBar()->jumpRequested(index);
            QCOMPARE(editor.TopLine(),
                     std::min(list[index].firstLine, editor.verticalScrollBar()->maximum()));
        }
        QCOMPARE(editor.Buffer().Caret(), caret);
    }

    // The panel still lists a block the operator deleted in the editor: a mark on the next
    // one deletes that one, never the block after it.
    void aStaleListHitsTheMarkedBlock() {
        const toc::TocList before = frame->View()->tocList;
        DocumentEditor& editor = *frame->View()->Editor();
        editor.Buffer().Replace({{before[2].firstLine, 0}, {before[2].lastLine + 1, 0}}, {});
        QCOMPARE(Panel().ItemCounter()->text(), QStringLiteral("Пунктов оглавления: 10"));
        Mark({3});
        Panel().Button(toc::PanelButton::Delete).click();
        std::vector<std::string> expected, now;
        for (std::size_t i = 0; i < before.size(); ++i)
            if (i != 2 && i != 3)
                expected.push_back(before[i].text);
        for (const toc::TocListEntry& e : frame->View()->tocList) now.push_back(e.text);
        QCOMPARE(now, expected);
    }

    // Commands that change blocks in the text leave the panel listing what the text holds.
    void panelFollowsReplaceAllAndDeletedItems() {
        ui::CommandTable& commands = *frame->Commands();
        DocumentEditor& editor = *frame->View()->Editor();
        const toc::TocList before = frame->View()->tocList;
        frame->View()->Replace();
        auto* find = frame->View()->findChild<FindDialog*>();
        QVERIFY(find);
        find->findEdit->setText(QStringLiteral("Статья"));
        find->replaceEdit->setText(QStringLiteral("Параграф"));
        QVERIFY(find->ReplaceAll() > 0);
        find->close();
        QVERIFY(QString::fromStdString(toc::Cp1251ToUtf8(frame->View()->tocList.back().text))
                    .contains(QStringLiteral("Параграф")));

        editor.selectAll();
        commands.Refresh();
        QVERIFY(commands.Trigger(kDeleteTocItems));
        QCOMPARE(frame->View()->tocList.size(), before.size());
        QCOMPARE(frame->View()->tocList.back().text, std::string());
    }
    // With the extended recognition on, a level command lays an inserted article out as the
    // conversion does: its number whole, and back at its level the bytes of the conversion.
    void deeperAndBackKeepsAnInsertedArticleNumberWhole() {
        const QString copy = folder.filePath("amended_law.rla");
        QFile::remove(copy);
        QVERIFY(QFile::copy(TOC_SAMPLES_DIR "/extended/amended_law.rla", copy));
        frame = std::make_unique<CMainFrame>(clock, folder.path().toStdString());
        frame->Doc()->engine.extended = true;
        frame->View()->OpenPaths({copy});
        const toc::Lines converted = Text();
        const std::vector<std::string> texts = toc::testing::TextsOf(converted);
        const auto article = std::find_if(texts.begin(), texts.end(), [](const std::string& t) {
            return t.find("Статья 4.1. ") != std::string::npos;
        });
        QVERIFY(article != texts.end());
        const int row = static_cast<int>(article - texts.begin());
        QVERIFY(QString::fromStdString(*article).contains(QStringLiteral("\n                ")));

        Mark({row});
        Panel().Button(toc::PanelButton::Deeper).click();
        const QString deeper = QString::fromStdString(toc::testing::TextsOf(Text())[row]);
        QVERIFY2(deeper.startsWith(QStringLiteral("***\n    Статья 4.1. Порядок")),
                 qPrintable(deeper));
        // The title's further lines hang under its first word, after the whole number.
        QVERIFY2(deeper.contains(QStringLiteral("\n                расположенных")),
                 qPrintable(deeper));

        Mark({row});
        Panel().Button(toc::PanelButton::Shallower).click();
        QCOMPARE(Text(), converted);
    }

    // A block deleted above the selection: the same text stays selected, on other line
    // numbers; a block deleted around the caret leaves it where the block stood, unselected.
    void panelCommandsKeepTheCaretOnItsText() {
        toc::LineBuffer& text = Editor().Buffer();
        const int line = List()[6].lastLine + 1;
        Editor().Select({{line, 0}, {line, 5}});
        const std::string selected = text.SelectedText();
        const int removed = List()[1].lastLine - List()[1].firstLine + 1;
        Delete(1);
        QCOMPARE(text.SelectedText(), selected);
        QCOMPARE(text.Caret(), (toc::TextPosition{line - removed, 5}));

        const int first = List()[3].firstLine;
        Editor().MoveCaret({first + 1, 1});
        Delete(3);
        QCOMPARE(text.Caret(), (toc::TextPosition{first, 0}));
        QVERIFY(!text.HasSelection());
    }

    // Ctrl+Z in the editor brings a deleted block back into the panel, which keeps its place;
    // an undo that changed no block leaves the panel and its marks alone.
    void editorUndoRefreshesThePanel() {
        frame->resize(800, 300);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        toc::CMultiListBox& list = Panel().List();
        Delete(8);
        QCOMPARE(List().size(), std::size_t{9});
        list.scrollTo(list.Model().index(4), QAbstractItemView::PositionAtTop);
        const int top = list.FirstVisibleRow();
        QVERIFY(top > 0);

        Editor().setFocus();
        QTest::keyClick(&Editor(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(List().size(), std::size_t{10});
        QCOMPARE(Panel().ItemCounter()->text(), QStringLiteral("Пунктов оглавления: 10"));
        QCOMPARE(list.count(), 10);
        QCOMPARE(list.FirstVisibleRow(), top);
        Editor().Redo();
        QCOMPARE(list.count(), 9);

        Mark({2});
        Editor().MoveCaret({0, 0});
        Editor().InsertText(QStringLiteral("Абзац\n"));
        const toc::TocList shifted = List();
        Editor().Undo();
        QCOMPARE(list.GetMarkedIndices(), std::vector<int>{2});
        // The list has the blocks' lines as they stand now: a jump goes to the right line.
        QCOMPARE(List()[2].firstLine, shifted[2].firstLine);
    }

    // The last block of a text without a final line break: its delete keeps the blank line
    // in front of it.
    void deletingTheBlockThatEndsTheTextKeepsTheLineBefore() {
        using toc::Utf8ToCp1251;
        frame->View()->SetEditorLines(
            {Utf8ToCp1251("Текст"), "", toc::MarkerLine(toc::Marker::TocOpen), "*",
             Utf8ToCp1251("Глава 1. Один"), toc::MarkerLine(toc::Marker::TocClose)});
        QCOMPARE(List().size(), std::size_t{1});
        Delete(0);
        QCOMPARE(frame->View()->GetEditorLines(), (toc::Lines{Utf8ToCp1251("Текст"), ""}));
        QVERIFY(List().empty());
    }
};

QTEST_MAIN(TocvertPanelTest)
#include "tocvert_panel_test.moc"
