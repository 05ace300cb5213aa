// Every dialog of Tocscan: no two controls share a mnemonic letter.
#include <QtTest>
#include <memory>
#include <vector>

#include "tocscan/about_dlg.h"
#include "tocscan/docs_dlg.h"
#include "tocscan/failure_summary.h"
#include "tocscan/scan_progress_dlg.h"
#include "tocscan/tocscan_app.h"
#include "tocscan/tocscan_fixture.h"
#include "tocscan/view_error_dlg.h"
#include "tocvert/mnemonic_clashes.h"
#include "uicommon/qt_translations.h"

using namespace toc;
using namespace toc::test;

// One instance of each of five dialogs is built and checked with MnemonicClashes.
class TocscanMnemonicsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        SetUpTocscanApplication();
        // The translations are installed first, so the letters checked are those of the Russian
        // texts, including the ones Qt supplies.
        ui::InstallRussianTranslations();
    }

    void noDialogHasTwoControlsOnOneLetter() {
        // One document named "1" and a store with a single finding are enough to build the
        // document list and the viewer dialogs.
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
            // Each entry of the list describes one clash. The failure message starts with the
            // dialog's class name, so the dialog at fault can be found.
            const QStringList clashes = testing::MnemonicClashes(*dialog);
            QVERIFY2(clashes.isEmpty(), qPrintable(dialog->metaObject()->className() +
                                                   QStringLiteral(" ") + clashes.join(u"; ")));
        }
    }
};

QTEST_MAIN(TocscanMnemonicsTest)
#include "mnemonics_test.moc"
