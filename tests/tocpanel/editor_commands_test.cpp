/*
 * Checks editor commands on a LineBuffer. The TOC commands compute replacements from the packed
 * text, the shown list and the marked rows, and Apply puts those replacements into the buffer as a
 * single undo step. Tag insertion, deletion inside a selection and case conversion work directly
 * on the buffer's selection. Each test compares the document lines, the caret or the shown text,
 * before and after Undo and Redo.
 */
#include <QTest>

#include "engine/upper_case_words_dict.h"
#include "qt_fixture.h"
#include "toc_fixture.h"
#include "tocpanel/editor_commands.h"
#include "tocpanel/toc_commands.h"
#include "uicommon/editor_text.h"

using namespace toc;
using namespace toc::testing;

namespace {

// The editor's lines of a text as the editor shows it.
void Load(LineBuffer& buffer, const QString& text) {
    buffer.SetLines(SplitAtEveryLineFeed(ui::FromEditorText(text).text));
}

// Converts the shown lines back to editor text joined by line feeds, so Load followed by Shown
// gives the original string back.
QString Shown(const LineBuffer& buffer) {
    QStringList lines;
    for (const std::string& line : buffer.ShownLines()) lines << ui::ToEditorText(line);
    return lines.join(u'\n');
}

// A default filter lists every level, so each command sees every block.
const CContentFilter kAll;
const CUpperCaseWordsDict kWords;

}  // namespace

class EditorCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void shiftIsOneUndoStepAndRedoable() {
        // More blocks than the editor's 100 undo steps would hold one by one.
        std::vector<int> stars(150, 2);
        // One level-1 block followed by 149 level-2 blocks.
        stars.front() = 1;
        const Lines lines = MakeLevels(stars);
        LineBuffer buffer;
        buffer.SetLines(lines);
        const TocList shown = ListOf(lines);
        // Shifting row 0 yields 150 replacements, one for each block.
        const TocCommandResult result = ShiftLevels({buffer.Packed(), shown, {0}, kAll}, true, kWords);
        QCOMPARE(result.replacements.size(), std::size_t{150});
        buffer.Apply(result.replacements);
        QCOMPARE(buffer.DocumentLines(), ApplyReplacements(lines, result.replacements));
        QCOMPARE(StarsOf(buffer.DocumentLines()).back(), 3);
        buffer.Undo();
        QCOMPARE(buffer.DocumentLines(), lines);
        // A single Undo restored all 150 changes and left nothing more to undo, so Apply recorded
        // them as one step.
        QVERIFY(!buffer.CanUndo());
        buffer.Redo();
        QCOMPARE(buffer.DocumentLines(), ApplyReplacements(lines, result.replacements));
    }

    void deleteBlocksThenUndo() {
        const Lines lines = MakeLevels({1, 2, 3, 1});
        LineBuffer buffer;
        buffer.SetLines(lines);
        const TocList shown = ListOf(lines);
        // Deleting rows 0 and 2 removes only those two blocks; Пункт 2, which follows Пункт 1 at a
        // deeper level, stays.
        buffer.Apply(DeleteTocBlocks({buffer.Packed(), shown, {0, 2}, kAll}).replacements);
        QCOMPARE(TextsOf(buffer.DocumentLines()),
                 (std::vector<std::string>{"**\nПункт 2", "*\nПункт 4"}));
        buffer.Undo();
        QCOMPARE(buffer.DocumentLines(), lines);
    }

    void deleteTheBlockThatEndsTheText() {
        Lines lines = MakeLevels({1, 2});
        // Dropping the last line leaves the second block at the very end of the text.
        lines.pop_back();
        LineBuffer buffer;
        buffer.SetLines(lines);
        const TocList shown = ListOf(lines);
        const TocCommandResult result = DeleteTocBlocks({buffer.Packed(), shown, {1}, kAll});
        buffer.Apply(result.replacements);
        // Every line in front of the block stays.
        QCOMPARE(buffer.DocumentLines(),
                 Lines(lines.begin(), lines.begin() + shown[1].firstLine));
    }

    void deleteItemsInSelectionKeepsTwoEmptyTags() {
        const Lines lines = MakeDocument({{1, {"А"}}, {2, {"Б"}}, {1, {"В"}}});
        LineBuffer buffer;
        buffer.SetLines(lines);
        // The first ОГЛ line up to the line after the second КОН.
        buffer.Select({{1, 0}, {10, 0}});
        DeleteTocItemsInEditorSelection(buffer);
        const Lines now = buffer.DocumentLines();
        QCOMPARE(TextsOf(now), (std::vector<std::string>{"", "", "*\nВ"}));
        QCOMPARE(now[1], MarkerLine(Marker::TocOpen));
        QCOMPARE(now[2], MarkerLine(Marker::TocClose));
    }

    // The caret stays on the text it was in, now the line after the new tag: what is typed
    // next does not break a marker line.
    void insertTagPutsTheCaretAfterTheTag() {
        LineBuffer buffer;
        Load(buffer, QStringLiteral("первая\nвторая строка\nтретья"));
        buffer.Select({{1, 3}, {1, 13}});  // inside the second line
        InsertTocTagAtSelection(buffer);
        const Lines lines = buffer.DocumentLines();
        QCOMPARE(lines.size(), std::size_t{5});
        QCOMPARE(lines[1], MarkerLine(Marker::TocOpen));
        QCOMPARE(lines[2], MarkerLine(Marker::TocClose));
        QCOMPARE(buffer.Caret(), (TextPosition{3, 3}));
        QVERIFY(!buffer.HasSelection());
        buffer.Undo();
        QCOMPARE(Shown(buffer), QStringLiteral("первая\nвторая строка\nтретья"));
    }

    // Box characters and signs have no case of their own and stay.
    void selectionToCapitalsAndSmallLetters() {
        LineBuffer buffer;
        Load(buffer, QStringLiteral("Российская Федерация, ст. 5 │ Ёж"));
        buffer.SelectAll();
        ConvertSelectionCase(buffer, SelectionCase::Upper);
        QCOMPARE(Shown(buffer), QStringLiteral("РОССИЙСКАЯ ФЕДЕРАЦИЯ, СТ. 5 │ ЁЖ"));
        buffer.SelectAll();
        ConvertSelectionCase(buffer, SelectionCase::Lower);
        QCOMPARE(Shown(buffer), QStringLiteral("российская федерация, ст. 5 │ ёж"));
        // One Undo reverts only the latest conversion.
        buffer.Undo();
        QCOMPARE(Shown(buffer), QStringLiteral("РОССИЙСКАЯ ФЕДЕРАЦИЯ, СТ. 5 │ ЁЖ"));
    }
};

QTEST_MAIN(EditorCommandsTest)
#include "editor_commands_test.moc"
