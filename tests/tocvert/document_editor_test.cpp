// The editor's view over its lines: keys, mouse, clipboard and input methods change the
// lines; what code page 866 cannot hold is replaced as it comes in.
#include <QtTest>

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "store/code_page.h"
#include "test_text.h"
#include "tocvert/document_editor.h"
#include "tocvert/editor_cells.h"
#include "tocvert/find_dialog.h"
#include "uicommon/prompter.h"

using namespace tocvert;
using toc::TextPosition;

namespace {

using toc::test::CLines;

// Where the middle of a character cell is on the viewport.
QPoint CellPoint(const DocumentEditor& view, int row, int column) {
    // The cell width is the advance of 'M', so the editor's font is taken to be fixed-width. The x
    // lands one pixel inside the cell's left edge and the y at half the line height. With a width
    // of 8 and a height of 16, row 2, column 5 gives (41, 40).
    const QFontMetrics metrics(view.font());
    const int width = metrics.horizontalAdvance(QLatin1Char('M'));
    return {column * width + 1, row * metrics.height() + metrics.height() / 2};
}

// Keys that type text of any alphabet, one key a character.
void Type(QWidget* widget, const QString& text) {
    // Each character goes out as its own KeyPress with Key_unknown and no release, so the editor
    // has to insert from the event's text rather than its key code.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

}  // namespace

class DocumentEditorTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test slot. It gives each test a fresh, shown, focused editor, and waits
    // for it to be exposed so key and mouse events reach it.
    void init() {
        view_ = std::make_unique<DocumentEditor>(nullptr);
        view_->resize(600, 400);
        view_->show();
        view_->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    }
    // Destroying the editor after every test keeps lines, undo history and the caret from carrying
    // over.
    void cleanup() { view_.reset(); }

