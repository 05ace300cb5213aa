// The viewer: stepping with the questions at both ends, the list kept on the finding shown,
// and the context lines read back from the file.
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include "scan/collect_finding_text.h"
#include "scan/source_document.h"
#include "tocscan/finding_context.h"
#include "tocscan/tocscan_app.h"
#include "tocscan/tocscan_fixture.h"
#include "tocscan/tocscan_view.h"
#include "tocscan/view_error_dlg.h"
#include "tocscan/viewer_stepping.h"
#include "uicommon/command_table.h"
#include "uicommon/prompter.h"

using namespace toc;
using namespace toc::test;

// One pure case checks the stepping rules; the others open the viewer over real scans of the
// samples or over hand-made files. A prompter installed for the whole class answers the
// wrap-around questions from a queue.
class ViewerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        SetUpTocscanApplication();
        ui::SetPrompter(&prompter_);
    }
    void cleanupTestCase() { ui::SetPrompter(nullptr); }
    // Both the recorded messages and the queued answers are cleared, so every case starts with
    // neither.
    void init() {
        prompter_.Clear();
        prompter_.answers.clear();
    }

    // Each row gives the current index, the count, the direction, the answer given, whether the
    // question is asked, and the index then shown. At the last of three, "next" asks; Yes gives 0
    // and No stays at 2. With a single finding the question is still asked, and the index stays 0
    // either way.
    void steps_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("shown");
        QTest::newRow("next in the middle") << 1 << 3 << true << false << false << 2;
        QTest::newRow("previous in the middle") << 1 << 3 << false << false << false << 0;
        QTest::newRow("next at the last, yes") << 2 << 3 << true << true << true << 0;
        QTest::newRow("next at the last, no") << 2 << 3 << true << false << true << 2;
        QTest::newRow("previous at the first, yes") << 0 << 3 << false << true << true << 2;
        QTest::newRow("previous at the first, no") << 0 << 3 << false << false << true << 0;
        QTest::newRow("single finding, next, yes") << 0 << 1 << true << true << true << 0;
        QTest::newRow("single finding, previous, yes") << 0 << 1 << false << true << true << 0;
    }
    void steps() {
        QFETCH(int, current);
        QFETCH(int, count);
        QFETCH(bool, forward);
        QFETCH(bool, yes);
        QFETCH(bool, asked);
        QFETCH(int, shown);
        // StepNext and StepPrevious only decide the step and whether to ask. ApplyStep then turns
        // the answer into the index shown.
        const ViewerStep step = forward ? StepNext(current, count) : StepPrevious(current, count);
        QCOMPARE(step.askWrapAround, asked);
        QCOMPARE(ApplyStep(current, step, yes), shown);
    }

    // The dialog over a real scan: the texts, the questions and the list selection.
    void stepsThroughTheFindingsAndKeepsTheListInStep() {
        CMainFrame frame;
        frame.LoadDictionaries(SamplesSettings());
        frame.OpenPaths({QStringLiteral(TOC_SAMPLES_DIR)});
        QVERIFY(WaitForScan(frame));
        const FindingStore& findings = frame.Doc().findings;
        const int count = static_cast<int>(findings.size());
        // More than three findings keep count - 2 apart from the first and last, so the final step
        // is a plain one.
        QVERIFY(count > 3);
        CTocscanView* view = frame.View();

        CViewErrorDlg viewer(
            findings, count - 1, [view](int row) { view->SelectRow(row); }, &frame);
        // The counter is one-based, so the last index, count - 1, reads as "count of count".
        QCOMPARE(viewer.CounterText(), QStringLiteral("Пункт оглавления %1 из %1").arg(count));
        QCOMPARE(view->SelectedRow(), count - 1);
        const TocFinding last = findings.Finding(findings.size() - 1);
        QCOMPARE(viewer.DocumentText(),
                 QStringLiteral("Документ: ") + QString::fromStdString(last.documentNumber));
        QCOMPARE(viewer.LineText(), QStringLiteral("Строка: %1").arg(last.line));

        // An answer is queued before each step that reaches an end. The prompter takes it and
        // records the question.
        prompter_.Queue(QMessageBox::No);
        viewer.OnNext();
        QCOMPARE(prompter_.shown.back().text,
                 QStringLiteral("Вы достигли последнего пункта оглавления. Перейти к первому?"));
        QCOMPARE(prompter_.shown.back().caption, QStringLiteral("Tocscan"));
        // No leaves both the viewer and the list on the last finding.
        QCOMPARE(viewer.Current(), count - 1);
        QCOMPARE(view->SelectedRow(), count - 1);

        prompter_.Queue(QMessageBox::Yes);
        viewer.OnNext();
        QCOMPARE(viewer.Current(), 0);
        QCOMPARE(view->SelectedRow(), 0);

        prompter_.Queue(QMessageBox::No);
        viewer.OnPrevious();
        QCOMPARE(prompter_.shown.back().text,
                 QStringLiteral("Вы достигли первого пункта оглавления. Перейти к последнему?"));
        QCOMPARE(viewer.Current(), 0);

        prompter_.Queue(QMessageBox::Yes);
        viewer.OnPrevious();
        QCOMPARE(viewer.Current(), count - 1);
        viewer.OnPrevious();
        QCOMPARE(viewer.Current(), count - 2);
        QCOMPARE(view->SelectedRow(), count - 2);
        QCOMPARE(prompter_.shown.size(), 4u);
    }

    void enterOrADoubleClickOpensTheViewerAndF1ShowsNoHelp() {
        CMainFrame frame;
        frame.OpenPaths({QStringLiteral(TOC_SAMPLES_DIR)});
        QVERIFY(WaitForScan(frame));
        frame.show();
        frame.activateWindow();  // the window's shortcuts work only in the active window
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        CTocscanView* view = frame.View();
        view->setFocus();
        QCOMPARE(QApplication::focusWidget(), view);
        // Help counts as shown when any top-level QTextBrowser is visible.
        auto helpShown = [] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (qobject_cast<QTextBrowser*>(widget) && widget->isVisible())
                    return true;
            return false;
        };
        // F1 in the list opens no help.
        QTest::keyClick(view, Qt::Key_F1);
        QVERIFY(!helpShown());
        frame.menuBar()->setFocus();  // elsewhere in the window F1 is the help command
        QTest::keyClick(frame.menuBar(), Qt::Key_F1);
        QVERIFY(helpShown());

        int opened = -1;
        // Run from a zero timer inside the viewer's modal loop, this records the finding shown and
        // closes the viewer. When no viewer is open, `opened` keeps its value.
        auto closeViewer = [&] {
            if (auto* viewer = qobject_cast<CViewErrorDlg*>(QApplication::activeModalWidget())) {
                opened = viewer->Current();
                viewer->accept();
            }
        };
        QTimer::singleShot(0, closeViewer);
        QTest::keyClick(view, Qt::Key_Return);  // nothing selected: nothing opens
        QCOMPARE(opened, -1);
        view->SelectRow(2);
        QTimer::singleShot(0, closeViewer);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(opened, 2);
        view->SelectRow(4);
        QTimer::singleShot(0, closeViewer);
        // A double click at the centre of row 4's second cell opens the viewer on that row.
        const QRect cell = view->visualRect(frame.Model()->index(4, 1));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(opened, 4);

        // Enter answers a message box on its press; its release then reaches the list, which
        // has the focus again, and must not open the viewer.
        opened = -1;
        QMessageBox box(QMessageBox::Question, QStringLiteral("Tocscan"),
                        QStringLiteral("Создать папку?"), QMessageBox::Yes | QMessageBox::No,
                        &frame);
        box.setDefaultButton(QMessageBox::Yes);
        QTimer::singleShot(0, [&box] { QTest::keyPress(&box, Qt::Key_Return); });
        QCOMPARE(box.exec(), int(QMessageBox::Yes));
        view->setFocus();
        QTimer::singleShot(0, closeViewer);
        QTest::keyRelease(view, Qt::Key_Return);
        // The short wait gives any open the release might have queued a chance to run.
        QTest::qWait(20);
        QCOMPARE(opened, -1);
        QTimer::singleShot(0, closeViewer);
        QTest::keyClick(view, Qt::Key_Return);  // a whole Enter in the list still opens it
        QCOMPARE(opened, 4);
    }

    // The scan keeps no context; the viewer's lines are those the scan would have kept.
    void contextLinesAreThoseOfTheScan() {
        CMainFrame frame;
        frame.LoadDictionaries(SamplesSettings());
        frame.OpenPaths({QStringLiteral(TOC_SAMPLES_DIR)});
        QVERIFY(WaitForScan(frame));
        const FindingStore& findings = frame.Doc().findings;
        for (std::size_t i = 0; i < findings.size(); ++i) {
            const TocFinding finding = findings.Finding(i);
            const SourceDocument document = ReadSourceDocument(finding.path);
            // finding.line counts from the start of the file, header included. Subtracting
            // headerLines and one gives a zero-based index into textLines: a line of 5 after 3
            // header lines gives 5 - 3 - 1 = 1.
            const Lines expected =
                CollectFindingText(document.textLines, finding.line - document.headerLines - 1)
                    .contextLines;
            Lines context;
            std::string error;
            QVERIFY(LoadFindingContext(finding, nullptr, context, error));
            QCOMPARE(context, expected);
            // Every finding of the samples has context lines.
            QVERIFY(!context.empty());
        }
    }

    // The viewer reads the lines from the file; once the file has changed since the scan,
    // the lines at the finding's place are others, and it says so instead of showing them.
    void aFileChangedSinceTheScanIsSaidInsteadOfOtherLines() {
        QTemporaryDir dir;
        const fs::path path = fs::path(dir.path().toStdString()) / "law.rla";
        Lines text = Cp1251Lines({"Текст документа."});
        for (const char* heading : {"Раздел 1. Общие положения", "Раздел 2. Порядок"}) {
            text.push_back(Open());
            text.push_back(Cp1251(heading));
            text.push_back(Close());
            text.push_back(Cp1251("Текст раздела."));
        }
        WriteFile(path, DocumentBytes("5", text));
        CMainFrame frame;
        frame.OpenPaths({dir.path()});
        QVERIFY(WaitForScan(frame));
        QCOMPARE(frame.Doc().findings.size(), 2u);
        // This opens the viewer on the second finding. The timer reads its context while it is
        // modal and closes it; with no viewer open it returns an empty text.
        auto shown = [&frame] {
            QString context;
            QTimer::singleShot(0, [&] {
                auto* viewer = qobject_cast<CViewErrorDlg*>(QApplication::activeModalWidget());
                if (!viewer)
                    return;
                context = viewer->ContextText();
                viewer->accept();
            });
            frame.OpenViewer(1);
            return context;
        };
        // While the file is unchanged, the viewer shows the finding's own heading.
        QVERIFY(shown().contains(QStringLiteral("Раздел 2. Порядок")));

        // Two lines in front: the finding's line now holds the closing marker of the block
        // before it.
        text.insert(text.begin(), {Cp1251("Вставка."), Cp1251("Ещё вставка.")});
        // The file is rewritten with the same document number, so only the place of its lines
        // differs from the scanned one.
        WriteFile(path, DocumentBytes("5", text));
        const QString changed = shown();
        QVERIFY2(changed.startsWith(QStringLiteral("Файл %1 изменился после проверки")
                                        .arg(QString::fromStdString(path.string()))),
                 qPrintable(changed));
        // None of the file's headings is shown once the lines no longer match.
        QVERIFY(!changed.contains(QStringLiteral("Раздел")));
    }

    void aChangedOrMissingFileIsSaidInPlaceOfTheLines() {
        QTemporaryDir dir;
        const fs::path path = fs::path(dir.path().toStdString()) / "short.rla";
        WriteFile(path, DocumentBytes("7", Cp1251Lines({"одна строка"})));
        TocFindings findings(2);
        findings[0].path = path.string();
        findings[0].line = 40;  // beyond the end of the file now
        // This file is never written.
        findings[1].path = (fs::path(dir.path().toStdString()) / "gone.rla").string();
        findings[1].line = 6;
        FindingStore store;
        store.Add(findings);
        for (const TocFinding& finding : findings) {
            // The index comes from the element's place in the vector: 0, then 1. The viewer gets
            // no selection callback and no parent.
            CViewErrorDlg viewer(store, static_cast<int>(&finding - findings.data()), {}, nullptr);
            // In both cases the context text names the file in place of the lines.
            QVERIFY(viewer.ContextText().contains(QString::fromStdString(finding.path)));
        }
    }

private:
    ui::ScriptedPrompter prompter_;
};

QTEST_MAIN(ViewerTest)
#include "viewer_test.moc"
