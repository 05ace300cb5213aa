// The documents dialog and the copying of the documents that have findings.
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "scan/report_writer.h"
#include "tocscan/docs_dlg.h"
#include "tocscan/tocscan_app.h"
#include "tocscan/tocscan_fixture.h"
#include "uicommon/command_table.h"
#include "uicommon/prompter.h"

using namespace toc;
using namespace toc::test;

namespace {

TocFinding FindingIn(const fs::path& path, const std::string& number) {
    TocFinding finding;
    finding.path = path.string();
    finding.documentNumber = number;
    finding.itemText = {"x"};
    return finding;
}

}  // namespace

class DocumentsAndCopyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        SetUpTocscanApplication();
        ui::SetPrompter(&prompter_);
    }
    void cleanupTestCase() { ui::SetPrompter(nullptr); }
    void init() { prompter_.Clear(); }

    void theDialogListsAndSavesTheDocuments() {
        QTemporaryDir dir;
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
        dialog.SaveButton()->click();
        QCOMPARE(ReadFile(path.toStdString()), DocumentListBytes(documents));
        QVERIFY(prompter_.shown.empty());

        // A file that cannot be written is said, and nothing else happens.
        QVERIFY(!dialog.SaveTo(dir.filePath(QStringLiteral("missing/list.txt"))));
        QCOMPARE(prompter_.Texts(), QStringList{QStringLiteral("Ошибка сохранения файла!")});
    }

    void eachDocumentIsCopiedOnceAndFailuresAreSaidBeforeTheEnd() {
        QTemporaryDir dir;
        const fs::path root = dir.path().toStdString();
        const fs::path a = root / "a" / "law.rla";
        const fs::path b = root / "b" / "order.rla";
        const fs::path gone = root / "b" / "gone.rla";
        fs::create_directories(a.parent_path());
        fs::create_directories(b.parent_path());
        WriteFile(a, "law");
        WriteFile(b, "order");
        const fs::path target = root / "target";
        fs::create_directories(target);
        WriteFile(target / "order.rla", "old");

        CMainFrame frame;
        TocFindings& findings = frame.Doc().findings;
        for (int i = 0; i < 3; ++i) findings.push_back(FindingIn(a, "1"));
        for (int i = 0; i < 2; ++i) findings.push_back(FindingIn(b, "2"));
        findings.push_back(FindingIn(gone, "3"));
        frame.Model()->SyncRows();
        QVERIFY(frame.Commands().IsEnabled(ID_COPY_DOCUMENTS));

        frame.CopyDocumentsTo(QString::fromStdString(target.string()));
        QCOMPARE(ReadFile(target / "law.rla"), std::string("law"));
        QCOMPARE(ReadFile(target / "order.rla"), std::string("order"));  // replaced
        QCOMPARE(std::distance(fs::directory_iterator(target), fs::directory_iterator()), 2);
        const QStringList texts = prompter_.Texts();
        QCOMPARE(texts.size(), 2);
        QVERIFY(texts[0].contains(QString::fromStdString(gone.string())));
        QCOMPARE(texts[1], QStringLiteral("Копирование документов завершено."));
        QCOMPARE(prompter_.shown[1].icon, MessageIcon::Information);
        QCOMPARE(prompter_.shown[1].caption, QStringLiteral("Tocscan"));
        QVERIFY(!frame.Doc().busy);
    }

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

    void aMissingSettingsArchiveIsSaidOnceWithItsOwnCaption() {
        QTemporaryDir dir;
        CMainFrame frame;
        frame.LoadDictionaries(dir.filePath(QStringLiteral("Tocvert.ini")).toStdString());
        QCOMPARE(prompter_.Texts(),
                 QStringList{QStringLiteral("Ошибка чтения словоря видов докумнетов")});
        QCOMPARE(prompter_.shown[0].caption, QStringLiteral("Tocvert"));
        QCOMPARE(prompter_.shown[0].icon, MessageIcon::Error);
        QVERIFY(frame.Doc().kinds.kinds.empty());
    }

private:
    ui::ScriptedPrompter prompter_;
};

QTEST_MAIN(DocumentsAndCopyTest)
#include "documents_and_copy_test.moc"
