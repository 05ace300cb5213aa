// Every dialog of Tocvert and its TOC panel: no two controls share a mnemonic letter.
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

#include "engine/document_kind_dictionary.h"
#include "engine/upper_case_words_dict.h"
#include "store/clock.h"
#include "tocpanel/content_filter.h"
#include "tocpanel/doc_dict_dlg.h"
#include "tocpanel/filter_dlg.h"
#include "tocpanel/panel_prompter.h"
#include "tocpanel/upper_case_words_dlg.h"
#include "tocvert/command_ids.h"
#include "tocvert/document_editor.h"
#include "tocvert/find_dialog.h"
#include "tocvert/main_frame.h"
#include "tocvert/mnemonic_clashes.h"
#include "tocvert/options_dlg.h"
#include "tocvert/tocvert_app.h"
#include "uicommon/command_table.h"
#include "uicommon/folder_chooser.h"
#include "uicommon/progress_dialog.h"
#include "uicommon/qt_translations.h"

using toc::testing::MnemonicClashes;

class MnemonicsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Test mode points QStandardPaths at test locations, so the frame and dialogs do not touch
        // the user's real folders and settings.
        QStandardPaths::setTestModeEnabled(true);
        tocvert::SetUpApplication();
        // The translations are installed before any dialog is built, so the standard buttons carry
        // Russian texts and mnemonics.
        ui::InstallRussianTranslations();
    }

    void letterRules() {
        // The letter after '&' is taken and lowered: "&все" gives 'в'.
        QCOMPARE(toc::testing::MnemonicOf(QStringLiteral("Заменить &все")), QChar(u'в'));
        // "&&" is a literal ampersand and is skipped, so the first mnemonic is the 'Д' of "&Да",
        // lowered to 'д'.
        QCOMPARE(toc::testing::MnemonicOf(QStringLiteral("A && B &Да")), QChar(u'д'));
        QVERIFY(toc::testing::MnemonicOf(QStringLiteral("Закрыть")).isNull());
    }

    void noDialogHasTwoControlsOnOneLetter() {
        QTemporaryDir folder;
        // The fixed clock keeps the frame independent of today's date.
        const toc::FixedClock clock{std::chrono::year{2024} / 5 / 6};
        tocvert::CMainFrame frame(clock, folder.path().toStdString());
        const toc::CContentFilter filter;
        const toc::DocumentKindDictionary kinds;
        const toc::CUpperCaseWordsDict words;
        toc::UiPanelPrompter prompter(&frame);
        // The dialogs are only constructed, never shown; MnemonicClashes reads their child
        // widgets, hidden ones included.
        std::vector<std::unique_ptr<QWidget>> dialogs;
        dialogs.push_back(std::make_unique<tocvert::FindDialog>(frame.View()->Editor(), nullptr));
        dialogs.push_back(std::make_unique<tocvert::COptionsDlg>(toc::WorkflowOptions{},
                                                                 toc::EngineOptions{}, nullptr));
        dialogs.push_back(std::make_unique<toc::CFilterDlg>(filter));
        dialogs.push_back(std::make_unique<toc::CDocDictDlg>(kinds, prompter));
        dialogs.push_back(std::make_unique<toc::CUpperCaseWordsDlg>(words, prompter));
        dialogs.push_back(std::make_unique<ui::FolderChooser>(QStringLiteral("Выбор папки"),
                                                              QStringLiteral("Выберете папку"),
                                                              std::nullopt, nullptr));
        dialogs.push_back(std::make_unique<ui::ProgressDialog>(
            QStringLiteral("Конвертирование оглавлений"), nullptr));
        // A Yes/No/Cancel question: the translated texts of its three buttons must not share a
        // letter.
        dialogs.push_back(std::make_unique<QMessageBox>(
            QMessageBox::Question, QStringLiteral("Tocvert"), QStringLiteral("?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
        // On failure the message names the dialog's class and each clashing letter with its texts.
        for (const auto& dialog : dialogs)
            QVERIFY2(MnemonicClashes(*dialog).isEmpty(),
                     qPrintable(dialog->metaObject()->className() + QStringLiteral(" ") +
                                MnemonicClashes(*dialog).join(u"; ")));

        // The About box lives only while it is shown.
        QStringList aboutClashes{QStringLiteral("not shown")};
        // The lambda is queued before Trigger and runs inside the About box's modal loop, where it
        // reads the clashes and closes the box so Trigger returns. If no modal widget appears,
        // aboutClashes keeps "not shown" and the check fails.
        QTimer::singleShot(0, [&] {
            if (QWidget* about = QApplication::activeModalWidget()) {
                aboutClashes = MnemonicClashes(*about);
                about->close();
            }
        });
        // Refresh runs before Trigger so the command table's state is current when kAbout is
        // triggered.
        frame.Commands()->Refresh();
        QVERIFY(frame.Commands()->Trigger(ui::kAbout));
        QVERIFY2(aboutClashes.isEmpty(), qPrintable(aboutClashes.join(u"; ")));
    }
};

QTEST_MAIN(MnemonicsTest)
#include "mnemonics_test.moc"
