/*
 * Drives the upper-case words dialog and the document kinds dialog through their buttons, with a
 * scripted prompter that records error messages and questions and hands out the yes/no answers and
 * file choices each test queues. Each dialog edits a copy of the dictionary it is given, reached
 * through Dictionary(), and the Edit functions write that copy back only when the dialog closes
 * with OK. Entries are stored as Cp1251 bytes, so the tests convert between them and the UTF-8
 * literals here. Each list row shows a number in column 0 and the entry in column 1.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <fstream>

#include "qt_fixture.h"
#include "scripted_prompter.h"
#include "store/code_page.h"
#include "tocpanel/doc_dict_dlg.h"
#include "tocpanel/report_list.h"
#include "tocpanel/upper_case_words_dlg.h"
#include "uicommon/editor_text.h"

using namespace toc;
using toc::testing::AnswerModal;
using toc::testing::ScriptedPrompter;

namespace {

// Joins each row's number and text, e.g. "1 Альфа", so a whole list can be checked in one
// comparison.
QStringList Rows(QTreeWidget& list) {
    QStringList rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        rows << list.topLevelItem(i)->text(0) + ' ' + list.topLevelItem(i)->text(1);
    return rows;
}

// Clears the selection first so that exactly the listed rows end up selected; the order of the
// indices does not matter.
void Select(QTreeWidget& list, std::initializer_list<int> rows) {
    list.clearSelection();
    for (int row : rows) list.topLevelItem(row)->setSelected(true);
}

// Converts the Cp1251 entries to UTF-8 so they can be compared with the UTF-8 literals in this
// file.
std::vector<std::string> Utf8(const Lines& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) out.push_back(Cp1251ToUtf8(line));
    return out;
}

}  // namespace

class DictionaryDialogsTest : public QObject {
    Q_OBJECT
private:
    // Records every error and question the dialogs raise, and serves the queued answers and file
    // choices in order.
    ScriptedPrompter prompter;
    QTemporaryDir dir;

    // Writes in binary mode so that CR LF pairs and code-page bytes reach the file unchanged.
    std::string WriteFile(const char* name, const std::string& bytes) {
        const std::string path = dir.filePath(name).toStdString();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Checks that Add is enabled for the entered text before clicking, so a refused entry shows up
    // as a prompter error rather than as a disabled button.
    template <typename Dialog>
    void Type(Dialog& dialog, QLineEdit& edit, const QString& text, QPushButton& add) {
        edit.setText(text);
        QVERIFY(add.isEnabled());
        add.click();
        (void)dialog;
    }

private slots:
    // A fresh prompter for each test, so queued answers and recorded errors do not carry over from
    // the previous test.
    void init() { prompter = ScriptedPrompter{}; }

    void upperCaseWordsAddDuplicateDelete() {
        CUpperCaseWordsDict words;
        CUpperCaseWordsDlg dialog(words, prompter);
        QCOMPARE(dialog.List().topLevelItemCount(), 0);  // the built-in words stay hidden
        QVERIFY(!dialog.AddButton().isEnabled());
        QVERIFY(!dialog.ClearButton().isEnabled());
        // Words are trimmed and kept sorted: " МВД " is stored as "МВД", and "Альфа" moves to the
        // top.
        for (const char* word : {"Газпром", " МВД ", "Альфа"})
            Type(dialog, dialog.NewWord(), QString::fromUtf8(word), dialog.AddButton());
        QCOMPARE(Rows(dialog.List()), (QStringList{"1 Альфа", "2 Газпром", "3 МВД"}));
        QVERIFY(dialog.NewWord().text().isEmpty());
        QVERIFY(!dialog.AddButton().isEnabled());
        QVERIFY(dialog.ClearButton().isEnabled());

        // A duplicate is refused with an error, and the typed word stays in the field for
        // correction.
        Type(dialog, dialog.NewWord(), QStringLiteral("Газпром"), dialog.AddButton());
        QCOMPARE(prompter.errors.size(), std::size_t{1});
        QCOMPARE(prompter.errors[0].first,
                 std::string("Слово \"Газпром\" уже находится в словаре!"));
        QCOMPARE(dialog.NewWord().text(), QStringLiteral("Газпром"));
        QCOMPARE(dialog.List().topLevelItemCount(), 3);

        QVERIFY(!dialog.DeleteButton().isEnabled());
        // Rows 2 and 0 (МВД and Альфа) are deleted together, and the remaining row is renumbered
        // 1.
        Select(dialog.List(), {2, 0});
        QVERIFY(dialog.DeleteButton().isEnabled());
        dialog.DeleteButton().click();
        QCOMPARE(Rows(dialog.List()), (QStringList{"1 Газпром"}));
        QVERIFY(words.userWords.empty());  // the dialog works on a copy
    }

    void upperCaseWordsClearAsksFirst() {
        CUpperCaseWordsDict words;
        words.userWords.emplace_back(Utf8ToCp1251("РЖД"));
        CUpperCaseWordsDlg dialog(words, prompter);
        // The first Clear is answered no and keeps РЖД; the second is answered yes.
        prompter.answers = {false, true};
        dialog.ClearButton().click();
        QCOMPARE(dialog.List().topLevelItemCount(), 1);
        QCOMPARE(prompter.questions.at(0).first, QStringLiteral("Удалить все слова в словаре?"));
        // This question carries no icon, unlike the document kinds question.
        QVERIFY(!prompter.questions.at(0).second.has_value());
        dialog.ClearButton().click();
        QCOMPARE(dialog.List().topLevelItemCount(), 0);
        // Clear empties only the user words; the built-in words, 15 of them here, remain.
        QCOMPARE(dialog.Dictionary().builtinWords.size(), std::size_t{15});
    }

    void upperCaseWordsOkGivesTheCopyBackCancelDoesNot() {
        CUpperCaseWordsDict words;
        auto add = [](CUpperCaseWordsDlg& d) {
            d.NewWord().setText(QStringLiteral("Газпром"));
            d.AddButton().click();
        };
        AnswerModal<CUpperCaseWordsDlg>(add, QStringLiteral("Отмена"));
        // Cancel returns false and leaves words untouched, even though the dialog added a word.
        QVERIFY(!EditUpperCaseWords(words, prompter));
        QVERIFY(words.userWords.empty());
        AnswerModal<CUpperCaseWordsDlg>(add, QStringLiteral("OK"));
        QVERIFY(EditUpperCaseWords(words, prompter));
        QCOMPARE(words.userWords.size(), std::size_t{1});
        QCOMPARE(Cp1251ToUtf8(words.userWords[0].word), std::string("Газпром"));
    }

    void documentKindsAddNormalisesAndKeepsTheSelection() {
        DocumentKindDictionary kinds;
        kinds.kinds = {Utf8ToCp1251("ПОСТАНОВЛЕНИЕ"), Utf8ToCp1251("УКАЗ")};
        CDocDictDlg dialog(kinds, prompter);
        // Add is off while the field is empty and Delete while nothing is selected; Delete All is
        // on because the list has entries.
        QVERIFY(!dialog.AddButton().isEnabled());
        QVERIFY(!dialog.DeleteButton().isEnabled());
        QVERIFY(dialog.DeleteAllButton().isEnabled());
        Select(dialog.List(), {1});
        QVERIFY(dialog.DeleteButton().isEnabled());
        // Titles are trimmed, inner runs of spaces are collapsed and the letters upper-cased: "
        // федеральный   закон " becomes "ФЕДЕРАЛЬНЫЙ ЗАКОН".
        Type(dialog, dialog.NewTitle(), QStringLiteral("  федеральный   закон "),
             dialog.AddButton());
        QCOMPARE(Rows(dialog.List()),
                 (QStringList{"1 ПОСТАНОВЛЕНИЕ", "2 УКАЗ", "3 ФЕДЕРАЛЬНЫЙ ЗАКОН"}));
        Type(dialog, dialog.NewTitle(), QStringLiteral("закон"), dialog.AddButton());
        // "ЗАКОН" sorts in before "УКАЗ": the selection moves with it, one row down
        const QList<QTreeWidgetItem*> selected = dialog.List().selectedItems();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected[0]->text(1), QStringLiteral("УКАЗ"));
        // After an add, Delete stays off even though УКАЗ is still selected.
        QVERIFY(!dialog.DeleteButton().isEnabled());

        // The duplicate check runs after normalising, so a title written differently is still
        // found.
        Type(dialog, dialog.NewTitle(), QStringLiteral("Федеральный закон"), dialog.AddButton());
        QCOMPARE(prompter.errors.back().first,
                 std::string("Вид документа \"ФЕДЕРАЛЬНЫЙ ЗАКОН\" уже находится в словаре!"));
        QCOMPARE(dialog.List().topLevelItemCount(), 4);
        // Add is enabled for whitespace, but the click refuses it once it is trimmed to nothing.
        Type(dialog, dialog.NewTitle(), QStringLiteral(" \t "), dialog.AddButton());
        QCOMPARE(prompter.errors.back().first, std::string("Введите вид документа!"));
        QCOMPARE(dialog.List().topLevelItemCount(), 4);
    }

    void documentKindsImportTwiceAndCancel() {
        // Three titles, a blank line and a line of spaces, with CR LF endings, converted to the
        // DOS code page.
        std::string dos = Utf8ToCp1251("ЗАКОН\r\nзакон\r\nЗАКОН\r\n\r\n  \r\n");
        ConvertCp1251To866(dos);
        const std::string dosFile = WriteFile("kinds.txt", dos);
        const std::string winFile = WriteFile("kinds-win.txt", Utf8ToCp1251("КОДЕКС\n"));
        DocumentKindDictionary kinds;
        CDocDictDlg dialog(kinds, prompter);
        // Each Import click takes one choice: the DOS file twice, then a cancelled choice, then a
        // Windows file with LF endings, then a path that does not exist.
        prompter.files = {
            ImportFileChoice{dosFile, ImportCodePage::Dos},
            ImportFileChoice{dosFile, ImportCodePage::Dos}, std::nullopt,
            ImportFileChoice{winFile, ImportCodePage::Windows},
            ImportFileChoice{dir.filePath("absent").toStdString(), ImportCodePage::Dos}};
        dialog.ImportButton().click();
        // Blank lines give no title: it would match the blank lines of every title block.
        QCOMPARE(Utf8(dialog.Dictionary().kinds), (std::vector<std::string>{"ЗАКОН", "закон"}));
        // Import keeps the letters' case, so ЗАКОН and закон are separate titles, and the repeated
        // ЗАКОН is dropped.
        QCOMPARE(Rows(dialog.List()), (QStringList{"1 ЗАКОН", "2 закон"}));
        dialog.ImportButton().click();
        dialog.ImportButton().click();
        // Importing the same file again adds nothing, and the cancelled choice changes nothing.
        QCOMPARE(dialog.Dictionary().kinds.size(), std::size_t{2});
        dialog.ImportButton().click();
        // КОДЕКС sorts between ЗАКОН and закон, because capitals come before small letters.
        QCOMPARE(Utf8(dialog.Dictionary().kinds),
                 (std::vector<std::string>{"ЗАКОН", "КОДЕКС", "закон"}));
        dialog.ImportButton().click();
        QCOMPARE(prompter.errors.back().first, std::string("Ошибка чтения файла!"));
        QCOMPARE(dialog.List().topLevelItemCount(), 3);
        // None of the imports reached the dictionary that was passed in.
        QVERIFY(kinds.kinds.empty());
    }

    void documentKindsDeleteSeveralAndAll() {
        DocumentKindDictionary kinds;
        for (const char* k : {"А", "Б", "В", "Г"}) kinds.kinds.push_back(Utf8ToCp1251(k));
        CDocDictDlg dialog(kinds, prompter);
        // Rows 3 and 1 (Г and Б) are deleted with one click.
        Select(dialog.List(), {3, 1});
        dialog.DeleteButton().click();
        QCOMPARE(Utf8(dialog.Dictionary().kinds), (std::vector<std::string>{"А", "В"}));
        prompter.answers = {false, true};
        dialog.DeleteAllButton().click();
        QCOMPARE(dialog.Dictionary().kinds.size(), std::size_t{2});
        QCOMPARE(prompter.questions.at(0).first, QStringLiteral("Удалить все виды документов?"));
        // Unlike Clear in the upper-case words dialog, this question shows the question icon.
        QCOMPARE(prompter.questions.at(0).second, std::optional{MessageIcon::Question});
        dialog.DeleteAllButton().click();
        QVERIFY(dialog.Dictionary().kinds.empty());
        // With nothing left, Delete All turns off.
        QVERIFY(!dialog.DeleteAllButton().isEnabled());
    }

    void documentKindsOkGivesTheCopyBackCancelDoesNot() {
        DocumentKindDictionary kinds;
        auto add = [](CDocDictDlg& d) {
            d.NewTitle().setText(QStringLiteral("кодекс"));
            d.AddButton().click();
        };
        AnswerModal<CDocDictDlg>(add, QStringLiteral("Отмена"));
        QVERIFY(!EditDocumentKinds(kinds, prompter));
        QVERIFY(kinds.kinds.empty());
        AnswerModal<CDocDictDlg>(add, QStringLiteral("OK"));
        // Only OK writes the copy back, and the title arrives upper-cased as КОДЕКС.
        QVERIFY(EditDocumentKinds(kinds, prompter));
        QCOMPARE(Utf8(kinds.kinds), (std::vector<std::string>{"КОДЕКС"}));
    }

    void titleTipsOnlyForCellsThatDoNotFit() {
        DocumentKindDictionary kinds;
        // Plain ASCII bytes read the same in Cp1251, so these titles need no conversion.
        const std::string longTitle(200, 'W');
        kinds.kinds = {"A", longTitle};
        CDocDictDlg dialog(kinds, prompter);
        // The dialog is shown and exposed so that the columns have real widths to measure the text
        // against.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidget& list = dialog.List();
        auto* tips = list.findChild<TitleTips*>();
        QVERIFY(tips);
        const QPoint shortCell = list.visualItemRect(list.topLevelItem(0)).center();
        const QPoint longCell = list.visualItemRect(list.topLevelItem(1)).center();
        // Points just right of column 0's edge lie in the title column; only a title wider than
        // its cell gets a tip, and that tip is the full title.
        QVERIFY(tips->TipAt(QPoint(list.columnWidth(0) + 5, shortCell.y())).isEmpty());
        QCOMPARE(tips->TipAt(QPoint(list.columnWidth(0) + 5, longCell.y())),
                 QString::fromStdString(longTitle));
    }
};

// Creates the application and runs each private slot as a test, calling init before each one.
QTEST_MAIN(DictionaryDialogsTest)
#include "dictionary_dlgs_test.moc"
