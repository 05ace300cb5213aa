// The documents dialog and the copying of the documents that have findings.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWindow>

#include <chrono>
#include <semaphore>

#include "scan/report_writer.h"
#include "tocscan/about_dlg.h"
#include "tocscan/docs_dlg.h"
#include "tocscan/failure_summary.h"
#include "tocscan/scan_progress_dlg.h"
#include "tocscan/tocscan_app.h"
#include "tocscan/tocscan_fixture.h"
#include "tocscan/view_error_dlg.h"
#include "tocvert/mnemonic_clashes.h"
#include "uicommon/caption_width.h"
#include "uicommon/command_table.h"
#include "uicommon/prompter.h"

using namespace toc;
using namespace toc::test;

namespace {

// Builds a finding for one document with a single item text; tests vary only the path and the
// document number, and several findings may share a path.
TocFinding FindingIn(const fs::path& path, const std::string& number) {
    TocFinding finding;
    finding.path = path.string();
    finding.documentNumber = number;
    finding.itemText = {"x"};
    return finding;
}

}  // namespace

// Tests the tocscan document list dialog, the copying of documents that have findings, the failure
// summaries, dialog layout, command enabling, and the guards that hold while a save or a copy
// runs, with every message recorded by prompter_.
class DocumentsAndCopyTest : public QObject {
    Q_OBJECT

private slots:
    // prompter_ is installed for the whole run, so messages are recorded instead of shown;
    // cleanupTestCase removes it before the member is destroyed.
    void initTestCase() {
        SetUpTocscanApplication();
        ui::SetPrompter(&prompter_);
    }
    void cleanupTestCase() { ui::SetPrompter(nullptr); }
    // Clearing before each test lets each test compare only its own messages.
    void init() { prompter_.Clear(); }

