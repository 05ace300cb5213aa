#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include "engine/upper_case_words_dict.h"
#include "qt_fixture.h"
#include "toc_fixture.h"
#include "tocpanel/editor_commands.h"
#include "tocpanel/toc_commands.h"
#include "uicommon/editor_text.h"

using namespace toc;
using namespace toc::testing;

namespace {

void Load(QPlainTextEdit& editor, const Lines& lines) {
    editor.setPlainText(EditorTextOf(lines));
    editor.document()->clearUndoRedoStacks();
}

Lines Current(const QPlainTextEdit& editor) {
    return EditorLines(*editor.document());
}

// Selects from the start of line a to the start of line b.
void SelectLines(QPlainTextEdit& editor, int a, int b) {
    QTextCursor cursor(editor.document());
    cursor.setPosition(editor.document()->findBlockByNumber(a).position());
    cursor.setPosition(editor.document()->findBlockByNumber(b).position(), QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

const CContentFilter kAll;
const CUpperCaseWordsDict kWords;

}  // namespace

class EditorCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void editorLinesDropTheEmptyLastLineAndCarriageReturns() {
        QPlainTextEdit editor;
        editor.setPlainText(QStringLiteral("a\r\nб\n\nc\n"));
        QCOMPARE(Current(editor), (Lines{"a", Utf8ToCp1251("б"), "", "c"}));
        editor.setPlainText(QString());
        QCOMPARE(Current(editor), Lines{});
    }

    void shiftIsOneUndoStepAndRedoable() {
        // More blocks than the editor's 100 undo steps would hold one by one.
        std::vector<int> stars(150, 2);
        stars.front() = 1;
        const Lines lines = MakeLevels(stars);
        QPlainTextEdit editor;
        Load(editor, lines);
        const TocList shown = ListOf(lines);
        const TocCommandResult result = ShiftLevels({lines, shown, {0}, kAll}, true, kWords);
        QCOMPARE(result.replacements.size(), std::size_t{150});
        ApplyLineReplacements(editor, result.replacements);
        QCOMPARE(Current(editor), ApplyReplacements(lines, result.replacements));
        QCOMPARE(StarsOf(Current(editor)).back(), 3);
        editor.undo();
        QCOMPARE(Current(editor), lines);
        QVERIFY(!editor.document()->isUndoAvailable());
        editor.redo();
        QCOMPARE(Current(editor), ApplyReplacements(lines, result.replacements));
    }

    void deleteBlocksThenUndo() {
        const Lines lines = MakeLevels({1, 2, 3, 1});
        QPlainTextEdit editor;
        Load(editor, lines);
        const TocList shown = ListOf(lines);
        ApplyLineReplacements(editor, DeleteTocBlocks({lines, shown, {0, 2}, kAll}).replacements);
        QCOMPARE(TextsOf(Current(editor)), (std::vector<std::string>{"**\nПункт 2", "*\nПункт 4"}));
        editor.undo();
        QCOMPARE(Current(editor), lines);
    }

    void deleteTheBlockThatEndsTheText() {
        Lines lines = MakeLevels({1, 2});
        lines.pop_back();
        QPlainTextEdit editor;
        editor.setPlainText(EditorTextOf(lines).chopped(1));
        const TocList shown = ListOf(lines);
        const TocCommandResult result = DeleteTocBlocks({lines, shown, {1}, kAll});
        ApplyLineReplacements(editor, result.replacements);
        QCOMPARE(Current(editor), ApplyReplacements(lines, result.replacements));
    }

    void deleteItemsInSelectionKeepsTwoEmptyTags() {
        const Lines lines = MakeDocument({{1, {"А"}}, {2, {"Б"}}, {1, {"В"}}});
        QPlainTextEdit editor;
        Load(editor, lines);
        SelectLines(editor, 1, 10);  // the first ОГЛ line up to the line after the second КОН
        DeleteTocItemsInEditorSelection(editor);
        QCOMPARE(TextsOf(Current(editor)), (std::vector<std::string>{"", "", "*\nВ"}));
        QCOMPARE(Current(editor)[1], MarkerLine(Marker::TocOpen));
        QCOMPARE(Current(editor)[2], MarkerLine(Marker::TocClose));
    }

    // The caret stays on the text it was in, now the line after the new tag: what is typed
    // next does not break a marker line.
    void insertTagPutsTheCaretAfterTheTag() {
        QPlainTextEdit editor;
        editor.setPlainText(QStringLiteral("первая\nвторая строка\nтретья"));
        QTextCursor cursor(editor.document());
        cursor.setPosition(10);  // inside the second line
        cursor.setPosition(20, QTextCursor::KeepAnchor);
        editor.setTextCursor(cursor);
        InsertTocTagAtSelection(editor);
        const Lines lines = Current(editor);
        QCOMPARE(lines.size(), std::size_t{5});
        QCOMPARE(lines[1], MarkerLine(Marker::TocOpen));
        QCOMPARE(lines[2], MarkerLine(Marker::TocClose));
        QCOMPARE(editor.textCursor().blockNumber(), 3);
        QCOMPARE(editor.textCursor().positionInBlock(), 3);
        QVERIFY(!editor.textCursor().hasSelection());
        editor.undo();
        QCOMPARE(editor.toPlainText(), QStringLiteral("первая\nвторая строка\nтретья"));
    }

    void selectionToCapitalsAndSmallLetters() {
        QPlainTextEdit editor;
        editor.setPlainText(QStringLiteral("Российская Федерация, ст. 5 ✓ Ёж"));
        editor.selectAll();
        ConvertSelectionCase(editor, SelectionCase::Upper);
        QCOMPARE(editor.toPlainText(), QStringLiteral("РОССИЙСКАЯ ФЕДЕРАЦИЯ, СТ. 5 ✓ ЁЖ"));
        editor.selectAll();
        ConvertSelectionCase(editor, SelectionCase::Lower);
        QCOMPARE(editor.toPlainText(), QStringLiteral("российская федерация, ст. 5 ✓ ёж"));
        editor.undo();
        QCOMPARE(editor.toPlainText(), QStringLiteral("РОССИЙСКАЯ ФЕДЕРАЦИЯ, СТ. 5 ✓ ЁЖ"));
    }
};

QTEST_MAIN(EditorCommandsTest)
#include "editor_commands_test.moc"
