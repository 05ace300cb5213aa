// The scan from the window: its rows, counters, report and document list are those of
// tocbatch scan; a cancel keeps a prefix; failures are said together at the end; the
// hand-over waits while a dialog is open.
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <sys/stat.h>

#include "scan/report_writer.h"
#include "tocscan/docs_dlg.h"
#include "tocscan/scan_driver.h"
#include "tocscan/tocscan_app.h"
#include "tocscan/tocscan_fixture.h"
#include "uicommon/command_table.h"
#include "uicommon/prompter.h"

using namespace toc;
using namespace toc::test;


// All cases share one folder of 120 generated documents in dir_. Each case builds its own frames,
// and a scripted prompter records every message instead of showing a box.
class ScanWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        SetUpTocscanApplication();
        QVERIFY(dir_.isValid());
        folder_ = fs::path(dir_.path().toStdString()) / "docs";
        // The file names are spread so that byte order mixes the sample copies with the old-form
        // documents.
        WriteGeneratedFolder(folder_, 120);
    }

    // The prompter is installed before each case and removed and cleared after it, so the messages
    // recorded in one case never reach the next.
    void init() { ui::SetPrompter(&prompter_); }
    void cleanup() {
        ui::SetPrompter(nullptr);
        prompter_.Clear();
    }

    void rowsCountersAndFilesEqualThoseOfTocbatch() {
        const QString report = dir_.filePath(QStringLiteral("tocbatch_report.txt"));
        const QString documents = dir_.filePath(QStringLiteral("tocbatch_documents.txt"));
        const TocbatchRun batch = RunTocbatch(
            {QStringLiteral("scan"), QStringLiteral("--settings"),
             QString::fromStdString(SamplesSettings()), QStringLiteral("--report"), report,
             QStringLiteral("--documents"), documents, QString::fromStdString(folder_)});
        QCOMPARE(batch.exitCode, 1);  // findings

        CMainFrame frame;
        frame.LoadDictionaries(SamplesSettings());
        // Loading the sample dictionaries asks nothing and reports nothing.
        QVERIFY(prompter_.shown.empty());
        QCOMPARE(frame.CountersPane()->text(),
                 QStringLiteral("Оглавлений: 0 Документов: 0 Проверено: 0"));
        // OpenPaths returns with the scan still running. Until the scan finishes, the commands
        // that would start another scan or copy or save a partial result are disabled.
        frame.OpenPaths({QString::fromStdString(folder_)});
        QVERIFY(frame.Doc().busy);
        QVERIFY(!frame.Commands().IsEnabled(ui::kFileOpen));
        QVERIFY(!frame.Commands().IsEnabled(ID_OPEN_FOLDER));
        QVERIFY(!frame.Commands().IsEnabled(ui::kFileSave));
        QVERIFY(!frame.Commands().IsEnabled(ID_COPY_DOCUMENTS));
        QVERIFY(WaitForScan(frame));
        QVERIFY(frame.Commands().IsEnabled(ui::kFileSave));
        QVERIFY(frame.Commands().IsEnabled(ID_DOCUMENTS));
        QCOMPARE(frame.windowTitle(), QStringLiteral("Tocscan"));

        QCOMPARE(RowsAsTocbatchText(*frame.Model()), WithoutPathColumn(batch.out));
        const auto& doc = frame.Doc();
        // The totals in tocbatch's closing line on stderr must equal the window's finding and
        // document counts.
        QVERIFY(batch.err.contains(QStringLiteral("находок: %1, документов с находками: %2, файлов: 120")
                                       .arg(doc.findings.size())
                                       .arg(doc.documentList.size())));
        QCOMPARE(frame.CountersPane()->text(),
                 QStringLiteral("Оглавлений: %1 Документов: %2 Обработано: 120")
                     .arg(doc.findings.size())
                     .arg(doc.documentList.size()));

        const QString ownReport = dir_.filePath(QStringLiteral("report.txt"));
        // The window's own report must match tocbatch's --report file byte for byte.
        QVERIFY(frame.SaveReportTo(ownReport));
        QCOMPARE(ReadFile(ownReport.toStdString()), ReadFile(report.toStdString()));
        // The documents dialog is built on the window's list with default choosers. The file it
        // saves must equal tocbatch's --documents output.
        CDocsDlg dialog(doc.documentList, {}, &frame);
        QCOMPARE(dialog.List()->topLevelItemCount(), static_cast<int>(doc.documentList.size()));
        const QString ownDocuments = dir_.filePath(QStringLiteral("documents.txt"));
        QVERIFY(dialog.SaveTo(ownDocuments));
        QCOMPARE(ReadFile(ownDocuments.toStdString()), ReadFile(documents.toStdString()));
    }

    void cancelKeepsAPrefixAndCountsTheFilesExamined() {
        // An uncancelled scan of the same folder gives the full findings to compare against.
        CMainFrame whole;
        whole.OpenPaths({QString::fromStdString(folder_)});
        QVERIFY(WaitForScan(whole));

        CMainFrame frame;
        frame.OpenPaths({QString::fromStdString(folder_)});
        // Cancelled before the event loop turns, so nothing has been handed over yet. Workers may
        // still finish files, and those results are handed over.
        frame.CancelScan();  // before the first result is handed over
        QVERIFY(WaitForScan(frame));
        // handedOver counts the files whose results reached the window, in file-list order. After
        // a cancel it stays below the number of files.
        const std::size_t examined = frame.Driver().handedOver();
        QVERIFY(examined < frame.Doc().fileList.size());
        const FindingStore& all = whole.Doc().findings;
        const FindingStore& some = frame.Doc().findings;
        // Exactly the findings of the first `examined` files.
        const std::string firstLeftOut = frame.Doc().fileList[examined];
        std::size_t prefix = 0;
        while (prefix < all.size() && all.DocumentOf(prefix).path < firstLeftOut) ++prefix;
        QCOMPARE(some.size(), prefix);
        for (std::size_t i = 0; i < prefix; ++i) QCOMPARE(some.Finding(i), all.Finding(i));
        // The last counter shows the files examined, not the length of the file list.
        QCOMPARE(frame.CountersPane()->text(),
                 QStringLiteral("Оглавлений: %1 Документов: %2 Обработано: %3")
                     .arg(some.size())
                     .arg(frame.Doc().documentList.size())
                     .arg(examined));
    }

    // The scan goes on past a file it cannot read, and says all such files once, at the end.
    void failuresAreSaidTogetherWhenTheScanEnds() {
        CMainFrame frame;
        // These two paths do not exist. Their names fall among the generated doc1000 to doc1999
        // names, and they are passed out of order with the folder between them.
        const fs::path missing[] = {folder_ / "doc1020_missing.rla",
                                    folder_ / "doc1500_missing.rla"};
        FailuresCatcher catcher;
        frame.OpenPaths({QString::fromStdString(missing[1]), QString::fromStdString(folder_),
                         QString::fromStdString(missing[0])});
        QVERIFY(WaitForScan(frame));
        const auto& files = frame.Doc().fileList;
        // The list comes out sorted whatever the order of the paths given: the folder's 120 files
        // plus the two missing ones make 122.
        QVERIFY(std::is_sorted(files.begin(), files.end()));
        QCOMPARE(files.size(), 122u);
        // No message appears for each file that fails. There is a single failures window, which
        // the catcher records and closes.
        QVERIFY(prompter_.shown.empty());
        QCOMPARE(catcher.seen.size(), 1);
        const FailuresCatcher::Seen& seen = catcher.seen[0];
        QCOMPARE(seen.caption, QStringLiteral("Tocscan"));
        QVERIFY(seen.text.startsWith(
            QStringLiteral("Не все файлы проверены: не удалось проверить 2 из 122.")));
        QCOMPARE(seen.failures.size(), 2);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(seen.failures[i],
                     QStringLiteral("Не удалось прочитать файл %1: нет такого файла или папки")
                         .arg(QString::fromStdString(missing[i].string())));
        // The failures do not stop the scan: every finding of the readable files is listed.
        QCOMPARE(frame.Model()->rowCount(), static_cast<int>(frame.Doc().findings.size()));
        // The two files that failed are counted as handed over too.
        QCOMPARE(frame.Driver().handedOver(), 122u);
    }

    void noResultIsHandedOverWhileADialogIsOpen() {
        CMainFrame frame;
        frame.OpenPaths({QString::fromStdString(folder_)});
        // Opened before the event loop turns once: no result has been handed over yet.
        int rowsWhenOpened = -1;
        int rowsWhenClosed = -2;
        // The timer fires inside the modal loop of the documents dialog. It reads the rows, lets
        // 300 ms pass, reads them again, and then closes the dialog.
        QTimer::singleShot(0, [&] {
            rowsWhenOpened = frame.Model()->rowCount();
            QTest::qWait(300);  // the workers go on meanwhile
            rowsWhenClosed = frame.Model()->rowCount();
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<CDocsDlg*>(widget))
                    dialog->accept();
        });
        // OnDocuments returns only once the lambda has accepted the dialog.
        frame.OnDocuments();
        QCOMPARE(rowsWhenOpened, 0);
        QCOMPARE(rowsWhenClosed, 0);
        // Even after 300 ms, no result reached the window while the dialog was open.
        QCOMPARE(frame.Driver().handedOver(), 0u);
        QVERIFY(WaitForScan(frame));
        // Once the dialog is closed, every file's result is handed over.
        QCOMPARE(frame.Driver().handedOver(), frame.Doc().fileList.size());
    }

    void closingTheWindowDuringAScanStopsIt() {
        // Held in a unique_ptr so that the frame can be destroyed at a chosen point while the scan
        // still runs.
        auto frame = std::make_unique<CMainFrame>();
        frame->LoadDictionaries(SamplesSettings());
        frame->OpenPaths({QString::fromStdString(folder_)});
        QVERIFY(frame->Doc().busy);
        // One millisecond of event processing lets the scan get under way before the window
        // closes.
        QTest::qWait(1);
        frame->close();
        frame.reset();  // the workers must not outlive the dictionaries
    }

    // A folder without a document to scan is said in the status bar, and the findings of the
    // scan before go: they would pass for the folder's.
    void aFolderWithNothingToScanIsSaidAndClearsTheFindings() {
        QTemporaryDir dir;
        const fs::path root = dir.path().toStdString();
        const fs::path empty = root / "empty";
        const fs::path odd = root / "odd";
        fs::create_directories(empty);
        // The odd folder holds a directory, a dangling link and a FIFO, each named *.rla. None of
        // them is a regular document, so this folder gets the same message as the empty one.
        fs::create_directories(odd / "folder.rla");
        fs::create_symlink(root / "nowhere.rla", odd / "dangling.rla");
        // mkfifo returns 0 on success. Without the pipe the odd folder would lack one of its three
        // entries.
        QCOMPARE(::mkfifo((odd / "pipe.rla").c_str(), 0600), 0);
        // This folder is never created, so choosing it gives a read error instead of "nothing to
        // scan".
        const fs::path missing = root / "missing";
        const struct {
            fs::path folder;
            QString status;
        } cases[] = {
            {empty, QStringLiteral("Нет документов для проверки (*.rla) в %1")},
            {odd, QStringLiteral("Нет документов для проверки (*.rla) в %1")},
            {missing, QStringLiteral("Не удалось прочитать папку %1: нет такого файла или папки")},
        };
        fs::path chosen;
        FileChoosers choosers;
        // The chooser returns whatever `chosen` holds when it is called, so the loop can switch
        // folders between triggers.
        choosers.folder = [&chosen](QWidget*, const QString&) {
            return std::optional<QString>(QString::fromStdString(chosen.string()));
        };
        CMainFrame frame(choosers);
        for (const auto& c : cases) {
            // Each case first scans the real folder, so that there are findings for the failed
            // choice to clear.
            chosen = folder_;
            // Choosing a folder adds to the file list, so the list is emptied before each trigger
            // to keep the counts to one folder.
            frame.Doc().fileList.clear();
            frame.Commands().Trigger(ID_OPEN_FOLDER);
            QVERIFY(WaitForScan(frame));
            QVERIFY(frame.Model()->rowCount() > 0);
            QVERIFY(frame.statusBar()->currentMessage().isEmpty());
            frame.Doc().fileList.clear();
            chosen = c.folder;
            frame.Commands().Trigger(ID_OPEN_FOLDER);
            // No scan starts, so busy is already false and no wait is needed.
            QVERIFY(!frame.Doc().busy);
            QCOMPARE(frame.statusBar()->currentMessage(),
                     c.status.arg(QString::fromStdString(c.folder.string())));
            QCOMPARE(frame.Model()->rowCount(), 0);
            QVERIFY(frame.Doc().documentList.empty());
            QCOMPARE(frame.CountersPane()->text(),
                     QStringLiteral("Оглавлений: 0 Документов: 0 Обработано: 0"));
            // With no documents left, copying them is disabled.
            QVERIFY(!frame.Commands().IsEnabled(ID_COPY_DOCUMENTS));
        }
    }

    void choosingAFolderAddsToTheListAndChoosingFilesReplacesIt() {
        FileChoosers choosers;
        choosers.folder = [this](QWidget*, const QString&) {
            return std::optional<QString>(QString::fromStdString(folder_));
        };
        choosers.openFiles = [](QWidget*) {
            return QStringList{QStringLiteral(TOC_SAMPLES_DIR "/federal_law.rla")};
        };
        CMainFrame frame(choosers);
        frame.Commands().Trigger(ID_OPEN_FOLDER);
        QVERIFY(WaitForScan(frame));
        frame.Commands().Trigger(ID_OPEN_FOLDER);
        QVERIFY(WaitForScan(frame));
        // The second choice of the same folder adds its 120 files again rather than skipping them.
        QCOMPARE(frame.Doc().fileList.size(), 240u);  // the folder twice, each file twice
        // The last space-separated field of the counters is the count of files processed.
        QCOMPARE(frame.CountersPane()->text().section(QLatin1Char(' '), -1), QStringLiteral("240"));
        // Opening files replaces the list with the one chosen file.
        frame.Commands().Trigger(ui::kFileOpen);
        QVERIFY(WaitForScan(frame));
        QCOMPARE(frame.Doc().fileList.size(), 1u);
    }

private:
    QTemporaryDir dir_;
    fs::path folder_;
    ui::ScriptedPrompter prompter_;
};

QTEST_MAIN(ScanWindowTest)
#include "scan_window_test.moc"