    void TypingAndEditingKeysAreOneUndoStepEach() {
        DocumentEditor& v = *view_;
        v.SetLines(CLines({"строка", "вторая"}));
        QSignalSpy changed(&v, &DocumentEditor::textChanged);
        // End puts the caret at {0, 6}. "ab", Shift+Return, Tab, the Backspace that removes the
        // tab, and Delete after Down make six edits. Down moves without editing.
        QTest::keyClick(&v, Qt::Key_End);
        QTest::keyClicks(&v, "ab");
        QTest::keyClick(&v, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClick(&v, Qt::Key_Tab);
        QTest::keyClick(&v, Qt::Key_Backspace);
        QTest::keyClick(&v, Qt::Key_Down);
        QTest::keyClick(&v, Qt::Key_Delete);
        QCOMPARE(v.Lines(), CLines({"строкаab", "", "торая"}));
        // One undo step and one textChanged for each of the six edits. The Ctrl+Z below takes back
        // only the last Delete.
        QCOMPARE(v.UndoSteps(), std::size_t{6});
        QCOMPARE(changed.count(), 6);
        QTest::keyClick(&v, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(v.Lines(), CLines({"строкаab", "", "вторая"}));
        QTest::keyClick(&v, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(v.Lines(), CLines({"строкаab", "", "торая"}));
    }

    void CharactersOutsideTheCodePageAreReplaced() {
        DocumentEditor& v = *view_;
        v.SetLines({});
        QSignalSpy replaced(&v, &DocumentEditor::replacementsMade);
        // Each of the four characters outside the code page is typed as a separate key, so each
        // one emits its own replacementsMade. A single character may become several, as three dots
        // do here.
        Type(&v, QStringLiteral("„Да“—…"));
        QCOMPARE(v.Lines(), CLines({"\"Да\"-..."}));
        QCOMPARE(replaced.count(), 4);
        // Both "\r\n" and a lone "\r" break the line. The whole paste emits one signal whose
        // count, 2, covers both quote marks.
        QGuiApplication::clipboard()->setText(QStringLiteral("«а»\r\nб\rв"));
        v.paste();
        QCOMPARE(v.Lines(), CLines({"\"Да\"-...\"а\"", "б", "в"}));
        QCOMPARE(replaced.last().at(0).toInt(), 2);
        // Dropped text goes in where it is dropped (a drop comes after its drag entered).
        QMimeData dropped;
        dropped.setText(QStringLiteral("—x"));
        // Row 1, column 1 is just after "б", so the drop goes in there rather than at the caret.
        // Its single replaced character is reported as a count of 1.
        QDragEnterEvent enter(CellPoint(v, 1, 1), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(v.viewport(), &enter);
        QDropEvent drop(CellPoint(v, 1, 1), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(v.viewport(), &drop);
        QCOMPARE(v.Lines(), CLines({"\"Да\"-...\"а\"", "б-x", "в"}));
        QCOMPARE(replaced.last().at(0).toInt(), 1);
    }

    void CaretAndSelectionByKeysKeepTheColumnAcrossShortLines() {
        DocumentEditor& v = *view_;
        v.SetLines(CLines({"длинная строка", "ко", "ещё одна строка"}));
        // Ctrl+Right stops at the start of the next word: seven letters and a space give column 8.
        QTest::keyClick(&v, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(v.Buffer().Caret(), (TextPosition{0, 8}));
        QTest::keyClick(&v, Qt::Key_Down);
        // The short line "ко" clamps the caret to its end, column 2. The Shift+Down that follows
        // goes back to the remembered column 8.
        QCOMPARE(v.Buffer().Caret(), (TextPosition{1, 2}));
        QTest::keyClick(&v, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(v.Buffer().Caret(), (TextPosition{2, 8}));
        QCOMPARE(v.SelectedText(), QStringLiteral("\nещё одна"));
        // Left with a selection collapses it to its start, {1, 2}, and does not step one further.
        QTest::keyClick(&v, Qt::Key_Left);
        QCOMPARE(v.Buffer().Caret(), (TextPosition{1, 2}));
        QVERIFY(!v.Buffer().HasSelection());
        QTest::keyClick(&v, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(&v, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("\nещё одна строка"));
        // The cut removes the newline and the whole third line, which leaves two lines.
        QTest::keyClick(&v, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(v.Lines(), CLines({"длинная строка", "ко"}));
        QTest::keyClick(&v, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(v.SelectedText(), QStringLiteral("длинная строка\nко"));
    }

    void MouseCellsAreLineAndColumnTimesTheCellSize() {
        DocumentEditor& v = *view_;
        toc::Lines lines;
        // 250000 lines check that the row maths holds far down a large document.
        for (int i = 0; i < 250000; ++i) lines.push_back("line " + std::to_string(i));
        v.SetLines(std::move(lines));
        v.ScrollToLine(125000);
        QCOMPARE(v.TopLine(), 125000);
        QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, CellPoint(v, 2, 5));
        QCOMPARE(v.Buffer().Caret(), (TextPosition{125002, 5}));
        QTest::mouseClick(v.viewport(), Qt::LeftButton, Qt::ShiftModifier, CellPoint(v, 3, 2));
        // Shift+click extends from {125002, 5} to {125003, 2}. That selects "125002", the line
        // break and "li".
        QCOMPARE(v.SelectedText(), QStringLiteral("125002\nli"));
        QTest::mouseDClick(v.viewport(), Qt::LeftButton, {}, CellPoint(v, 0, 1));
        QCOMPARE(v.SelectedText(), QStringLiteral("line"));
        // A selection dragged below the editor goes on while the button is held.
        QTest::mousePress(v.viewport(), Qt::LeftButton, {}, CellPoint(v, 0, 0));
        // The move goes to 20 pixels below the viewport with the left button held and no new
        // button. QTRY_VERIFY then waits for repeated scrolling while the mouse stays still.
        const QPointF below(10, v.viewport()->height() + 20);
        QMouseEvent drag(QEvent::MouseMove, below, v.viewport()->mapToGlobal(below), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(v.viewport(), &drag);
        const int top = v.TopLine();
        QTRY_VERIFY(v.TopLine() > top + 2);
        QTest::mouseRelease(v.viewport(), Qt::LeftButton, {}, CellPoint(v, 0, 0));
        // Releasing the button keeps the anchor at the pressed cell, wherever the scrolling took
        // the caret.
        QCOMPARE(v.Buffer().Anchor(), (TextPosition{125000, 0}));
        const toc::TextPosition caret = v.Buffer().Caret();
        const int shownTop = v.TopLine();
        // Ctrl+Down scrolls the view by one line but leaves the caret where it is.
        QTest::keyClick(&v, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(v.TopLine(), shownTop + 1);
        QCOMPARE(v.Buffer().Caret(), caret);
        // The caret pane's line stays on screen as the caret moves past the bottom.
        QTest::keyClick(&v, Qt::Key_PageDown);
        QVERIFY(v.Buffer().Caret().line >= v.TopLine());
    }

    void InputMethodsCommitText() {
        DocumentEditor& v = *view_;
        v.SetLines(CLines({"ab"}));
        v.MoveCaret({0, 1});
        // Preedit text is only shown; the commit below replaces it. So "п" appears just once,
        // inside "привет", between "a" and "b".
        QInputMethodEvent preedit(QStringLiteral("п"), {});
        QApplication::sendEvent(&v, &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("привет"));
        QApplication::sendEvent(&v, &commit);
        QCOMPARE(v.Lines(), CLines({"aприветb"}));
        // 1 + 6 = 7: the caret ends after the committed text, counted in characters.
        QCOMPARE(v.inputMethodQuery(Qt::ImCursorPosition).toInt(), 7);
        QCOMPARE(v.inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("aприветb"));
    }

    // Assistive technology reads the text and follows and moves the caret.
    void AccessibleTextAndCaret() {
        DocumentEditor& v = *view_;
        v.SetLines(CLines({"первая", "вторая"}));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&v);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text);
        // Offsets count the newline between lines: 6 + 1 + 6 = 13.
        QCOMPARE(text->characterCount(), 13);
        QCOMPARE(text->text(4, 9), QStringLiteral("ая\nвт"));
        v.MoveCaret({1, 2});
        QCOMPARE(text->cursorPosition(), 9);
        text->setCursorPosition(3);
        QCOMPARE(v.Buffer().Caret(), (TextPosition{0, 3}));
        text->setSelection(0, 7, 13);
        QCOMPARE(v.SelectedText(), QStringLiteral("вторая"));
        int start = 0, end = 0;
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(7, 13));
    }

    // Every line is printed, a page's worth of lines to a page.
    void PrintsEveryLineOnPages() {
        DocumentEditor& v = *view_;
        toc::Lines lines(300, "строка");
        v.SetLines(lines);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("out.pdf"));
        v.Print(&printer);
        const int height = printer.pageLayout().paintRectPixels(printer.resolution()).height();
        // Lines per page is the page's paint height divided by the line height in the printer's
        // own metrics. With 70 lines per page, the expected count is (300 + 69) / 70 = 5.
        const int perPage = height / QFontMetrics(v.font(), &printer).height();
        QFile pdf(dir.filePath("out.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        // Each pattern needs a delimiter after "/Page", so "/Type /Pages" objects are not counted.
        const int pages = int(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                              bytes.count("/Type /Page/") + bytes.count("/Type /Page>"));
        QCOMPARE(pages, (300 + perPage - 1) / perPage);
    }

    // Find goes forward and backward, with or without case; Replace All is one undo step.
    void FindAndReplace() {
        DocumentEditor& v = *view_;
        v.SetLines(CLines({"Статья 1", "статья 2?", "Глава"}));
        ui::ScriptedPrompter prompter;
        // The scripted prompter takes the not-found message without blocking and records its text.
        ui::SetPrompter(&prompter);
        FindDialog find(&v, nullptr);
        find.findEdit->setText(QStringLiteral("статья"));
        QVERIFY(find.FindNext());
        QCOMPARE(v.Buffer().Selection(), (toc::TextRange{{0, 0}, {0, 6}}));
        find.matchCase->setChecked(true);
        QVERIFY(find.FindNext());
        QCOMPARE(v.Buffer().Selection(), (toc::TextRange{{1, 0}, {1, 6}}));
        QVERIFY(!find.FindNext());
        QCOMPARE(prompter.Texts().size(), 1);
        // A character the document cannot hold finds nothing, not its stand-in "?".
        find.findEdit->setText(QStringLiteral("✓"));
        QVERIFY(!find.FindNext());
        find.findEdit->setText(QStringLiteral("статья"));
        find.matchCase->setChecked(false);
        find.replaceEdit->setText(QStringLiteral("Пункт"));
        // Case is ignored again, so both lines are replaced. The whole replacement is one undo
        // step.
        QCOMPARE(find.ReplaceAll(), 2);
        QCOMPARE(v.Lines(), CLines({"Пункт 1", "Пункт 2?", "Глава"}));
        QCOMPARE(v.UndoSteps(), std::size_t{1});
        // The prompter is a local object, so it is unset before it goes out of scope.
        ui::SetPrompter(nullptr);
    }

    // A tab takes the cells up to the next tab stop, on screen and for the mouse.
    void TabsReachTheNextTabStop() {
        const std::string line = "a\tbc";
        // Tab stops fall every 8 cells: 'a' is cell 0, the tab fills cells 1 to 7, 'b' is cell 8
        // and 'c' cell 9.
        QCOMPARE(ShownLine(line), QStringLiteral("a       bc"));
        QCOMPARE(ShownColumn(line, 2), 8);
        QCOMPARE(ShownColumn(line, 4), 10);
        // Cell 3 is nearer the tab's start at 1 than its end at 8, so it maps to index 1. Cell 6
        // is nearer the end, so it maps to index 2.
        QCOMPARE(ColumnAtShown(line, 3), 1);  // nearer the tab's start
        QCOMPARE(ColumnAtShown(line, 6), 2);  // nearer its end
        // A cell past the line's end clamps to the line's length, 4.
        QCOMPARE(ColumnAtShown(line, 40), 4);
        DocumentEditor& v = *view_;
        v.SetLines({line});
        // Cell 9 holds 'c', so the caret goes before it, at index 3.
        QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, CellPoint(v, 0, 9));
        QCOMPARE(v.Buffer().Caret(), (TextPosition{0, 3}));
    }

private:
    // The test owns the editor, which init replaces and cleanup destroys around every test.
    std::unique_ptr<DocumentEditor> view_;
};

// Creates the application object and runs each private slot as a test, with init and cleanup
// around it.
QTEST_MAIN(DocumentEditorTest)
#include "document_editor_test.moc"
