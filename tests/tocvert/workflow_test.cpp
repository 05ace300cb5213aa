// The converter's whole round through its real windows: open a folder, convert, review,
// save, go on, delete; and the options, the exit guard and the editor's text.
#include "tocvert_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include "store/code_page.h"
#include "tocpanel/editor_commands.h"
#include "tocpanel/multi_list_box.h"
#include "tocpanel/toc_panel_widget.h"
#include "tocvert/command_ids.h"
#include "tocvert/document_editor.h"
#include "tocvert/options_dlg.h"
#include "tocvert/toc_bar.h"
#include "uicommon/editor_text.h"

using namespace tocvert;
using namespace tocvert::test;

namespace {

// Expected text of the notice shown when an opened document is refused conversion. It is compared
// whole against ScriptedPrompter's recorded texts in the cases that open new_form_order.rla.
const QString kRefusal =
    "Документ содержит оглавление формата Лексиум 9.0!\nКонвертация документа невозможна.";

}  // namespace

// Drives the real CMainFrame and CTocvertView from outside. Each slot builds its own
// TocvertFixture, so every case starts from fresh copies of the samples, the fixed clock and an
// empty prompter. The fixture's destructor resets the window before it unsets the prompter, so no
// message can reach a stale prompter.
class WorkflowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first slot, not once per fixture, so the cases share whatever
    // application-wide setup it does.
    void initTestCase() { SetUpApplication(); }

    // Opening the sample folder opens the alphabetically first of the five .rla samples and queues
    // the other four. The converted text already differs from the file, so the title carries the
    // trailing asterisk and save is enabled.
    void OpenFolderConvertsTheFirstDocument() {
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        // OpenFolder answers the folder choice through chooseFolder, so kOpenFolder shows no
        // dialog.
        f.OpenFolder(f.docs);
        CTocvertView& v = f.View();
        const std::string first = f.Doc("code_small_craft.rla");
        QCOMPARE(v.currentPath, first);
        QCOMPARE(frame.windowTitle(), "Tocvert - " + QString::fromStdString(first) + "*");
        // Five samples are copied; with code_small_craft.rla open, four remain queued.
        QCOMPARE(v.documentQueue.size(), std::size_t(4));
        QVERIFY(!v.busy);
        QVERIFY(f.EditorText().contains("♦♦ОГЛ"));
        QVERIFY(v.tocList.size() > 3);
        // The TOC bar's list and its counter label both follow tocList, one row per entry.
        QCOMPARE(frame.TocBar()->List()->count(), int(v.tocList.size()));
        QCOMPARE(frame.TocBar()->ItemCounter()->text(),
                 QString("Пунктов оглавления: %1").arg(v.tocList.size()));
        QVERIFY(frame.Commands()->IsEnabled(kFileSave));
        // A successful open and conversion show no message at all.
        QVERIFY(f.prompter.shown.empty());
        // The caret pane follows the caret.
        QTest::keyClick(v.Editor(), Qt::Key_Down);
        QTest::keyClick(v.Editor(), Qt::Key_End);
        QVERIFY(frame.CaretPane()->text().startsWith("Стр: 2   Кол: "));
    }

    // One row per sample that converts. new_form_order.rla is left out because it is refused and
    // has its own case.
    void SaveWithoutEditWritesTheConvertedText_data() {
        QTest::addColumn<QString>("name");
        for (const char* n :
             {"code_small_craft", "decree_with_forms", "federal_law", "old_form_instruction"})
            QTest::newRow(n) << n;
    }
    // A save with no edit writes the converted text. It must match the golden file line by line
    // once the date values are masked. The first save makes a .bak of the untouched file, and the
    // title loses its asterisk.
    void SaveWithoutEditWritesTheConvertedText() {
        QFETCH(QString, name);
        TocvertFixture f;
        f.Start();
        CTocvertView& v = f.View();
        const QString path = f.docs + "/" + name + ".rla";
        const QByteArray original = ReadAll(path);
        QVERIFY(v.OpenDocument(path.toStdString()));
        QVERIFY(v.SaveDocument());
        const QByteArray saved = ReadAll(path);
        // WithoutDates overwrites the line after each $100 and $101 field, so the comparison holds
        // whatever day the golden file was made.
        QCOMPARE(WithoutDates(saved),
                 WithoutDates(ReadAll(QString(TOC_TEST_DATA_DIR) + "/" + name + ".golden")));
        // The $100 field must carry the fixture clock's day, which the masked comparison above
        // cannot see.
        QVERIFY(saved.contains(
            "$100  \x84\xa0\xe2\xa0 "
            "\xa2\xa2\xae\xa4\xa0/\xa8\xa7\xac\xa5\xad\xa5\xad\xa8\xef\r\n14.12.2026"));
        // The backup holds the file's bytes as they were before the first save.
        QCOMPARE(ReadAll(f.docs + "/" + name + ".bak"), original);
        QCOMPARE(f.frame->windowTitle(), "Tocvert - " + path);
        // The second save makes no backup.
        WriteAll(f.docs + "/" + name + ".bak", "old");
        // One typed character makes the document modified, so the second save really writes.
        Type(v.Editor(), "x");
        QVERIFY(v.SaveDocument());
        // The planted .bak content stays as it was: only the first save replaced it.
        QCOMPARE(ReadAll(f.docs + "/" + name + ".bak"), QByteArray("old"));
    }

    // A refused document opens unconverted. The refusal is shown with the program's caption, the
    // view is not modified and save stays disabled. Leaving it with autosave on does not touch it.
    // Once the operator edits it, a save writes back its own lines.
    void RefusedDocumentKeepsItsOwnBytes() {
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        const QString path = f.docs + "/new_form_order.rla";
        QByteArray original = ReadAll(path);
        f.View().OpenDocument(path.toStdString());
        QCOMPARE(f.prompter.Texts(), QStringList{kRefusal});
        // The notice carries the program's name as its caption.
        QCOMPARE(f.prompter.shown[0].caption, QString("Tocvert"));
        // Nothing was converted: nothing to save until the operator edits it.
        QVERIFY(!f.View().modified);
        QVERIFY(!frame.windowTitle().endsWith("*"));
        QVERIFY(!frame.Commands()->IsEnabled(kFileSave));
        // With autoSave on, opening another document saves a modified one first. The refused one
        // must be neither rewritten nor backed up.
        f.View().options.autoSave = true;
        QVERIFY(f.View().OpenDocument(f.Doc("federal_law.rla")));
        QCOMPARE(ReadAll(path), original);
        QVERIFY(!QFile::exists(f.docs + "/new_form_order.bak"));
        f.prompter.Clear();
        // The reopen must succeed even though the document is refused again.
        QVERIFY(f.View().OpenDocument(path.toStdString()));
        // The typed-then-undone edit gives the save something to do while leaving the text equal
        // to the file's own lines.
        Type(f.View().Editor(), "x");
        f.View().Editor()->Undo();
        QVERIFY(f.View().SaveDocument());
        const QByteArray saved = ReadAll(path);
        while (original.endsWith("\r\n")) original.chop(2);
        // The saved file lacks the original's trailing CR LF pairs, so they are chopped before
        // comparing. Dates are masked because the save may set the date fields.
        QCOMPARE(WithoutDates(saved), WithoutDates(original));
    }

    // Builds a body line holding every byte value except CR, LF, 0x10–0x13 and 0x16–0x1D. Two
    // lines of box-code bytes follow. A save must give back exactly these bytes, less the final CR
    // LF.
    void EveryControlByteAndBoxCharacterSurvivesTheEditor() {
        TocvertFixture f;
        f.Start();
        // A body with every byte a file line can hold (the bytes of the box codes stand for
        // box characters in a file); the loader keeps box characters as codes, the editor
        // draws them, the save gives them back.
        QByteArray bytes =
            "$0  x\r\n1\r\n$18  \x92\xa5\xaa\xe1\xe2 \xa4\xae\xaa\xe3\xac\xa5\xad\xe2\xa0\r\n";
        QByteArray all;
        // Bytes 0x14 and 0x15 are kept while their neighbours 0x10–0x13 and 0x16–0x1D are skipped.
        // CR and LF are skipped because they would split the line.
        for (int b = 0; b < 256; ++b)
            if (b != '\r' && b != '\n' && (b < 0x10 || b == 0x14 || b == 0x15 || b > 0x1D))
                all += char(b);
        bytes += all + "\r\n\xc9\xcd\xcd\xbb\r\n\xba\xdb\xb1\xba\r\n";
        const QString path = f.docs + "/bytes.rla";
        WriteAll(path, bytes);
        QVERIFY(f.View().OpenDocument(path.toStdString()));
        // The box-code bytes appear in the editor as drawn box characters, and their two lines are
        // joined by a newline.
        QVERIFY(f.EditorText().contains("╔══╗\n║█▒║"));
        QVERIFY(f.View().SaveDocument());
        // chopped(2) drops the last CR LF, which the save does not write back.
        QCOMPARE(ReadAll(path), bytes.chopped(2));
    }

    // With moveOnSave and a processed folder set, a save after an edit moves the document. The
    // source file is gone and currentPath follows the new location. The backup of the original
    // lands beside the moved file, the view is no longer modified, and no message appears.
    void EditSaveAndMoveToTheProcessedFolder() {
        TocvertFixture f;
        f.Start();
        CTocvertView& v = f.View();
        const QString done = f.root + "/done";
        QDir().mkpath(done);
        v.options.moveOnSave = true;
        // A trailing slash here and none in the next case must both lead to done/federal_law.rla.
        v.options.processedFolder = done.toStdString() + "/";
        const QByteArray original = ReadAll(f.docs + "/federal_law.rla");
        QVERIFY(v.OpenDocument(f.Doc("federal_law.rla")));
        // Typed at the very end of the text, so the saved file's last bytes can be checked against
        // a fixed sequence.
        MoveCaret(v.Editor(), toc::CaretMove::TextEnd);
        Type(v.Editor(), "Правка");
        QVERIFY(v.SaveDocument());
        QVERIFY(!QFile::exists(f.docs + "/federal_law.rla"));
        QCOMPARE(QString::fromStdString(v.currentPath), done + "/federal_law.rla");
        QCOMPARE(ReadAll(done + "/federal_law.bak"), original);
        QVERIFY(ReadAll(done + "/federal_law.rla").endsWith("\x8f\xe0\xa0\xa2\xaa\xa0"));
        QVERIFY(!v.modified);
        QVERIFY(f.prompter.shown.empty());
    }

    // A save that moves the file and then fails while writing leaves the view on the moved path
    // and still modified. The next save writes at the new path without trying the move again, so
    // no move-failure message appears.
    void AMoveDoneIsNotRepeatedAfterAFailedWrite() {
        TocvertFixture f;
        f.Start();
        CTocvertView& v = f.View();
        const QString done = f.root + "/done";
        QDir().mkpath(done);
        v.options.moveOnSave = true;
        v.options.processedFolder = done.toStdString();
        const QByteArray original = ReadAll(f.docs + "/federal_law.rla");
        QVERIFY(v.OpenDocument(f.Doc("federal_law.rla")));
        // The write fault is set after the open, so the conversion itself is unaffected.
        v.document.SetWriteFaults({.failAfterBytes = 5, .failAtRename = false});
        QVERIFY(!v.SaveDocument());
        // The move already happened before the write failed, so currentPath already names the
        // processed folder.
        QCOMPARE(QString::fromStdString(v.currentPath), done + "/federal_law.rla");
        QVERIFY(v.modified);
        v.document.SetWriteFaults({});
        f.prompter.Clear();
        QVERIFY(v.SaveDocument());
        QVERIFY(f.prompter.shown.empty());  // no "Перенос файла невозможен"
        QCOMPARE(QString::fromStdString(v.currentPath), done + "/federal_law.rla");
        QCOMPARE(ReadAll(done + "/federal_law.bak"), original);
        QVERIFY(ReadAll(done + "/federal_law.rla") != original);
    }

    // A processed folder that resolves to the document's own folder, doubled slash included, is
    // refused with a message. The document is still saved in place. With the folder then cleared,
    // the save reports that no folder is set.
    void MoveRefusedOntoTheSameFile() {
        TocvertFixture f;
        f.Start();
        CTocvertView& v = f.View();
        v.options.moveOnSave = true;
        // The doubled slash must not hide that this is the document's own folder.
        v.options.processedFolder = f.docs.toStdString() + "//";
        QVERIFY(v.OpenDocument(f.Doc("federal_law.rla")));
        QVERIFY(v.SaveDocument());
        QVERIFY(f.prompter.Texts().at(0).startsWith("Перенос файла невозможен"));
        QVERIFY(ReadAll(f.docs + "/federal_law.rla").size() > 1000);  // saved in place
        v.options.processedFolder.clear();
        // Cleared together with processedFolder before the next save; with both, the save reaches
        // the unset-folder message.
        v.savedSinceOpen = false;
        Type(v.Editor(), "x");
        f.prompter.Clear();
        QVERIFY(v.SaveDocument());
        QVERIFY(
            f.prompter.Texts().at(0).startsWith("Папка для обработанных документов не задана!"));
    }

    // With autosave on and a write fault, Next Document stays on the edited document. Its text,
    // modified flag, asterisk, queue and enabled commands are kept, and an error is shown. Closing
    // then asks to save, the save fails again, and the window stays open.
    void FailedSaveKeepsTheEditsAndStopsWhatFollows() {
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        CTocvertView& v = f.View();
        f.OpenFolder(f.docs);
        const std::string first = v.currentPath;
        // The open leaves the caret at the text's start, as the startsWith check below relies on.
        Type(v.Editor(), "Правка");
        v.document.SetWriteFaults({.failAfterBytes = 10, .failAtRename = false});
        v.options.autoSave = true;
        // Autosave tries to save before moving on; the failing write must stop the move to the
        // next document.
        frame.Commands()->Trigger(kNextDocument);
        QCOMPARE(v.currentPath, first);
        QVERIFY(v.modified);
        QVERIFY(frame.windowTitle().endsWith("*"));
        // The next document is still to come.
        QCOMPARE(v.documentQueue.size(), std::size_t(4));
        QVERIFY(frame.Commands()->IsEnabled(kNextDocument));
        QVERIFY(frame.Commands()->IsEnabled(kFileSave));
        QVERIFY(f.EditorText().startsWith("Правка"));
        QVERIFY(!f.prompter.shown.empty());
        // The exit asks, the save fails again: the window stays open.
        f.prompter.Clear();
        // Yes to the save question at exit; the write still fails, so close returns false.
        f.prompter.Queue(QMessageBox::Yes);
        QVERIFY(!f.Close());
        QCOMPARE(f.prompter.shown.size(), std::size_t(2));  // the question, the failure
        v.document.SetWriteFaults({});
        QVERIFY(v.SaveDocument());
        // Once the faults are cleared, the same edit reaches the first document's file.
        QVERIFY(ReadAll(QString::fromStdString(first)).contains("\x8f\xe0\xa0\xa2\xaa\xa0"));
    }

    // A failed save says why; a backup that cannot be made is a question, not a notice.
    void SaveFailuresSayWhyAndABackupIsAskedFor() {
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        CTocvertView& v = f.View();
        const QString path = f.docs + "/federal_law.rla";
        const QByteArray original = ReadAll(path);
        QVERIFY(v.OpenDocument(path.toStdString()));
        // The fault fires after ten bytes. The message names the path and gives the fault's reason
        // after a newline.
        v.document.SetWriteFaults({.failAfterBytes = 10, .failAtRename = false});
        frame.Commands()->Trigger(kFileSave);
        QCOMPARE(f.prompter.Texts(), QStringList{"Ошибка сохранения файла " + path +
                                                 "!\nзапись после 10 байт: сбой, вызванный "
                                                 "проверкой"});
        v.document.SetWriteFaults({});
        // The backup's name is taken by a folder: "Нет" writes nothing, "Да" saves.
        QFile::remove(f.docs + "/federal_law.bak");
        // A folder with the backup's name makes the backup fail. The prompter records that message
        // as a question, not a notice.
        QVERIFY(QDir().mkpath(f.docs + "/federal_law.bak"));
        f.prompter.Clear();
        // No to saving without a backup cancels the save: the file keeps its bytes and the view
        // stays modified.
        f.prompter.Queue(QMessageBox::No);
        frame.Commands()->Trigger(kFileSave);
        QCOMPARE(f.prompter.Texts().size(), 1);
        QVERIFY(f.prompter.Texts()[0].startsWith("Ошибка создания резервного файла " + f.docs +
                                                 "/federal_law.bak!\n"));
        QVERIFY(f.prompter.Texts()[0].endsWith("\nСохранить без резервной копии?"));
        QVERIFY(f.prompter.shown[0].question);
        QCOMPARE(ReadAll(path), original);
        QVERIFY(v.modified);
        // Yes saves without the backup, writing the file and clearing the modified flag.
        f.prompter.Queue(QMessageBox::Yes);
        frame.Commands()->Trigger(kFileSave);
        QVERIFY(ReadAll(path) != original);
        QVERIFY(!v.modified);
    }

    // "Да" at the question, the save fails: the operator stays, the entry too; "Нет" goes on.
    void AFailedSaveKeepsTheNextDocumentQueued() {
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        CTocvertView& v = f.View();
        // OpenPaths opens the first path and queues the second, leaving one entry.
        v.OpenPaths({f.docs + "/federal_law.rla", f.docs + "/old_form_instruction.rla"});
        v.document.SetWriteFaults({.failAfterBytes = 10, .failAtRename = false});
        // The converted text counts as modified, so Next Document asks. Yes leads into the failing
        // save, which keeps both the document and its queued entry.
        f.prompter.Queue(QMessageBox::Yes);
        frame.Commands()->Trigger(kNextDocument);
        QCOMPARE(v.currentPath, f.Doc("federal_law.rla"));
        QCOMPARE(v.documentQueue.size(), std::size_t(1));
        QVERIFY(frame.Commands()->IsEnabled(kNextDocument));
        // No skips the save and opens the queued document, emptying the queue.
        f.prompter.Queue(QMessageBox::No);
        frame.Commands()->Trigger(kNextDocument);
        QCOMPARE(v.currentPath, f.Doc("old_form_instruction.rla"));
        QVERIFY(v.documentQueue.empty());
    }

    void NextDocumentAsksAboutTheModifiedOne() {
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        CTocvertView& v = f.View();
        f.OpenFolder(f.docs);
        const std::string first = v.currentPath;
        const QByteArray before = ReadAll(QString::fromStdString(first));
        // Cancel: the document stays, the queue entry is used up.
        f.prompter.Queue(QMessageBox::Cancel);
        frame.Commands()->Trigger(kNextDocument);
        QCOMPARE(f.prompter.Texts(),
                 QStringList{"Текст документа был изменён.\nСохранить изменения?"});
        QCOMPARE(v.currentPath, first);
        QCOMPARE(v.documentQueue.size(), std::size_t(3));
        // No: the next one opens, nothing written.
        f.prompter.Queue(QMessageBox::No);
        // No writes nothing and opens federal_law.rla, the next name in sorted order.
        frame.Commands()->Trigger(kNextDocument);
        QCOMPARE(v.currentPath, f.Doc("federal_law.rla"));
        QCOMPARE(ReadAll(QString::fromStdString(first)), before);
        // Yes: saved, then the next one.
        f.prompter.Queue(QMessageBox::Yes);
        // Yes saves federal_law.rla, leaving its .bak, then opens new_form_order.rla, which is
        // refused with the notice.
        frame.Commands()->Trigger(kNextDocument);
        QCOMPARE(v.currentPath, f.Doc("new_form_order.rla"));
        QVERIFY(QFile::exists(f.docs + "/federal_law.bak"));
        QCOMPARE(f.prompter.Texts().last(), kRefusal);
        // Autosave: no question; the refused document is not rewritten.
        v.options.autoSave = true;
        f.prompter.Clear();
        frame.Commands()->Trigger(kNextDocument);
        QCOMPARE(v.currentPath, f.Doc("old_form_instruction.rla"));
        QVERIFY(!QFile::exists(f.docs + "/new_form_order.bak"));
        QVERIFY(f.prompter.shown.empty());
        QVERIFY(v.documentQueue.empty());
        // An empty queue disables Next Document.
        QVERIFY(!frame.Commands()->IsEnabled(kNextDocument));
    }

    void TheSameFolderTwiceRefusesTheTwin() {
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        CTocvertView& v = f.View();
        v.options.autoSave = true;
        f.OpenFolder(f.docs);
        // The second choice queues every file again; the sorted queue starts with the
        // current document, whose open is refused and whose entry is used up.
        f.OpenFolder(f.docs);
        const QString refusal = "Файл " + QString::fromStdString(f.Doc("code_small_craft.rla")) +
                                " уже обрабатывается!";
        QCOMPARE(f.prompter.Texts(), QStringList{refusal});
        QCOMPARE(f.prompter.shown[0].icon, ui::MessageIcon::Error);
        // The four entries left from the first choice plus five new ones make nine. The twin of
        // the current document at the head is refused with an Error icon and used up, leaving
        // eight.
        QCOMPARE(v.documentQueue.size(), std::size_t(8));
        // The next entry opens decree_with_forms.rla. Because the queue is sorted, its twin comes
        // right after it, is refused and used up, leaving six.
        frame.Commands()->Trigger(kNextDocument);
        QCOMPARE(v.currentPath, f.Doc("decree_with_forms.rla"));
        f.prompter.Clear();
        frame.Commands()->Trigger(kNextDocument);  // its twin
        QCOMPARE(f.prompter.Texts().size(), 1);
        QVERIFY(f.prompter.Texts()[0].endsWith(" уже обрабатывается!"));
        QCOMPARE(v.documentQueue.size(), std::size_t(6));
    }

    // Delete asks first, and No keeps the file. Yes moves it into the trash under XDG_DATA_HOME
    // and empties the view: no path, bare title, empty editor and TOC list, save and delete
    // disabled. The queue is kept for the next document.
    void DeleteSendsTheFileToTheTrash() {
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        CTocvertView& v = f.View();
        f.OpenFolder(f.docs);
        const QString path = QString::fromStdString(v.currentPath);
        // The data folder does not exist yet, so the delete must create the trash itself.
        QVERIFY(!QFileInfo::exists(f.root + "/data"));  // the trash does not exist yet
        f.prompter.Queue(QMessageBox::No);
        frame.Commands()->Trigger(kDeleteFile);
        QVERIFY(QFile::exists(path));
        f.prompter.Queue(QMessageBox::Yes);
        frame.Commands()->Trigger(kDeleteFile);
        QCOMPARE(f.prompter.Texts(),
                 (QStringList{"Удалить файл в корзину?", "Удалить файл в корзину?"}));
        QVERIFY(!QFile::exists(path));
        QVERIFY(QFile::exists(f.root + "/data/Trash/files/code_small_craft.rla"));
        QVERIFY(v.currentPath.empty());
        QCOMPARE(frame.windowTitle(), QString("Tocvert"));
        QVERIFY(f.EditorText().isEmpty());
        QCOMPARE(frame.TocBar()->List()->count(), 0);
        QCOMPARE(v.documentQueue.size(), std::size_t(4));
        QVERIFY(!frame.Commands()->IsEnabled(kDeleteFile));
        QVERIFY(!frame.Commands()->IsEnabled(kFileSave));
        // Next Document still works from the emptied view and opens the next sorted entry.
        frame.Commands()->Trigger(kNextDocument);
        QCOMPARE(v.currentPath, f.Doc("decree_with_forms.rla"));
    }

    // A plain file where the data folder should be makes the move to the trash fail. The second
    // message, after the question, reports it. The document stays both on disk and open.
    void TrashThatRefusesIsReported() {
        TocvertFixture f;
        f.Start();
        CTocvertView& v = f.View();
        QVERIFY(v.OpenDocument(f.Doc("federal_law.rla")));
        WriteAll(f.root + "/data", "a file where the data folder should be");
        f.prompter.Queue(QMessageBox::Yes);
        v.DeleteDocumentFile();
        QVERIFY(f.prompter.Texts().at(1).startsWith("Не удалось удалить файл " + f.docs));
        QVERIFY(QFile::exists(f.docs + "/federal_law.rla"));
        QCOMPARE(v.currentPath, f.Doc("federal_law.rla"));
    }

    void OptionsSurviveARestart() {
        TocvertFixture f;
        f.Start();
        // kOptions runs the dialog modally and returns only after accept. The dialog is therefore
        // driven from a zero-delay timer that fires inside that modal loop.
        QTimer::singleShot(0, [] {
            auto* dlg = qobject_cast<COptionsDlg*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            // The folder field is enabled only while moveOnSave is checked.
            QVERIFY(!dlg->folder->isEnabled());
            dlg->autoSave->setChecked(true);
            dlg->makeBak->setChecked(false);
            dlg->moveOnSave->setChecked(true);
            QVERIFY(dlg->folder->isEnabled());
            dlg->folder->setText("/srv/Обработанные");
            dlg->accept();
        });
        f.frame->Commands()->Trigger(kOptions);
        QVERIFY(f.View().options.autoSave);
        // The toggles change the same options.
        f.frame->Commands()->Trigger(kAutoSave);
        QVERIFY(!f.View().options.autoSave);
        QVERIFY(!f.frame->Commands()->Action(kAutoSave)->isChecked());
        // The second Start in the same fixture reads the stored options. autoSave comes back as
        // the toggled value, not the dialog's.
        QVERIFY(f.Close());
        f.Start();
        const toc::WorkflowOptions o = f.View().options;
        QVERIFY(!o.autoSave && !o.makeBak && o.moveOnSave);
        // processedFolder holds bytes that Cp1251ToUtf8 turns back into the text typed into the
        // dialog.
        QCOMPARE(QString::fromStdString(toc::Cp1251ToUtf8(o.processedFolder)),
                 QString("/srv/Обработанные"));
    }

    void PlacementAndPanelComeBackAtTheNextStart() {
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        // The rectangle fits the offscreen screen, so it comes back unclipped.
        frame.setGeometry(60, 40, 600, 400);  // inside the offscreen screen
        frame.addDockWidget(Qt::RightDockWidgetArea, frame.TocBar());
        QVERIFY(f.Close());
        QSettings settings;
        QCOMPARE(settings.value("Window/left").toInt(), 60);
        // Placement is stored as left and bottom: a window at top 40 with height 400 gives 40 +
        // 400 = 440.
        QCOMPARE(settings.value("Window/bottom").toInt(), 40 + 400);
        QVERIFY(settings.contains("TocvertBarState/area"));
        CMainFrame& again = f.Start();
        // RestorePlacementAndShow applies the stored geometry and the TOC bar's dock area.
        again.RestorePlacementAndShow();
        QCOMPARE(again.geometry(), QRect(60, 40, 600, 400));
        QCOMPARE(again.dockWidgetArea(again.TocBar()), Qt::RightDockWidgetArea);
    }

    // The caret pane holds the longest text of the document; the first start puts the window
    // below the top edge; the open dialog starts in the current document's folder.
    void LayoutFitsTheDocument() {
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        // At a first start no placement is stored, so the window must sit at least 30 pixels below
        // the available area's top.
        frame.RestorePlacementAndShow();
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(frame.geometry().top() >= work.top() + 30);
        CTocvertView& v = f.View();
        QVERIFY(v.OpenDocument(f.Doc("federal_law.rla")));
        // At the text's end the pane shows the largest line number, and the label must be at least
        // as wide as its text.
        MoveCaret(v.Editor(), toc::CaretMove::TextEnd);
        QLabel& pane = *frame.CaretPane();
        QVERIFY(pane.text().startsWith("Стр: "));
        QVERIFY(pane.width() >= pane.fontMetrics().horizontalAdvance(pane.text()));
        QString folder;
        // The open dialog is modal, so it is read and rejected from a timer. Its directory must be
        // the current document's folder.
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                folder = dialog->directory().absolutePath();
                dialog->reject();
            }
        });
        frame.Commands()->Trigger(kFileOpen);
        QCOMPARE(folder, QDir(f.docs).absolutePath());
    }

    void ExitIsRefusedDuringAConversion() {
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        bool closed = true;
        bool saveEnabled = true, openEnabled = true;
        // The timer fires while OpenDocument is still running, so the open must keep the event
        // loop turning. The close must be refused with an information message, and save and open
        // must be disabled meanwhile.
        QTimer::singleShot(0, [&] {
            saveEnabled = frame.Commands()->Action(kFileSave)->isEnabled();
            openEnabled = frame.Commands()->Action(kFileOpen)->isEnabled();
            closed = frame.close();
        });
        QVERIFY(f.View().OpenDocument(f.Doc("code_small_craft.rla")));
        QVERIFY(!closed);
        QVERIFY(!saveEnabled && !openEnabled);
        QCOMPARE(
            f.prompter.Texts(),
            QStringList{"Выход из программы запрешен - дождитесь завершения обработки документа"});
        QCOMPARE(f.prompter.shown[0].icon, ui::MessageIcon::Information);
        QVERIFY(frame.isVisible());
    }

    // The close button pressed while the converted text goes into the editor, after the
    // engine's last pass: the close waits in the queue and must meet the guard all the same.
    void CloseQueuedAtTheEndOfAConversionIsRefused() {
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        bool closed = true, posted = false;
        // The close is posted when the TOC model is reset with rows, that is, while the converted
        // result is being shown. posted makes it happen only once.
        QObject::connect(&frame.TocBar()->List()->Model(), &QAbstractItemModel::modelReset, &frame,
                         [&] {
                             if (posted || frame.TocBar()->List()->Model().rowCount() == 0)
                                 return;
                             posted = true;
                             QTimer::singleShot(0, &frame, [&] { closed = frame.close(); });
                         });
        QVERIFY(f.View().OpenDocument(f.Doc("code_small_craft.rla")));
        // Delivers the posted close if the open returned before it ran; the guard must refuse it
        // all the same.
        QCoreApplication::processEvents();
        QVERIFY(posted);
        QVERIFY(!closed);
        QCOMPARE(
            f.prompter.Texts(),
            QStringList{"Выход из программы запрешен - дождитесь завершения обработки документа"});
        QVERIFY(frame.isVisible());
    }

    // The window answers while a large document is read and converted: an event that comes
    // in meanwhile is handled before the text is shown, not after.
    void TheWindowAnswersWhileALargeTextIsShown() {
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        CTocvertView& v = f.View();
        // Adds 20000 numbered lines of about 60 bytes each; the last, number 19999, is looked for
        // in the shown text below.
        QByteArray bytes = ReadAll(f.docs + "/federal_law.rla");
        for (int i = 0; i < 20000; ++i)
            bytes += "\x92\xa5\xaa\xe1\xe2 " + QByteArray::number(i) + QByteArray(50, '.') + "\r\n";
        const QString path = f.docs + "/large.rla";
        WriteAll(path, bytes);
        // The open empties the editor first; an event posted then is handled while the
        // document is still read and converted.
        bool handled = false, handledBeforeShown = false;
        // The first textChanged comes from emptying the editor. The handler disconnects itself so
        // that later changes post nothing more.
        const QMetaObject::Connection emptied =
            connect(v.Editor(), &DocumentEditor::textChanged, &frame, [&] {
                QObject::disconnect(emptied);
                QTimer::singleShot(0, &frame, [&] {
                    handled = true;
                    // A single line in the buffer means the editor is still emptied, so the posted
                    // event ran before the converted text was shown.
                    handledBeforeShown = v.Editor()->Buffer().LineCount() == 1;
                });
            });
        QVERIFY(v.OpenDocument(path.toStdString()));
        QVERIFY(handled);
        QVERIFY(handledBeforeShown);
        QVERIFY(f.EditorText().contains("Текст 19999"));
        QVERIFY(frame.isVisible());
    }

    // Text after an end-of-file byte is not in the editor: the operator is told, and the cut
    // text is never saved over the file.
    void TextHiddenAfterAnEndOfFileByteIsNeverSavedAway() {
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        CTocvertView& v = f.View();
        const QString path = f.docs + "/federal_law.rla";
        QByteArray bytes = ReadAll(path);
        // The end-of-file byte goes 200 bytes past a marker found in the sample. at is the offset
        // the warning must name.
        const qsizetype at = bytes.indexOf("\x04\x04\x87\x80\x83") + 200;
        bytes.insert(at, '\x1A');
        WriteAll(path, bytes);
        QVERIFY(v.OpenDocument(path.toStdString()));
        QCOMPARE(f.prompter.Texts().size(), 1);
        QVERIFY(f.prompter.Texts()[0].contains(QString("в байте %1").arg(at)));
        QCOMPARE(f.prompter.shown[0].icon, ui::MessageIcon::Exclamation);
        QVERIFY(!f.EditorText().isEmpty());
        // Save stays disabled until an edit. Even then the save is refused with a message, the
        // file keeps its bytes and no backup is made.
        QVERIFY(!frame.Commands()->IsEnabled(kFileSave));
        Type(v.Editor(), "x");
        QVERIFY(frame.Commands()->IsEnabled(kFileSave));
        f.prompter.Clear();
        // The refusal comes from the save itself, not from a disabled command.
        frame.Commands()->Trigger(kFileSave);
        QVERIFY(f.prompter.Texts().at(0).startsWith("Документ не сохранён"));
        QCOMPARE(ReadAll(path), bytes);
        QVERIFY(!QFile::exists(f.docs + "/federal_law.bak"));
    }

    // A file that is not a document is shown with a warning and left as it is.
    void AFileThatIsNotADocumentIsNotRewritten_data() {
        // Two inputs that are not documents: lines without the text field, and an empty file. Each
        // expects its own warning in the status bar.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no text field") << QByteArray("line one\nline two\n") << "нет поля";
        QTest::newRow("empty") << QByteArray() << "Файл пуст";
    }
    void AFileThatIsNotADocumentIsNotRewritten() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, warning);
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        CTocvertView& v = f.View();
        const QString path = f.docs + "/notes.rla";
        WriteAll(path, bytes);
        // With autosave on, opening another document would save this one if it could. It must stay
        // byte for byte and get no backup.
        v.options.autoSave = true;
        QVERIFY(v.OpenDocument(path.toStdString()));
        QVERIFY(frame.statusBar()->currentMessage().contains(warning));
        QVERIFY(!frame.Commands()->IsEnabled(kFileSave));
        QVERIFY(v.OpenDocument(f.Doc("federal_law.rla")));
        QCOMPARE(ReadAll(path), bytes);
        QVERIFY(!QFile::exists(f.docs + "/notes.bak"));
    }

    void TypedCharactersOutsideTheCodePageAreReplaced() {
        TocvertFixture f;
        f.Start();
        CTocvertView& v = f.View();
        QVERIFY(v.OpenDocument(f.Doc("federal_law.rla")));
        MoveCaret(v.Editor(), toc::CaretMove::TextStart);
        // Each character is its own key event, so each replacement is counted alone. The status
        // bar then ends with the count of the last one, 1. „ “ — and … become plain ASCII while №
        // is kept.
        Type(v.Editor(), "„Закон“ — №1…");
        QVERIFY(f.EditorText().startsWith("\"Закон\" - №1...ЗАГ") ||
                f.EditorText().startsWith("\"Закон\" - №1...♦♦ЗАГ"));
        // Either start of the converted text is accepted, with or without the marker before ЗАГ.
        QVERIFY(f.frame->statusBar()->currentMessage().endsWith(": 1"));
        v.Editor()->selectAll();
        QApplication::clipboard()->setText("«ёлка» ©");
        v.Editor()->paste();
        // The paste replaces the whole selection. «, » and © are replaced and ё is kept, hence the
        // count of 3.
        QCOMPARE(f.EditorText(), QString("\"ёлка\" (c)"));
        QVERIFY(f.frame->statusBar()->currentMessage().endsWith(": 3"));
        // Text from another system: its line ends are line ends, not glyphs.
        v.Editor()->selectAll();
        // CR LF, a lone CR and LF each become one line end. The trailing one adds no line to
        // GetEditorLines.
        QApplication::clipboard()->setText("a\r\nb\rc\n");
        v.Editor()->paste();
        QCOMPARE(f.EditorText(), QString("a\nb\nc\n"));
        QCOMPARE(v.GetEditorLines(), (toc::Lines{"a", "b", "c"}));
    }

    // Shift+Enter and a pasted line separator are line ends like any other: the save and
    // the TOC commands read the same lines, and a command after them hits its block.
    void ALineBreakInsideALineIsAnOrdinaryLineEnd() {
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        CTocvertView& v = f.View();
        QVERIFY(v.OpenDocument(f.Doc("federal_law.rla")));
        DocumentEditor& editor = *v.Editor();
        // The block count before the edit; Shift+Enter and the pasted U+2028 each add one block.
        const int blocks = editor.Buffer().LineCount();
        MoveCaret(&editor, toc::CaretMove::TextStart);
        Type(&editor, "ab");
        // The caret goes between a and b, so Shift+Enter splits them into a and b. The paste at
        // the start of the b line then gives the lines a, c, db followed by the original first
        // line.
        MoveCaret(&editor, toc::CaretMove::Left);
        QTest::keyClick(&editor, Qt::Key_Return, Qt::ShiftModifier);
        QApplication::clipboard()->setText(QString("c") + QChar(0x2028) + "d");
        editor.paste();
        QCOMPARE(editor.Buffer().LineCount(), blocks + 2);
        const toc::Lines lines = v.GetEditorLines();
        QCOMPARE(lines, editor.Buffer().DocumentLines());
        QCOMPARE(toc::Cp1251ToUtf8(lines[0]) + "|" + toc::Cp1251ToUtf8(lines[1]) + "|" +
                     toc::Cp1251ToUtf8(lines[2]).substr(0, 1),
                 std::string("a|c|d"));
        // The last block, marked and put into capitals, is the one that changes.
        v.RefreshToc(false);
        const toc::TocListEntry last = v.tocList.back();
        frame.TocBar()->List()->selectionModel()->select(
            frame.TocBar()->List()->Model().index(int(v.tocList.size()) - 1),
            QItemSelectionModel::Select);
        frame.TocBar()->Panel()->Button(toc::PanelButton::Capitals).click();
        const toc::Lines after = v.GetEditorLines();
        QCOMPARE(after.size(), lines.size());
        QVERIFY(after != lines);
        // Only lines strictly between last.firstLine and last.lastLine may differ; every other
        // line must match.
        for (int i = 0; i < int(lines.size()); ++i)
            if (i <= last.firstLine || i >= last.lastLine)
                QCOMPARE(after[i], lines[i]);
    }

    // Paste follows the clipboard as it changes (the rule itself never asks the clipboard).
    void PasteFollowsTheClipboard() {
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        QApplication::clipboard()->clear();
        // Refresh re-evaluates enabled states. Paste is disabled on an empty clipboard and enabled
        // once it holds text.
        frame.Commands()->Refresh();
        QVERIFY(!frame.Commands()->IsEnabled(kEditPaste));
        QApplication::clipboard()->setText("x");
        frame.Commands()->Refresh();
        QVERIFY(frame.Commands()->IsEnabled(kEditPaste));
    }

    void EachTypedCharacterIsAnUndoStepAndCtrlYRedoes() {
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        CTocvertView& v = f.View();
        QVERIFY(v.OpenDocument(f.Doc("federal_law.rla")));
        v.Editor()->setFocus();
        const QString before = f.EditorText();
        Type(v.Editor(), "ab");
        // Ctrl+Z removes only the b, because each typed character is its own undo step.
        QTest::keyClick(v.Editor(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.EditorText(), "a" + before);
        // Alt+Backspace also undoes, which brings back the text from before typing.
        QTest::keyClick(v.Editor(), Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(f.EditorText(), before);
        QTest::keyClick(v.Editor(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.EditorText(), "a" + before);
        QVERIFY(frame.Commands()->IsEnabled(kEditUndo));
        // A paste over a selection is one step; a replacement across lines comes back whole.
        v.Editor()->Select({{0, 0}, v.Editor()->Buffer().PositionOf(30)});
        QApplication::clipboard()->setText("x\ny");
        v.Editor()->paste();
        QVERIFY(f.EditorText().startsWith("x\ny"));
        frame.Commands()->Trigger(kEditUndo);
        QCOMPARE(f.EditorText(), "a" + before);
        frame.Commands()->Trigger(kEditRedo);
        QVERIFY(f.EditorText().startsWith("x\ny"));
        // The history keeps the last hundred steps.
        Type(v.Editor(), QString(150, u'z'));
        QCOMPARE(v.Editor()->UndoSteps(), std::size_t(100));
        while (v.Editor()->CanUndo()) v.Editor()->Undo();
        QVERIFY(f.EditorText().startsWith("x\ny" + QString(50, u'z')));
        QVERIFY(!frame.Commands()->IsEnabled(kEditUndo));
        // A new document starts with no history.
        f.prompter.Queue(QMessageBox::No);
        // The queued No answers the save question for the modified document. The new document then
        // starts with an empty history.
        QVERIFY(v.OpenDocument(f.Doc("code_small_craft.rla")));
        QVERIFY(!v.Editor()->CanUndo());
    }

    void CtrlNClosesTheDocumentAndKeepsTheQueue() {
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        CTocvertView& v = f.View();
        f.OpenFolder(f.docs);
        // Set only in memory. Ctrl+N must not reload the options, so makeBak stays false
        // afterwards.
        v.options.makeBak = false;  // changed in this run, must not be read back
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        f.prompter.Queue(QMessageBox::No);
        // Ctrl+N asks whether to save. No closes the document without writing and keeps its four
        // queued entries.
        QTest::keyClick(v.Editor(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f.prompter.Texts().size(), 1);
        QVERIFY(f.prompter.Texts()[0].startsWith("Сохранить документ в файл "));
        QVERIFY(v.currentPath.empty());
        QVERIFY(f.EditorText().isEmpty());
        QCOMPARE(frame.windowTitle(), QString("Tocvert"));
        QCOMPARE(v.documentQueue.size(), std::size_t(4));
        QVERIFY(!v.options.makeBak);
        Type(v.Editor(), "text with no file");
        QVERIFY(!frame.Commands()->IsEnabled(kFileSave));
        // Without a path, text typed afterwards cannot be saved, and SaveDocument reports failure.
        QVERIFY(!v.SaveDocument());
    }

    void CommandLinePathsAreQueuedAsTheOpenCommandsDo() {
        TocvertFixture f;
        f.Start();
        CTocvertView& v = f.View();
        const QString other = f.root + "/other";
        QDir().mkpath(other);
        QFile::copy(f.docs + "/federal_law.rla", other + "/a.rla");
        // Relative paths resolve against the current folder, so docs names the fixture's document
        // folder.
        QDir::setCurrent(f.root);
        // The folder is expanded and sorted as the open commands do, with the file queued after
        // its files. One file opens, and four plus one stay queued.
        v.OpenPaths({"docs", other + "/a.rla"});
        QCOMPARE(v.currentPath, f.Doc("code_small_craft.rla"));
        QCOMPARE(v.documentQueue.size(), std::size_t(5));
        QCOMPARE(QString::fromStdString(v.documentQueue.back()), other + "/a.rla");
    }

    void F1InTheEditorDoesNotOpenHelp() {
        TocvertFixture f;
        CMainFrame& frame = f.Start();
        // Key clicks need an active window for the focus changes and shortcuts below.
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        f.View().Editor()->setFocus();
        QTest::keyClick(f.View().Editor(), Qt::Key_F1);
        QVERIFY(!frame.findChild<QTextBrowser*>("Help"));
        frame.TocBar()->List()->setFocus();
        QTest::keyClick(frame.TocBar()->List(), Qt::Key_F1);
        QVERIFY(frame.findChild<QTextBrowser*>("Help"));
    }
};

// QTEST_MAIN creates the application object the widgets need and runs each private slot in turn.
QTEST_MAIN(WorkflowTest)
#include "workflow_test.moc"
