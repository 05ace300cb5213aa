// The progress window: its clock text and where it opens.
#include <QtTest>

#include <QDialogButtonBox>
#include <QPushButton>

#include "uicommon/progress_dialog.h"
#include "uicommon/qt_translations.h"

using namespace ui;

class ProgressDialogTest : public QObject {
    Q_OBJECT
private slots:
    void ElapsedText_data() {
        QTest::addColumn<long long>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << 0LL << "00:00";
        QTest::newRow("75 s") << 75LL << "01:15";
        QTest::newRow("59:59") << 3599LL << "59:59";
        // Minutes wrap every hour: 3605 s is 60 min 5 s, shown as 00:05.
        QTest::newRow("after an hour it starts again") << 3605LL << "00:05";
    }
    void ElapsedText() {
        QFETCH(long long, seconds);
        QFETCH(QString, text);
        QCOMPARE(FormatElapsed(seconds), text);
    }

    void OpensWhereTheLastOneClosed() {
        // The remembered position is static; before any dialog in this run has closed it is 100,
        // 50.
        QCOMPARE(ProgressDialog::RememberedPosition(), QPoint(100, 50));
        {
            ProgressDialog first("Конвертирование оглавлений", nullptr);
            // The dialog shows itself on construction.
            QVERIFY(first.isVisible());
            QCOMPARE(first.windowTitle(), QString("Конвертирование оглавлений"));
            QCOMPARE(first.ElapsedText(), QString("00:00"));
            QCOMPARE(first.pos(), QPoint(100, 50));
            first.move(300, 200);
        }
        QCOMPARE(ProgressDialog::RememberedPosition(), QPoint(300, 200));
        ProgressDialog second("x", nullptr);
        // A new dialog opens at the stored position.
        QCOMPARE(second.pos(), QPoint(300, 200));
    }

    void StandardButtonsSpeakRussian() {
        // The translations must install before the standard buttons take Russian text.
        QVERIFY(InstallRussianTranslations());
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Yes | QDialogButtonBox::No);
        // The mnemonic ampersand is removed so the check does not depend on where it sits.
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QString("Отмена"));
        QCOMPARE(box.button(QDialogButtonBox::Yes)->text().remove(u'&'), QString("Да"));
        QCOMPARE(box.button(QDialogButtonBox::No)->text().remove(u'&'), QString("Нет"));
    }
};

QTEST_MAIN(ProgressDialogTest)
#include "progress_dialog_test.moc"
