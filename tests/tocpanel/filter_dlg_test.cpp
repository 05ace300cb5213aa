/*
 * Exercises the level filter dialog and shows how its values decide which blocks RebuildTocList
 * lists. The dialog shows one check box per level: Сброс clears them all, Все sets them all, and a
 * double-click keeps only the clicked level. EditFilter copies the values back into the filter
 * only on OK.
 */
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "qt_fixture.h"
#include "toc_fixture.h"
#include "tocpanel/filter_dlg.h"

using namespace toc;
using toc::testing::AnswerModal;
using toc::testing::ButtonOf;

namespace {

using Values = std::array<std::int32_t, CContentFilter::kLevels>;

}  // namespace

class FilterDlgTest : public QObject {
    Q_OBJECT
private slots:
    void buttonsAndDoubleClick() {
        CContentFilter filter;
        filter.shown = {1, 0, 1, 0, 1, 0, 1, 0};
        CFilterDlg dialog(filter);
        dialog.show();
        QCOMPARE(dialog.Values(), filter.shown);
        ButtonOf(dialog, QStringLiteral("Сброс"))->click();
        QCOMPARE(dialog.Values(), (Values{0, 0, 0, 0, 0, 0, 0, 0}));
        ButtonOf(dialog, QStringLiteral("Все"))->click();
        QCOMPARE(dialog.Values(), (Values{1, 1, 1, 1, 1, 1, 1, 1}));
        // Boxes are indexed from 0, while their captions count from 1.
        CDblClickButton& level2 = dialog.LevelBox(1);
        QCOMPARE(level2.text(), QStringLiteral("Уровень 2"));
        QTest::mouseDClick(&level2, Qt::LeftButton, {}, level2.rect().center());
        QCOMPARE(dialog.Values(), (Values{0, 1, 0, 0, 0, 0, 0, 0}));
        // also from an unchecked box
        ButtonOf(dialog, QStringLiteral("Сброс"))->click();
        QTest::mouseDClick(&dialog.LevelBox(7), Qt::LeftButton, {},
                           dialog.LevelBox(7).rect().center());
        QCOMPARE(dialog.Values(), (Values{0, 0, 0, 0, 0, 0, 0, 1}));
    }

    void editFilterWritesBackOnOkOnly() {
        CContentFilter filter;
        // Cancel returns false and keeps the filter, even though the dialog cleared every level.
        AnswerModal<CFilterDlg>([](CFilterDlg& d) { d.SetAll(0); }, QStringLiteral("Отмена"));
        QVERIFY(!EditFilter(filter));
        QCOMPARE(filter, CContentFilter{});
        AnswerModal<CFilterDlg>({}, QStringLiteral("OK"));
        QVERIFY(EditFilter(filter));  // true also without a change
        QCOMPARE(filter, CContentFilter{});
        // KeepOnly(1) keeps level 2 alone, just as double-clicking its box does.
        AnswerModal<CFilterDlg>([](CFilterDlg& d) { d.KeepOnly(1); }, QStringLiteral("OK"));
        QVERIFY(EditFilter(filter));
        QCOMPARE(filter.shown, (Values{0, 1, 0, 0, 0, 0, 0, 0}));
    }

    void resetListsNothingAndKeepOneLevelListsItAlone() {
        const Lines lines = testing::MakeLevels({1, 2, 3, 2, 1});
        CContentFilter filter;
        filter.shown = {0, 1, 0, 0, 0, 0, 0, 0};
        // Only index 1, level 2, is shown, so of the levels 1, 2, 3, 2, 1 only the two level-2
        // blocks are listed.
        const TocList two = RebuildTocList(lines, filter);
        QCOMPARE(two.size(), std::size_t{2});
        for (const TocListEntry& e : two) QCOMPARE(CountLevelMarks(e.text), 1);
        filter.shown = {};
        QVERIFY(RebuildTocList(lines, filter).empty());
        // a new start lists every level
        QCOMPARE(RebuildTocList(lines, CContentFilter{}).size(), std::size_t{5});
    }
};

QTEST_MAIN(FilterDlgTest)
#include "filter_dlg_test.moc"
