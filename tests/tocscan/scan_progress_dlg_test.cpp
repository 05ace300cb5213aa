// The scan's progress window: the bar, the two times and cancelling.
#include <QPushButton>
#include <QTest>

#include "tocscan/scan_progress_dlg.h"
#include "tocscan/text_progress_ctrl.h"
#include "tocscan/tocscan_app.h"

using namespace toc;

class ScanProgressDlgTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpTocscanApplication(); }

    // Each row gives the file count, the position reached and the seconds passed, along with the
    // expected bar text and the two times. Position 0 of one file shows 0% and a remaining time of
    // 00:00. In the last row, 3605 s shows an elapsed 00:05, while the remaining time goes past 60
    // minutes to 61:31.
    void barAndTimes_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("elapsed");
        QTest::addColumn<QString>("remaining");
        QTest::newRow("one file, while it is examined") << 1 << 0 << 5 << "0%"
                                                        << "00:05"
                                                        << "00:00";
        QTest::newRow("twenty files, after the eleventh") << 20 << 10 << 4 << "50%"
                                                          << "00:04"
                                                          << "00:03";
        QTest::newRow("forty files, 30 s at position 10") << 40 << 10 << 30 << "25%"
                                                          << "00:30"
                                                          << "01:29";
        QTest::newRow("the clock starts again after an hour") << 40 << 39 << 3605 << "97%"
                                                              << "00:05"
                                                              << "61:31";
    }
    void barAndTimes() {
        QFETCH(int, total);
        QFETCH(int, position);
        QFETCH(int, seconds);
        QFETCH(QString, bar);
        QFETCH(QString, elapsed);
        QFETCH(QString, remaining);
        // The dialog reads time from the injected lambda, which returns `now` by reference. Adding
        // to `now` moves the clock forward without waiting.
        std::int64_t now = 1000;
        ScanProgressDlg dialog(QStringLiteral("Поиск оглавлений"), total, nullptr,
                               [&] { return now; });
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Поиск оглавлений"));
        // Before any position or update, the elapsed time is 00:00 and the remaining time is
        // empty.
        QCOMPARE(dialog.ElapsedShown(), QStringLiteral("00:00"));
        QCOMPARE(dialog.RemainingShown(), QString());
        dialog.SetPosition(position);
        now += seconds;
        // UpdateTimes is called directly, so both times are read from the injected clock at this
        // moment.
        dialog.UpdateTimes();
        QCOMPARE(dialog.Bar()->ShownText(), bar);
        QCOMPARE(dialog.ElapsedShown(), elapsed);
        QCOMPARE(dialog.RemainingShown(), remaining);
    }

    void cancelAndEscapeOnlyMarkTheScanCancelled() {
        for (const bool escape : {false, true}) {
            ScanProgressDlg dialog(QStringLiteral("Поиск оглавлений"), 10, nullptr);
            int requests = 0;
            // This counts the cancelRequested signals, to show that a second cancel sends none.
            connect(&dialog, &ScanProgressDlg::cancelRequested, [&] { ++requests; });
            QVERIFY(!dialog.IsCancelled());
            if (escape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.CancelButton()->click();
            QVERIFY(dialog.IsCancelled());
            // Neither Escape nor the button closes the dialog. They only mark the scan cancelled.
            QVERIFY(dialog.isVisible());
            dialog.CancelButton()->click();
            // The second click finds the scan already cancelled, so the count stays at 1.
            QCOMPARE(requests, 1);
        }
    }

    void theBarShowsItsOwnTextWhenGivenOne() {
        // The bar shows its percentage until it is given a text of its own, and from then on shows
        // that text.
        TextProgressCtrl bar;
        bar.SetPos(42);
        QCOMPARE(bar.ShownText(), QStringLiteral("42%"));
        bar.SetWindowText(QStringLiteral("готово"));
        QCOMPARE(bar.GetWindowText(), QStringLiteral("готово"));
        QCOMPARE(bar.ShownText(), QStringLiteral("готово"));
    }
};

QTEST_MAIN(ScanProgressDlgTest)
#include "scan_progress_dlg_test.moc"
