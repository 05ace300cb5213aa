// The extended recognition in Tocvert (an opt-in extension): its check box and words in
// the options dialog, kept in the program's QSettings and not in Tocvert.ini, and a
// conversion with the box ticked that equals tocbatch convert --extended.
#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTimer>

#include "engine/engine_options.h"
#include "store/code_page.h"
#include "uicommon/engine_settings.h"
#include "tocvert/options_dlg.h"
#include "tocvert/toc_bar.h"
#include "tocvert/tocvert_doc.h"
#include "tocvert/tocvert_view.h"
#include "tocvert_fixture.h"

using namespace tocvert;
using namespace tocvert::test;

namespace {

// The sample is copied into the fixture's documents folder before it is opened. Tocvert then saves
// over the copy, and tocbatch reads the same bytes from here.
const QString kSample = QStringLiteral(TOC_SAMPLES_DIR "/extended/amended_law.rla");

// Runs tocbatch convert on path with the samples' Tocvert.ini and returns what it printed on
// stdout. The wait is at most 60000 ms. If the process does not start or does not finish in time,
// the result can be empty, which is why the caller checks isEmpty.
QByteArray TocbatchConvert(const QString& path, bool extended) {
    QStringList arguments = {QStringLiteral("convert"), QStringLiteral("--stdout"),
                             QStringLiteral("--settings"),
                             QStringLiteral(TOC_SAMPLES_DIR "/Tocvert.ini")};
    // --extended is passed only for the ticked-box case, so the two runs differ in that flag
    // alone.
    if (extended)
        arguments << QStringLiteral("--extended");
    arguments << path;
    QProcess process;
    process.start(QStringLiteral(TOC_BIN_DIR "/tocbatch"), arguments);
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

// Ticks the box in the options dialog and puts the words in, when it opens.
void AnswerOptions(bool tick, const QString& words) {
    // The zero-delay timer only queues the lambda. It runs once the dialog's modal loop, started
    // by the Trigger call that follows, processes events, so AnswerOptions must be called before
    // Trigger. The arguments are captured by value because AnswerOptions has returned by then.
    QTimer::singleShot(0, [tick, words] {
        auto* dlg = qobject_cast<COptionsDlg*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        dlg->extended->setChecked(tick);
        // The words box follows the check box: it is enabled only while the box is ticked, and
        // this is checked after setChecked.
        QCOMPARE(dlg->lawWords->isEnabled(), tick);
        // A null QString leaves the words the dialog shows. An empty but non-null one, as in
        // QString(""), clears them.
        if (!words.isNull())
            dlg->lawWords->setPlainText(words);
        dlg->accept();
    });
}

}  // namespace

class ExtendedRecognitionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(); }

    void TheOptionIsOffAndShowsTheDefaultWords() {
        TocvertFixture f;
        f.Start();
        // A fresh fixture starts with the extended recognition off.
        QVERIFY(!f.frame->Doc()->engine.extended);
        QTimer::singleShot(0, [] {
            auto* dlg = qobject_cast<COptionsDlg*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            QVERIFY(!dlg->extended->isChecked());
            QVERIFY(!dlg->lawWords->isEnabled());
            QCOMPARE(dlg->lawWords->toPlainText(),
                     QStringLiteral("КОНСТИТУЦИЯ\nОСНОВЫ\nПОЛОЖЕНИЕ\nПРАВИЛА"));
            // Reject keeps the defaults unsaved, so the settings key must still be absent
            // afterwards.
            dlg->reject();
        });
        f.frame->Commands()->Trigger(kOptions);
        QVERIFY(!QSettings().contains(QString::fromLatin1(ui::kExtendedKey)));
    }

    void TheOptionSurvivesARestartOutsideTocvertIni() {
        TocvertFixture f;
        f.Start();
        // The words carry padding and a blank line; the expected list below shows both are
        // dropped, leaving two words.
        AnswerOptions(true, QStringLiteral("  ХАРТИЯ \n\nКОНСТИТУЦИЯ\n"));
        f.frame->Commands()->Trigger(kOptions);
        QVERIFY(f.frame->Doc()->engine.extended);
        // The engine holds the words as CP1251 bytes, so the expectation is converted from UTF-8.
        const toc::Lines words = {toc::Utf8ToCp1251("ХАРТИЯ"), toc::Utf8ToCp1251("КОНСТИТУЦИЯ")};
        QCOMPARE(f.frame->Doc()->engine.lawWords, words);
        // Cancel changes nothing.
        QTimer::singleShot(0, [] {
            auto* dlg = qobject_cast<COptionsDlg*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            QVERIFY(dlg->extended->isChecked());
            QCOMPARE(dlg->lawWords->toPlainText(), QStringLiteral("ХАРТИЯ\nКОНСТИТУЦИЯ"));
            // The box is unticked and the dialog then rejected; the engine must keep extended on.
            dlg->extended->setChecked(false);
            dlg->reject();
        });
        f.frame->Commands()->Trigger(kOptions);
        QVERIFY(f.frame->Doc()->engine.extended);
        QVERIFY(f.Close());

        // Tocvert.ini keeps the form other tools read: the same bytes as without the option.
        QCOMPARE(ReadAll(f.prog + "/Tocvert.ini"),
                 ReadAll(QStringLiteral(TOC_SAMPLES_DIR "/Tocvert.ini")));
        QSettings settings;
        // The option lives under ui::kExtendedKey in the program's QSettings, which persist after
        // Close.
        QVERIFY(settings.value(QString::fromLatin1(ui::kExtendedKey)).toBool());

        // A second Start on the same fixture is the restart: the engine must read back the option
        // and the words.
        f.Start();
        QVERIFY(f.frame->Doc()->engine.extended);
        QCOMPARE(f.frame->Doc()->engine.lawWords, words);

        // Off again, with no words at all: only the eight standard words.
        AnswerOptions(false, QString(""));
        f.frame->Commands()->Trigger(kOptions);
        QVERIFY(f.Close());
        f.Start();
        QVERIFY(!f.frame->Doc()->engine.extended);
        QVERIFY(f.frame->Doc()->engine.lawWords.empty());
    }

    // Tocvert's conversion with the box ticked is tocbatch convert --extended; without it,
    // tocbatch convert.
    void TheConversionIsTocbatchs() {
        // Each pass gets its own fixture. The unticked pass runs first, before this test ticks the
        // box.
        for (const bool extended : {false, true}) {
            TocvertFixture f;
            f.Start();
            const QString path = f.docs + "/amended_law.rla";
            QVERIFY(QFile::copy(kSample, path));
            if (extended) {
                // A null QString keeps the words the dialog already shows.
                AnswerOptions(true, QString());
                f.frame->Commands()->Trigger(kOptions);
            }
            QVERIFY(f.View().OpenDocument(path.toStdString()));
            // The save writes the converted text to path, which is then compared with tocbatch's
            // output and with the golden file.
            QVERIFY(f.View().SaveDocument());
            const QByteArray batch = TocbatchConvert(kSample, extended);
            QVERIFY(!batch.isEmpty());
            // Dates are stripped from both sides before comparing.
            QCOMPARE(WithoutDates(ReadAll(path)), WithoutDates(batch));
            QCOMPARE(WithoutDates(ReadAll(path)),
                     WithoutDates(ReadAll(
                         QStringLiteral(TOC_TEST_DATA_DIR) +
                         (extended ? "/amended_law.extended.golden" : "/amended_law.golden"))));
            // The TOC bar lists 17 entries with the extended recognition and 3 without it.
            QCOMPARE(f.frame->TocBar()->List()->count(), extended ? 17 : 3);
        }
    }

    void TheWordsAsTheDialogShowsThem() {
        // The input has a CR-LF, an empty line, a spaces-only line and padding; LawWordsFromText
        // trims and drops the blanks, keeping two words. LawWordsText joins them with '\n' and
        // adds no final newline.
        const toc::Lines words = ui::LawWordsFromText(QStringLiteral(" ХАРТИЯ\r\n\n  \nУСТАВ  "));
        QCOMPARE(words, (toc::Lines{toc::Utf8ToCp1251("ХАРТИЯ"), toc::Utf8ToCp1251("УСТАВ")}));
        QCOMPARE(ui::LawWordsText(words), QStringLiteral("ХАРТИЯ\nУСТАВ"));
    }
};

QTEST_MAIN(ExtendedRecognitionTest)
#include "extended_recognition_test.moc"
