// The editor in Tocvert's window as a desktop with a screen reader sees it: what assistive
// technology is told of every change and caret move, and the X11 selection. Runs on an X
// server with the accessibility bus (with_x11_and_accessibility_bus.sh).
#include <QtTest>

#include <QAccessible>
#include <QClipboard>
#include <QToolButton>
#include <vector>

#include "tocpanel/multi_list_box.h"
#include "tocpanel/toc_panel_widget.h"
#include "tocvert/toc_bar.h"
#include "tocvert_fixture.h"

using namespace tocvert;
using namespace tocvert::test;

namespace {

// What the editor told assistive technology: its text rebuilt from the change events alone,
// and every event that was not of the class its type promises.
struct Listener {
    QObject* editor = nullptr;
    QString text;
    int changes = 0;
    QStringList wrong;
    int caret = -1;
    std::pair<int, int> selection{-1, -1};
};
Listener* listener = nullptr;

void Heard(QAccessibleEvent* e) {
    if (!listener || e->object() != listener->editor)
        return;
    Listener& l = *listener;
    const auto expect = [&](bool rightClass) {
        if (!rightClass)
            l.wrong << QString("event %1 of the wrong class").arg(int(e->type()), 0, 16);
        return rightClass;
    };
    // The removed characters are where the event says, as far as it tells them.
    const auto remove = [&](int at, const QString& removed) {
        const QString there = l.text.mid(at, removed.size());
        if (there.size() != removed.size() || (removed.trimmed().size() && there != removed))
            l.wrong
                << QString("removed \"%1\" at %2 where \"%3\" was").arg(removed).arg(at).arg(there);
        l.text.remove(at, removed.size());
    };
    switch (e->type()) {
        case QAccessible::TextInserted:
            if (auto* t = dynamic_cast<QAccessibleTextInsertEvent*>(e); expect(t)) {
                l.text.insert(t->changePosition(), t->textInserted());
                ++l.changes;
            }
            break;
        case QAccessible::TextRemoved:
            if (auto* t = dynamic_cast<QAccessibleTextRemoveEvent*>(e); expect(t)) {
                remove(t->changePosition(), t->textRemoved());
                ++l.changes;
            }
            break;
        case QAccessible::TextUpdated:
            if (auto* t = dynamic_cast<QAccessibleTextUpdateEvent*>(e); expect(t)) {
                remove(t->changePosition(), t->textRemoved());
                l.text.insert(t->changePosition(), t->textInserted());
                ++l.changes;
            }
            break;
        case QAccessible::TextCaretMoved:
            if (auto* t = dynamic_cast<QAccessibleTextCursorEvent*>(e); expect(t))
                l.caret = t->cursorPosition();
            break;
        case QAccessible::TextSelectionChanged:
            if (auto* t = dynamic_cast<QAccessibleTextSelectionEvent*>(e); expect(t))
                l.selection = {t->selectionStart(), t->selectionEnd()};
            break;
        default:
            break;
    }
}

}  // namespace

class EditorX11Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The toolkit turns accessibility on once it has reached the accessibility bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        QAccessible::installUpdateHandler(Heard);
    }

    // A screen reader learns every change as the characters removed and inserted at a place:
    // the text rebuilt from what it was told is the editor's text after each step, and each
    // event is of the class its type promises (a bare text-updated event crashed it).
    void AssistiveTechnologyFollowsEveryChange() {
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        CTocvertView& v = f.View();
        DocumentEditor* editor = v.Editor();
        Listener heard;
        heard.editor = editor;
        heard.text = f.EditorText();
        listener = &heard;
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(editor)->textInterface();
        const auto check = [&](const char* step) {
            QVERIFY2(heard.changes > 0, step);
            QVERIFY2(heard.wrong.isEmpty(), qPrintable(step + (": " + heard.wrong.join("; "))));
            QVERIFY2(heard.text == f.EditorText(), step);
            QCOMPARE(heard.caret, text->cursorPosition());
            heard.changes = 0;
        };

        QVERIFY(v.OpenDocument(f.Doc("federal_law.rla")));
        check("open");
        MoveCaret(editor, toc::CaretMove::TextStart);
        QTest::keyClick(editor, Qt::Key_Down);
        Type(editor, "Ёж");
        check("typing");
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClick(editor, Qt::Key_Return);
        check("deleting and breaking a line");
        QApplication::clipboard()->setText("вставка\nв две строки");
        editor->paste();
        check("pasting");
        QTest::keyClick(editor, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(heard.selection, std::pair(text->cursorPosition(), text->cursorPosition() + 12));
        Type(editor, "z");
        check("typing over a selection");
        // A panel command: the last TOC block put into capitals.
        v.RefreshToc(false);
        frame.TocBar()->List()->selectionModel()->select(
            frame.TocBar()->List()->Model().index(int(v.tocList.size()) - 1),
            QItemSelectionModel::Select);
        frame.TocBar()->Panel()->Button(toc::PanelButton::Capitals).click();
        check("a panel command");
        frame.Commands()->Trigger(kEditUndo);
        check("undo of the command");
        frame.Commands()->Trigger(kEditUndo);
        check("undo of typing");
        // The next document replaces the whole text.
        f.prompter.Queue(QMessageBox::No);
        QVERIFY(v.OpenDocument(f.Doc("code_small_craft.rla")));
        check("another open");
        listener = nullptr;
    }

    // Every selection is offered as X11's PRIMARY selection, whether keys, mouse, the find or
    // a command made it, as other X11 editors do.
    void EverySelectionIsTheX11Selection() {
        TocvertFixture f;
        f.Start();
        CTocvertView& v = f.View();
        DocumentEditor* editor = v.Editor();
        QClipboard* clipboard = QApplication::clipboard();
        QVERIFY(clipboard->supportsSelection());
        v.SetEditorLines({"first line", "second"});
        clipboard->setText("elsewhere", QClipboard::Selection);
        QTest::keyClick(editor, Qt::Key_End, Qt::ShiftModifier);
        QTRY_COMPARE(clipboard->text(QClipboard::Selection), QString("first line"));
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTRY_COMPARE(clipboard->text(QClipboard::Selection), QString("first line\nsecond"));
        editor->Select({{1, 0}, {1, 3}});
        QTRY_COMPARE(clipboard->text(QClipboard::Selection), QString("sec"));
        // A caret without a selection leaves the X11 selection as it was.
        QTest::keyClick(editor, Qt::Key_Right);
        QTest::qWait(20);
        QCOMPARE(clipboard->text(QClipboard::Selection), QString("sec"));
    }
};

QTEST_MAIN(EditorX11Test)
#include "editor_x11_test.moc"
