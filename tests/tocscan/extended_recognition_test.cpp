// The extended recognition in Tocscan (an opt-in extension): the menu item kept in
// Tocscan's QSettings, the words taken from Tocvert's, and a scan with it on that finds what
// tocbatch scan --extended finds.
#include <QSettings>
#include <QTemporaryDir>

#include "tocscan/tocscan_app.h"
#include "tocscan/tocscan_fixture.h"
#include "uicommon/command_table.h"

using namespace toc;
using namespace toc::test;

// The slots run in declaration order, and two of them leave shared settings as they found them:
// the first case ends with the option stored off, and the second removes the words it wrote to
// Tocvert's store.
class ExtendedRecognitionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        SetUpTocscanApplication();
        QVERIFY(dir_.isValid());
        // The settings of both programs lie in the test's folder.
        qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
        // Together with XDG_CONFIG_HOME, this sends both the user-scope native settings files and
        // Tocvert's into dir_. The frames below therefore start from empty settings and never
        // touch the user's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           dir_.filePath(QStringLiteral("config")));
        // The folder holds the amended-law sample from the extended samples and the federal law.
        // Only aScanWithTheOptionIsTocbatchs scans it.
        folder_ = fs::path(dir_.path().toStdString()) / "docs";
        fs::create_directories(folder_);
        fs::copy_file(TOC_SAMPLES_DIR "/extended/amended_law.rla", folder_ / "amended_law.rla");
        fs::copy_file(TOC_SAMPLES_DIR "/federal_law.rla", folder_ / "federal_law.rla");
    }

    void theMenuItemIsKeptInTocscansSettings() {
        {
            CMainFrame frame;
            frame.LoadRecognitionSettings();
            QVERIFY(!frame.Doc().engine.extended);
            QVERIFY(!frame.Commands().IsChecked(ID_EXTENDED));
            QVERIFY(frame.Commands().IsEnabled(ID_EXTENDED));
            frame.Commands().Trigger(ID_EXTENDED);
            QVERIFY(frame.Doc().engine.extended);
            QVERIFY(frame.Commands().IsChecked(ID_EXTENDED));
        }
        // The check comes after the block has destroyed the frame. A default-constructed QSettings
        // opens the application's own store, the one the frame wrote.
        QVERIFY(QSettings().value(QStringLiteral("Recognition/extended")).toBool());
        // A second frame reading the stored settings shows that the choice outlives the window
        // that made it.
        CMainFrame again;
        again.LoadRecognitionSettings();
        QVERIFY(again.Doc().engine.extended);
        // The default words while Tocvert keeps none.
        QCOMPARE(again.Doc().engine.lawWords, EngineOptions().lawWords);
        // Turning it off again stores false, so later cases start with the option off.
        again.Commands().Trigger(ID_EXTENDED);
        QVERIFY(!QSettings().value(QStringLiteral("Recognition/extended")).toBool());
    }

    void theWordsAreTocverts() {
        // Tocvert's store has the same organization and the application name "Tocvert". The words
        // are written there, not in Tocscan's store.
        QSettings tocvert(QApplication::organizationName(), QStringLiteral("Tocvert"));
        tocvert.setValue(
            QStringLiteral("Recognition/lawWords"),
            QStringList{QStringLiteral("ХАРТИЯ"), QStringLiteral(" "), QStringLiteral("УСТАВ ")});
        tocvert.sync();
        CMainFrame frame;
        frame.LoadRecognitionSettings();
        // The blank entry is dropped, the trailing space of the last word is trimmed, and the
        // words come out converted with Cp1251.
        QCOMPARE(frame.Doc().engine.lawWords, (Lines{Cp1251("ХАРТИЯ"), Cp1251("УСТАВ")}));
        // Later cases again see Tocvert keeping no words.
        tocvert.remove(QStringLiteral("Recognition/lawWords"));
    }

    void aScanWithTheOptionIsTocbatchs() {
        // Each pass compares the window with tocbatch, both with the option off or both with it
        // on.
        for (const bool extended : {false, true}) {
            QStringList arguments = {QStringLiteral("scan"), QStringLiteral("--settings"),
                                     QString::fromStdString(SamplesSettings())};
            if (extended)
                arguments << QStringLiteral("--extended");
            arguments << QString::fromStdString(folder_);
            const TocbatchRun batch = RunTocbatch(arguments);
            // tocbatch ends with 1 here, as it does when it reports findings.
            QCOMPARE(batch.exitCode, 1);

            CMainFrame frame;
            frame.LoadDictionaries(SamplesSettings());
            // The flag is set before OpenPaths starts the scan, so this scan runs with it.
            frame.Doc().engine.extended = extended;
            frame.OpenPaths({QString::fromStdString(folder_)});
            QVERIFY(frame.Doc().busy);
            QVERIFY(!frame.Commands().IsEnabled(ID_EXTENDED));
            QVERIFY(WaitForScan(frame));
            // The list has no path column, so tocbatch's second column is removed before the texts
            // are compared.
            QCOMPARE(RowsAsTocbatchText(*frame.Model()), WithoutPathColumn(batch.out));
            // The inserted articles of the amended law, and the law's own articles either way.
            QCOMPARE(batch.out.contains(QStringLiteral("\tСтатья 4.1.1. Кочевые пасеки\n")),
                     extended);
            QVERIFY(batch.out.contains(QStringLiteral("\tСтатья 2. Основные понятия")));
        }
    }

private:
    QTemporaryDir dir_;
    fs::path folder_;
};

QTEST_MAIN(ExtendedRecognitionTest)
#include "extended_recognition_test.moc"
