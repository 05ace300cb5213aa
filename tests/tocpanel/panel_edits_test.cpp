// The panel's commands and the editor's history in Tocvert's main window: the caret stays on
// its text, the panel follows an undo in the editor, and a deleted block takes no line with it.
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "store/clock.h"
#include "store/code_page.h"
#include "store/marker_line.h"
#include "tocpanel/multi_list_box.h"
#include "tocpanel/toc_panel_widget.h"
#include "tocvert/document_editor.h"
#include "tocvert/main_frame.h"
#include "tocvert/toc_bar.h"
#include "tocvert/tocvert_app.h"
#include "uicommon/prompter.h"

using namespace tocvert;

class PanelEditsTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir folder;
    toc::FixedClock clock{std::chrono::year{2024} / 5 / 6};
    ui::ScriptedPrompter prompter;
    std::unique_ptr<CMainFrame> frame;

    toc::TocPanelWidget& Panel() { return *frame->TocBar()->Panel(); }
    DocumentEditor& Editor() { return *frame->View()->Editor(); }
    const toc::TocList& List() { return frame->View()->tocList; }
    void Mark(int row) {
        Panel().List().selectionModel()->select(Panel().List().Model().index(row),
                                                QItemSelectionModel::Select);
    }
    void Delete(int row) {
        Mark(row);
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
        QCOMPARE(List().size(), std::size_t{10});
    }
    void cleanup() { frame.reset(); }
    void cleanupTestCase() { ui::SetPrompter(nullptr); }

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

        Mark(2);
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
        frame->View()->SetEditorLines({Utf8ToCp1251("Текст"), "", toc::MarkerLine(toc::Marker::TocOpen),
                                       "*", Utf8ToCp1251("Глава 1. Один"),
                                       toc::MarkerLine(toc::Marker::TocClose)});
        QCOMPARE(List().size(), std::size_t{1});
        Delete(0);
        QCOMPARE(frame->View()->GetEditorLines(), (toc::Lines{Utf8ToCp1251("Текст"), ""}));
        QVERIFY(List().empty());
    }
};

QTEST_MAIN(PanelEditsTest)
#include "panel_edits_test.moc"
