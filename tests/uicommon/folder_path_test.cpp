// Checks of typed folder paths, creation of missing levels, and the questions around them.
#include <QtTest>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "uicommon/folder_chooser.h"
#include "uicommon/folder_path.h"
#include "uicommon/prompter.h"

using namespace ui;

// The prompter is a member so each test can queue answers and read back the questions asked.
class FolderPathTest : public QObject {
    Q_OBJECT
    ScriptedPrompter prompter;

private slots:
    void init() {
        // SetPrompter takes the member's address before the reset; assignment keeps that address,
        // so the fresh prompter is the one in use.
        SetPrompter(&prompter);
        prompter = ScriptedPrompter();
    }
    void cleanup() { SetPrompter(nullptr); }

    void FolderNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "Archive" << true;
        QTest::newRow("inner space and dot") << "Архив 2003.v1" << true;
        QTest::newRow("empty") << "" << false;
        // Leading whitespace and a trailing dot make a name invalid, while inner spaces and dots
        // are fine.
        QTest::newRow("leading space") << " Archive" << false;
        QTest::newRow("trailing dot") << "Archive." << false;
        QTest::newRow("leading tab") << "\tA" << false;
        QTest::newRow("dot dot") << ".." << false;
        // Each of these nine characters alone spoils a name; the name also serves as the row
        // title.
        for (const char* bad : {"a\"b", "a*b", "a/b", "a:b", "a<b", "a>b", "a?b", "a\\b", "a|b"})
            QTest::newRow(bad) << bad << false;
    }
    void FolderNames() {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(IsValidFolderName(name.toStdString()), valid);
    }

    void CheckOnly_data() {
        QTest::addColumn<QString>("path");
        // The result is 0 for an acceptable path and 1 for a badly formed one.
        QTest::addColumn<int>("result");
        QTest::newRow("root") << "/" << 0;
        QTest::newRow("nested") << "/srv/Архив/2003" << 0;
        // With the second argument true nothing is created or required to exist, so a missing path
        // still gives 0.
        QTest::newRow("missing folders are fine when only checking") << "/no/such/x" << 0;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("relative") << "srv/a" << 1;
        // A trailing or doubled separator makes an empty component, which fails.
        QTest::newRow("trailing separator") << "/srv/a/" << 1;
        QTest::newRow("doubled separator") << "/srv//a" << 1;
        QTest::newRow("component starts with space") << "/srv/ a" << 1;
        QTest::newRow("component ends with dot") << "/srv/a." << 1;
        QTest::newRow("question mark") << "/srv/a?b" << 1;
        // Only absolute paths starting with a slash pass, so a Windows share is refused.
        QTest::newRow("windows share") << "\\\\server\\share" << 1;
        // The path is 5001 characters in all.
        QTest::newRow("too long") << "/" + QString(5000, u'a') << 1;
    }
    void CheckOnly() {
        QFETCH(QString, path);
        QFETCH(int, result);
        QCOMPARE(CheckFolderPath(path.toStdString(), true), result);
    }

    void CreatingMakesEveryMissingLevel() {
        QTemporaryDir dir;
        const QString path = dir.path() + "/Архив/2003";
        // With false, every missing level is created and the result is 0.
        QCOMPARE(CheckFolderPath(path.toStdString(), false), 0);
        QVERIFY(QFileInfo(path).isDir());
        // The root already exists, so asking for it succeeds too.
        QCOMPARE(CheckFolderPath("/", false), 0);
        // A file in the way: no folder can be made there.
        QFile file(dir.path() + "/file");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // A plain file where a folder level is needed gives 2: the path is well formed but cannot
        // be made.
        QCOMPARE(CheckFolderPath((dir.path() + "/file/sub").toStdString(), false), 2);
    }

    void EnsureFolderAsksBeforeCreating() {
        QTemporaryDir dir;
        const QString path = dir.path() + "/Archive/2003";
        // The No answer is queued before the call so the question finds it; refusing gives -1 and
        // creates nothing.
        prompter.Queue(QMessageBox::No);
        QCOMPARE(EnsureFolder(path), -1);
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(prompter.Texts(),
                 QStringList{"Папка:\n\n" + path + "\n\nне существует. Создать папку?"});
        // Yes lets EnsureFolder create both missing levels.
        prompter.Queue(QMessageBox::Yes);
        QCOMPARE(EnsureFolder(path), 0);
        QVERIFY(QFileInfo(path).isDir());
        prompter.Clear();
        QCOMPARE(EnsureFolder(path), 0);  // exists: no question
        // shown stays empty because an existing folder raises no question.
        QVERIFY(prompter.shown.empty());
    }

    void EnsureFolderReportsBadAndUncreatablePaths() {
        // A badly formed path gets an error message with an exclamation icon and result 1, without
        // any question about creating it.
        QCOMPARE(EnsureFolder("/srv/a?b"), 1);
        QCOMPARE(prompter.Texts(),
                 QStringList{"Ошибочное название папки:\n\n/srv/a?b\n\n. Переименуйте папку."});
        QCOMPARE(prompter.shown.back().icon, MessageIcon::Exclamation);
        prompter.Clear();
        QTemporaryDir dir;
        QFile file(dir.path() + "/file");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString blocked = dir.path() + "/file/sub";
        // The creation question comes first, so Yes is queued; the failure then adds a second
        // message, checked as the last text.
        prompter.Queue(QMessageBox::Yes);
        QCOMPARE(EnsureFolder(blocked), 2);
        QCOMPARE(prompter.Texts().last(), "Папка:\n\n" + blocked + "\n\nне может быть создана.");
    }

    void ChooserKeepsItselfOpenUntilThePathIsGood() {
        QTemporaryDir dir;
        FolderChooser chooser("Выбор папки", "Выберете папку", dir.path(), nullptr);
        chooser.show();
        QCOMPARE(chooser.PathEdit()->text(), dir.path());
        chooser.PathEdit()->setText(dir.path() + "/bad?");
        // accept keeps the dialog open while the path is bad, here because of the question mark.
        chooser.accept();
        QVERIFY(chooser.isVisible());
        chooser.PathEdit()->setText(dir.path() + "/new");
        // The new folder does not exist, so accept asks to create it, and the queued Yes lets the
        // dialog close as Accepted.
        prompter.Queue(QMessageBox::Yes);
        chooser.accept();
        QVERIFY(!chooser.isVisible());
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
        QCOMPARE(chooser.ResultPath(), dir.path() + "/new");
    }

    void ChooserWithEmptyStartSelectsNothing() {
        FolderChooser chooser("", "", QString(), nullptr);
        QVERIFY(chooser.PathEdit()->text().isEmpty());
        auto* ok = chooser.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        // OK is enabled only while the path edit holds text.
        QVERIFY(!ok->isEnabled());
        chooser.PathEdit()->setText("/tmp");
        QVERIFY(ok->isEnabled());
        chooser.PathEdit()->clear();
        QVERIFY(!ok->isEnabled());
    }
};

QTEST_MAIN(FolderPathTest)
#include "folder_path_test.moc"