    void theDialogListsAndSavesTheDocuments() {
        QTemporaryDir dir;
        // The third number is stored in Cp1251, and the dialog's second column shows it decoded as
        // "№ 3", while the first column holds "3".
        const Lines documents = {"100477", "2", Cp1251("№ 3")};
        const QString path = dir.filePath(QStringLiteral("list.txt"));
        FileChoosers choosers;
        choosers.saveText = [&](QWidget*) { return std::optional<QString>(path); };
        CDocsDlg dialog(documents, choosers, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Документы с оглавлением версии 7.0"));
        QTreeWidget* list = dialog.List();
        QCOMPARE(list->topLevelItemCount(), 3);
        QCOMPARE(list->topLevelItem(2)->text(0), QStringLiteral("3"));
        QCOMPARE(list->topLevelItem(2)->text(1), QStringLiteral("№ 3"));
        // A successful save writes DocumentListBytes of the list and shows no message.
        dialog.SaveButton()->click();
        QCOMPARE(ReadFile(path.toStdString()), DocumentListBytes(documents));
        QVERIFY(prompter_.shown.empty());

        // A file that cannot be written is said with the reason, and nothing else happens.
        QVERIFY(!dialog.SaveTo(dir.filePath(QStringLiteral("missing/list.txt"))));
        QCOMPARE(prompter_.Texts(),
                 QStringList{QStringLiteral("Ошибка сохранения файла %1!\nне удалось создать "
                                            "файл в папке %2: нет такого файла или папки")
                                 .arg(dir.filePath(QStringLiteral("missing/list.txt")),
                                      dir.filePath(QStringLiteral("missing")))});
        QCOMPARE(prompter_.shown[0].icon, MessageIcon::Error);
    }

    // Failures, a second document of a name already copied among them, are said in one
    // window at the end, and the copy is then not "завершено".
    void eachDocumentIsCopiedOnceAndFailuresAreSaidTogetherAtTheEnd() {
        // The layout on disk is a/law.rla and b/order.rla, then b/law.rla with a name a/law.rla
        // already uses, then gone.rla, which is never written; the target already holds an
        // order.rla to be replaced.
        QTemporaryDir dir;
        const fs::path root = dir.path().toStdString();
        const fs::path a = root / "a" / "law.rla";
        const fs::path b = root / "b" / "order.rla";
        const fs::path sameName = root / "b" / "law.rla";
        const fs::path gone = root / "b" / "gone.rla";
        fs::create_directories(a.parent_path());
        fs::create_directories(b.parent_path());
        WriteFile(a, "law");
        WriteFile(b, "order");
        WriteFile(sameName, "another law");
        const fs::path target = root / "target";
        fs::create_directories(target);
        WriteFile(target / "order.rla", "old");

        CMainFrame frame;
        TocFindings findings;
        // Seven findings cover four documents (a three times, b twice, gone and sameName once
        // each), so the copy counts per document and the summary reads "2 из 4".
        for (int i = 0; i < 3; ++i) findings.push_back(FindingIn(a, "1"));
        for (int i = 0; i < 2; ++i) findings.push_back(FindingIn(b, "2"));
        findings.push_back(FindingIn(gone, "3"));
        findings.push_back(FindingIn(sameName, "4"));
        frame.Doc().findings.Add(findings);
        frame.Model()->SyncRows();
        QVERIFY(frame.Commands().IsEnabled(ID_COPY_DOCUMENTS));

        FailuresCatcher catcher;
        // a's law.rla is copied first and kept, order.rla overwrites "old", gone fails because the
        // file is missing, and sameName fails because law.rla is already taken in the target.
        frame.CopyDocumentsTo(QString::fromStdString(target.string()));
        QCOMPARE(ReadFile(target / "law.rla"), std::string("law"));      // the first kept
        QCOMPARE(ReadFile(target / "order.rla"), std::string("order"));  // replaced
        // Exactly two files end up in the target: the failed copies leave nothing behind.
        QCOMPARE(std::distance(fs::directory_iterator(target), fs::directory_iterator()), 2);
        // Failures go to the FailuresCatcher in one window rather than through the prompter, and
        // busy is cleared afterwards.
        QVERIFY(prompter_.shown.empty());
        QCOMPARE(catcher.seen.size(), 1);
        const FailuresCatcher::Seen& seen = catcher.seen[0];
        QCOMPARE(seen.caption, QStringLiteral("Tocscan"));
        const QString gonePath = QString::fromStdString(gone.string());
        const QString failures[] = {
            QStringLiteral("Не удалось скопировать файл %1 в %2: нет такого файла или папки")
                .arg(gonePath, QString::fromStdString((target / "gone.rla").string())),
            QStringLiteral("Не удалось скопировать файл %1: в %2 копируется %3 с тем же именем")
                .arg(QString::fromStdString(sameName.string()),
                     QString::fromStdString((target / "law.rla").string()),
                     QString::fromStdString(a.string())),
        };
        QCOMPARE(seen.failures, (QStringList{failures[0], failures[1]}));
        QCOMPARE(seen.text,
                 QStringLiteral("Не все документы скопированы: не удалось скопировать 2 из 4.\n\n"
                                "Причины:\n") +
                     failures[0] + QLatin1Char('\n') + failures[1]);
        QVERIFY(!frame.Doc().busy);

        // Without a failure the copy ends as it always has.
        frame.Doc().findings.Clear();
        // The first five findings are a's three and b's two, so this copy has no failure and ends
        // with the plain information message; the catcher still holds only the earlier window.
        frame.Doc().findings.Add(TocFindings(findings.begin(), findings.begin() + 5));
        frame.CopyDocumentsTo(QString::fromStdString(target.string()));
        QCOMPARE(prompter_.Texts(),
                 QStringList{QStringLiteral("Копирование документов завершено.")});
        QCOMPARE(prompter_.shown[0].icon, MessageIcon::Information);
        QCOMPARE(prompter_.shown[0].caption, QStringLiteral("Tocscan"));
        QCOMPARE(catcher.seen.size(), 1);
    }

    void manyFailuresNameTheFirstThreeAndListThemAll() {
        QStringList failures;
        for (int i = 1; i <= 17; ++i) failures << QStringLiteral("Ошибка %1").arg(i);
        // Seventeen failures out of 40: the summary text quotes only the first three, while the
        // dialog lists all seventeen, one per line, read-only.
        const FailureSummary summary = ScanFailureSummary(failures, 40);
        QCOMPARE(summary.text, QStringLiteral("Не все файлы проверены: не удалось проверить 17 из "
                                              "40.\n\nПервые причины:\nОшибка 1\nОшибка 2\n"
                                              "Ошибка 3"));
        CFailuresDlg dialog(summary, nullptr);
        QCOMPARE(dialog.List()->toPlainText().split(QLatin1Char('\n')), failures);
        QVERIFY(dialog.List()->isReadOnly());
    }

    // The window manager cuts a caption wider than the title bar leaves it; Alt with a letter
    // two controls share reaches only one of them.
    void everyDialogFitsItsCaptionAndGivesEachMnemonicOneControl() {
        // Each dialog is built from minimal inputs and shown until exposed, so its real width can
        // be compared with the width its caption needs.
        const Lines documents = {"1"};
        FindingStore findings;
        findings.Add(TocFindings(1));
        FileChoosers choosers;
        std::vector<std::unique_ptr<QDialog>> dialogs;
        dialogs.push_back(std::make_unique<CDocsDlg>(documents, choosers, nullptr));
        dialogs.push_back(std::make_unique<CAboutDlg>(nullptr));
        dialogs.push_back(
            std::make_unique<ScanProgressDlg>(QStringLiteral("Поиск оглавлений"), 10, nullptr));
        dialogs.push_back(std::make_unique<CViewErrorDlg>(findings, 0, nullptr, nullptr));
        dialogs.push_back(
            std::make_unique<CFailuresDlg>(CopyFailureSummary({QStringLiteral("x")}, 1), nullptr));
        for (const auto& dialog : dialogs) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            QVERIFY2(dialog->width() >= ui::CaptionWidth(dialog->windowTitle()),
                     qPrintable(dialog->windowTitle()));
            const QStringList clashes = testing::MnemonicClashes(*dialog);
            QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u"; ")));
        }
    }

    // A fresh frame can only open. A listed document enables the documents command even while
    // busy, and busy disables opening.
    void theCommandsFollowTheLists() {
        CMainFrame frame;
        ui::CommandTable& commands = frame.Commands();
        QVERIFY(commands.IsEnabled(ui::kFileOpen));
        QVERIFY(!commands.IsEnabled(ui::kFileSave));
        QVERIFY(!commands.IsEnabled(ID_COPY_DOCUMENTS));
        QVERIFY(!commands.IsEnabled(ID_DOCUMENTS));
        frame.Doc().documentList.push_back("1");
        frame.Doc().busy = true;  // the documents dialog stays open to a running scan
        QVERIFY(commands.IsEnabled(ID_DOCUMENTS));
        QVERIFY(!commands.IsEnabled(ui::kFileOpen));
    }

    // A save or a copy of a large scan takes seconds. The window answers meanwhile (the test's
    // own timer fires while the work is held), and neither a second command nor the exit
    // gets through, the window's close button included.
    void theGuardsHoldWhileASaveOrACopyRuns() {
        QTemporaryDir dir;
        const fs::path root = dir.path().toStdString();
        WriteFile(root / "law.rla", "law");
        fs::create_directories(root / "target");
        // Every chooser counts its calls; chosen still being 0 at the end shows no refused command
        // reached a file or folder dialog.
        int chosen = 0;
        FileChoosers choosers;
        choosers.openFiles = [&](QWidget*) { return ++chosen, QStringList(); };
        choosers.folder = [&](QWidget*, const QString&) {
            return ++chosen, std::optional<QString>();
        };
        choosers.saveText = [&](QWidget*) { return ++chosen, std::optional<QString>(); };
        CMainFrame frame(choosers);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.Doc().findings.Add({FindingIn(root / "law.rla", "1")});
        frame.Doc().documentList = {"1"};
        frame.Model()->SyncRows();
        frame.Commands().Refresh();

        // The hook runs inside the long work: it signals reached and then blocks on release until
        // the timer callback, running on the window's event loop, has tried everything and lets
        // the work go on.
        std::binary_semaphore reached{0}, release{0};
        frame.longWorkHook = [&] {
            reached.release();
            release.acquire();
        };
        // Tries everything while the work is held; what = the work's name in the refusal.
        QStringList tried;
        // The callback is queued before the work starts, so it runs while the work is held.
        auto tryMeanwhile = [&](const QString& what, QDialog* dialog = nullptr) {
            QTimer::singleShot(0, [&, what, dialog] {
                // Not reached: the work ran without the window's guards around it.
                if (!reached.try_acquire_for(std::chrono::seconds(10))) {
                    tried << QStringLiteral("not held");
                    return;
                }
                ui::CommandTable& commands = frame.Commands();
                for (int id : {int(ui::kFileOpen), int(ID_OPEN_FOLDER), int(ui::kFileSave),
                               int(ID_COPY_DOCUMENTS), int(ID_DOCUMENTS)})
                    if (commands.Trigger(id))
                        tried << QStringLiteral("command %1 ran").arg(id);
                QTest::keyClick(&frame, Qt::Key_S, Qt::ControlModifier);
                QTest::keyClick(&frame, Qt::Key_O, Qt::ControlModifier);
                // The second close is tried only if the first was refused; each run expects
                // exactly two refusal texts.
                if (frame.windowHandle()->close() || frame.close())
                    tried << QStringLiteral("closed");
                // During the dialog's own save, reject must leave the dialog visible and its save
                // button disabled.
                if (dialog) {
                    dialog->reject();
                    if (!dialog->isVisible() ||
                        static_cast<CDocsDlg*>(dialog)->SaveButton()->isEnabled())
                        tried << QStringLiteral("the dialog let go");
                }
                // The name is appended last, so tried equals {what} only when no command, key or
                // close got through.
                tried << what;
                release.release();
            });
        };
        const QString refusal =
            QStringLiteral("Выход из программы запрещен - дождитесь завершения %1");

        tryMeanwhile(QStringLiteral("report"));
        const QString report = dir.filePath(QStringLiteral("report.txt"));
        QVERIFY(frame.SaveReportTo(report));
        // The report is written in full despite the attempts made meanwhile.
        QCOMPARE(ReadFile(report.toStdString()), ReportBytes(frame.Doc().findings));
        QCOMPARE(tried, QStringList{QStringLiteral("report")});
        QCOMPARE(prompter_.Texts(),
                 QStringList(2, refusal.arg(QStringLiteral("сохранения отчета"))));

        prompter_.Clear();
        tried.clear();
        tryMeanwhile(QStringLiteral("copy"));
        frame.CopyDocumentsTo(QString::fromStdString((root / "target").string()));
        QCOMPARE(ReadFile(root / "target" / "law.rla"), std::string("law"));
        QCOMPARE(tried, QStringList{QStringLiteral("copy")});
        // A copy ends with its completion message after the two refusals.
        QCOMPARE(prompter_.Texts(),
                 QStringList(2, refusal.arg(QStringLiteral("копирования документов")))
                     << QStringLiteral("Копирование документов завершено."));

        // The documents dialog's save: the dialog stays, and so does the window.
        prompter_.Clear();
        tried.clear();
        const QString list = dir.filePath(QStringLiteral("list.txt"));
        // OnDocuments shows the dialog modally, so the dialog is reached from a queued callback;
        // if no CDocsDlg is active the callback returns and tried stays empty, which fails the
        // check below.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CDocsDlg*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            tryMeanwhile(QStringLiteral("list"), dialog);
            dialog->SaveTo(list);
            dialog->accept();
        });
        frame.OnDocuments();
        // One document is saved as its number followed by CR LF.
        QCOMPARE(ReadFile(list.toStdString()), std::string("1\r\n"));
        QCOMPARE(tried, QStringList{QStringLiteral("list")});
        QVERIFY(!prompter_.Texts().isEmpty());
        QCOMPARE(prompter_.Texts().first(),
                 refusal.arg(QStringLiteral("сохранения списка документов")));

        // After all three runs no chooser was called, the window is still shown, busy is clear and
        // saving is enabled again.
        QCOMPARE(chosen, 0);
        QVERIFY(frame.isVisible());
        QVERIFY(!frame.Doc().busy);
        QVERIFY(frame.Commands().IsEnabled(ui::kFileSave));
    }

    void aMissingSettingsArchiveIsSaidOnceWithItsOwnCaption() {
        QTemporaryDir dir;
        CMainFrame frame;
        // The folder is empty, so loading fails with one error captioned "Tocvert" and no document
        // kinds are loaded.
        frame.LoadDictionaries(dir.filePath(QStringLiteral("Tocvert.ini")).toStdString());
        QCOMPARE(prompter_.Texts(),
                 QStringList{QStringLiteral("Ошибка чтения словоря видов докумнетов")});
        QCOMPARE(prompter_.shown[0].caption, QStringLiteral("Tocvert"));
        QCOMPARE(prompter_.shown[0].icon, MessageIcon::Error);
        QVERIFY(frame.Doc().kinds.kinds.empty());
    }

private:
    // Declared after the slots but constructed with the object, so it exists before initTestCase
    // installs it.
    ui::ScriptedPrompter prompter_;
};

QTEST_MAIN(DocumentsAndCopyTest)
#include "documents_and_copy_test.moc"
