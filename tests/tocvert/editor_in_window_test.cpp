// The editor in Tocvert's window, as a person uses it: the focus after an open, the caret's
// column across Up and Down, lines with tabs, selecting with the mouse, dropping text, and
// what assistive technology reads of the editor and the panel.
#include <QtTest>

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QToolButton>
#include <functional>

#include "store/code_page.h"
#include "test_text.h"
#include "tocpanel/multi_list_box.h"
#include "tocpanel/toc_panel_widget.h"
#include "tocvert/find_dialog.h"
#include "tocvert/toc_bar.h"
#include "tocvert_fixture.h"

using namespace tocvert;
using namespace tocvert::test;
using toc::TextPosition;

namespace {

using toc::test::CLines;

// Where the middle of a character cell is on the editor's viewport.
QPoint CellPoint(const DocumentEditor& editor, int row, int column) {
    const QFontMetrics metrics(editor.font());
    return {4 + column * metrics.horizontalAdvance(QLatin1Char('M')) + 2,
            row * metrics.height() + metrics.height() / 2};
}

void SendMouse(QWidget* to, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    QMouseEvent e(type, at, to->mapToGlobal(at), Qt::LeftButton, held, {});
    QApplication::sendEvent(to, &e);
}

}  // namespace

class EditorInWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Keys typed right after a document opens land in its text, wherever the focus was.
    void TheEditorTakesTheFocusWhenADocumentOpens() {
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        frame.TocBar()->List()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), frame.TocBar()->List());
        f.OpenFolder(f.docs);
        // The progress window had the activation; the frame has it back.
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        QCOMPARE(QApplication::focusWidget(), f.View().Editor());
        const QString before = f.EditorText();
        Type(QApplication::focusWidget(), "Ой");
        QCOMPARE(f.EditorText(), "Ой" + before);
    }

    // Up and Down aim at the column they started from only while nothing else moved the
    // caret: a find, a click, an undo or assistive technology start a new column.
    void EveryOtherCaretMoveStartsANewColumnForUpAndDown_data() {
        QTest::addColumn<QString>("mover");
        QTest::addColumn<int>("column");
        for (const auto& [mover, column] :
             {std::pair("find", 10), {"click", 7}, {"undo", 5}, {"accessible", 3}})
            QTest::newRow(mover) << QString(mover) << column;
    }
    void EveryOtherCaretMoveStartsANewColumnForUpAndDown() {
        QFETCH(QString, mover);
        QFETCH(int, column);
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        CTocvertView& v = f.View();
        DocumentEditor* editor = v.Editor();
        v.SetEditorLines({std::string(20, 'a'), "b", "cccc word cccccccccc", std::string(20, 'd')});
        // "q" goes with an undo, the caret back in front of it.
        editor->MoveCaret({2, 5});
        Type(editor, "q");
        editor->MoveCaret({0, 18});
        QTest::keyClick(editor, Qt::Key_Down);
        QCOMPARE(editor->Buffer().Caret(), (TextPosition{1, 1}));
        const std::map<QString, std::function<void()>> movers = {
            {"find",
             [&] {
                 frame.Commands()->Trigger(kEditFind);
                 auto* find = frame.findChild<FindDialog*>();
                 find->findEdit->setText("word");
                 find->FindNext();
                 find->hide();
             }},
            {"click",
             [&] {
                 QTest::mouseClick(editor->viewport(), Qt::LeftButton, {},
                                   CellPoint(*editor, 2, 7));
             }},
            {"undo", [&] { frame.Commands()->Trigger(kEditUndo); }},
            {"accessible",
             [&] {
                 QAccessible::queryAccessibleInterface(editor)->textInterface()->setCursorPosition(
                     editor->Buffer().OffsetOf({2, 3}));
             }},
        };
        movers.at(mover)();
        QCOMPARE(editor->Buffer().Caret().line, 2);
        QTest::keyClick(editor, Qt::Key_Down);
        QCOMPARE(editor->Buffer().Caret(), (TextPosition{3, column}));
    }

    // A line of tabs is as wide as its tabs reach: End shows the caret, the scroll range
    // reaches the text, and a click on it lands on its character.
    void LinesWithTabsScrollAsFarAsTheyReach() {
        TocvertFixture f;
        f.Start();
        CTocvertView& v = f.View();
        DocumentEditor* editor = v.Editor();
        const std::string line = std::string(60, '\t') + toc::Utf8ToCp1251("текст");
        v.SetEditorLines({"short", line});
        editor->MoveCaret({1, 0});
        QTest::keyClick(editor, Qt::Key_End);
        const QRect caret = editor->CellRect(editor->Buffer().Caret());
        QVERIFY2(editor->viewport()->rect().contains(caret.topLeft()),
                 qPrintable(QString("caret at x %1").arg(caret.x())));
        const int charWidth = QFontMetrics(editor->font()).horizontalAdvance(QLatin1Char('M'));
        QCOMPARE(editor->horizontalScrollBar()->maximum(),
                 4 + (60 * 8 + 5 + 1) * charWidth - editor->viewport()->width());
        // Two cells left of the caret's cell: the fourth letter.
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, {},
                          caret.center() - QPoint(2 * charWidth, 0));
        QCOMPARE(editor->Buffer().Caret(), (TextPosition{1, 63}));
        // A change within another line keeps the range.
        editor->MoveCaret({0, 5});
        Type(editor, "x");
        QCOMPARE(editor->horizontalScrollBar()->maximum(),
                 4 + (60 * 8 + 5 + 1) * charWidth - editor->viewport()->width());
    }

    // A selection dragged above the top scrolls the further the mouse is, as below the
    // bottom: each step of the drag reaches the line under the mouse.
    void DraggingPastTheTopScrollsByTheDistance_data() {
        QTest::addColumn<double>("linesAbove");
        QTest::addColumn<int>("reached");
        QTest::newRow("just above") << 0.5 << 1;
        QTest::newRow("five lines above") << 4.5 << 5;
        QTest::newRow("far above") << 20.5 << 21;
    }
    void DraggingPastTheTopScrollsByTheDistance() {
        QFETCH(double, linesAbove);
        QFETCH(int, reached);
        TocvertFixture f;
        f.Start();
        CTocvertView& v = f.View();
        DocumentEditor* editor = v.Editor();
        v.SetEditorLines(toc::Lines(1000, "line"));
        editor->ScrollToLine(500);
        const int lineHeight = QFontMetrics(editor->font()).height();
        QWidget* viewport = editor->viewport();
        SendMouse(viewport, QEvent::MouseButtonPress, CellPoint(*editor, 3, 2), Qt::LeftButton);
        SendMouse(viewport, QEvent::MouseMove, QPointF(10, -linesAbove * lineHeight),
                  Qt::LeftButton);
        QCOMPARE(editor->Buffer().Caret().line, 500 - reached);
        SendMouse(viewport, QEvent::MouseButtonRelease, QPointF(10, 10), Qt::NoButton);
        QCOMPARE(editor->Buffer().Anchor(), (TextPosition{503, 2}));
    }

    // A triple click selects the line; a click on the selection places the caret there;
    // text dropped from another program goes in where it is dropped, converted as a paste.
    void TripleClickAndDroppedText() {
        TocvertFixture f;
        f.Start();
        CTocvertView& v = f.View();
        DocumentEditor* editor = v.Editor();
        v.SetEditorLines(CLines({"первая строка", "вторая строка", "третья"}));
        QWidget* viewport = editor->viewport();
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, CellPoint(*editor, 1, 2));
        QCOMPARE(editor->SelectedText(), QString("вторая"));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, CellPoint(*editor, 1, 2));
        QCOMPARE(editor->SelectedText(), QString("вторая строка\n"));
        // The last line has no line break to take.
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, CellPoint(*editor, 2, 1));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, CellPoint(*editor, 2, 1));
        QCOMPARE(editor->SelectedText(), QString("третья"));
        QTest::qWait(QApplication::doubleClickInterval() + 10);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, CellPoint(*editor, 2, 3));
        QVERIFY(!editor->Buffer().HasSelection());
        QCOMPARE(editor->Buffer().Caret(), (TextPosition{2, 3}));

        QSignalSpy replaced(editor, &DocumentEditor::replacementsMade);
        QMimeData dropped;
        dropped.setText("«из почты» ");
        const QPoint at = CellPoint(*editor, 0, 7);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &move);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(editor->Lines()[0], toc::Utf8ToCp1251("первая \"из почты\" строка"));
        QCOMPARE(replaced.count(), 1);
    }

    // Assistive technology finds the editor by its name with its text to read and edit, and
    // every panel button by its name.
    void TheEditorAndThePanelButtonsAreNamed() {
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        CTocvertView& v = f.View();
        DocumentEditor* editor = v.Editor();
        v.SetEditorLines(CLines({"один", "два"}));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(editor);
        QCOMPARE(accessible->text(QAccessible::Name), QString("Текст документа"));
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QCOMPARE(accessible->text(QAccessible::Value), QString("один\nдва"));
        QVERIFY(accessible->textInterface());
        QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
        QVERIFY(editable);
        editable->insertText(5, "«три»\n");
        QCOMPARE(f.EditorText(), QString("один\n\"три\"\nдва"));
        editable->replaceText(0, 4, "ноль");
        editable->deleteText(5, 11);
        QCOMPARE(f.EditorText(), QString("ноль\nдва"));
        QCOMPARE(editor->UndoSteps(), std::size_t{3});

        const QList<QToolButton*> buttons = frame.TocBar()->Panel()->findChildren<QToolButton*>();
        QVERIFY(!buttons.isEmpty());
        for (QToolButton* button : buttons) {
            const QString name =
                QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(button->toolTip()));
            QCOMPARE(name, button->toolTip());
        }
    }
};

QTEST_MAIN(EditorInWindowTest)
#include "editor_in_window_test.moc"
