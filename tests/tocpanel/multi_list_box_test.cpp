/*
 * Drives the panel's multi-mark list through real mouse and key events on a shown widget. Fill
 * loads a TOC list and clears the marks, and can keep the first visible row. marksChanged reports
 * the new number of marks, and jumpRequested reports the row to go to after a double-click or
 * Enter. The item delegate's row height grows with the number of lines a text wraps into.
 */
#include <QSignalSpy>
#include <QTest>

#include "toc_fixture.h"
#include "tocpanel/multi_list_box.h"
#include "tocpanel/toc_item_delegate.h"

using namespace toc;

namespace {

TocList Entries(int count) {
    TocList list;
    for (int i = 0; i < count; ++i)
        list.push_back({i * 4, i * 4 + 3, Utf8ToCp1251("*\nПункт " + std::to_string(i + 1))});
    return list;
}

// The first argument of the latest marksChanged signal, which is the number of rows marked.
int LastCount(const QSignalSpy& spy) {
    return spy.last().at(0).toInt();
}

}  // namespace

class MultiListBoxTest : public QObject {
    Q_OBJECT
private:
    // A new list for each test, shown and exposed in init so that row rectangles and clicks use
    // real geometry.
    std::unique_ptr<CMultiListBox> list;

    QPoint CentreOf(int row) { return list->visualRect(list->Model().index(row)).center(); }

private slots:
    void init() {
        list = std::make_unique<CMultiListBox>();
        list->resize(300, 400);
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    }
    void cleanup() { list.reset(); }

    void clickTogglesAMarkWithoutModifiers() {
        // A plain click adds or removes one mark and leaves the others as they are.
        list->Fill(Entries(5), false);
        QSignalSpy marks(list.get(), &CMultiListBox::marksChanged);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CentreOf(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CentreOf(3));
        QCOMPARE(list->GetMarkedIndices(), (std::vector<int>{1, 3}));
        QCOMPARE(LastCount(marks), 2);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CentreOf(1));
        QCOMPARE(list->GetMarkedIndices(), (std::vector<int>{3}));
        QCOMPARE(LastCount(marks), 1);
    }

    // Each row shows its own block's text without the layout's padding, an empty block too,
    // and a second fill replaces the rows' texts.
    void rowsShowTheirBlocksTexts() {
        const TocList blocks = {{0, 2, Utf8ToCp1251("*\n  Глава 1.   Общие")},
                                {3, 4, ""},
                                {5, 8, Utf8ToCp1251("**\nСтатья 2\n   права")}};
        list->Fill(blocks, false);
        const auto shown = [this] {
            QStringList texts;
            for (int row = 0; row < list->count(); ++row)
                texts << list->Model().index(row).data().toString();
            return texts;
        };
        // Leading spaces and runs of spaces are dropped, so "  Глава 1.   Общие" shows as "Глава
        // 1. Общие", and an empty text shows as an empty string.
        QCOMPARE(shown(), (QStringList{QStringLiteral("*\nГлава 1. Общие"), QString(),
                                       QStringLiteral("**\nСтатья 2\nправа")}));
        list->Fill(Entries(2), false);
        QCOMPARE(shown(),
                 (QStringList{QStringLiteral("*\nПункт 1"), QStringLiteral("*\nПункт 2")}));
    }

    void fillDropsTheMarks() {
        list->Fill(Entries(5), false);
        list->MarkAll();
        QSignalSpy marks(list.get(), &CMultiListBox::marksChanged);
        // Even a refill that keeps the scroll position clears the marks and reports 0.
        list->Fill(Entries(5), true);
        QVERIFY(list->GetMarkedIndices().empty());
        QCOMPARE(LastCount(marks), 0);
    }

    void markAllCountsEveryRow() {
        list->Fill(Entries(40), false);
        QSignalSpy marks(list.get(), &CMultiListBox::marksChanged);
        list->MarkAll();
        QCOMPARE(LastCount(marks), 40);
        QCOMPARE(list->GetMarkedIndices().size(), std::size_t{40});
    }

    void doubleClickMarksThatRowAloneAndJumps() {
        list->Fill(Entries(5), false);
        list->MarkAll();
        QSignalSpy jumps(list.get(), &CMultiListBox::jumpRequested);
        QSignalSpy marks(list.get(), &CMultiListBox::marksChanged);
        // The double-click drops the other four marks and requests a single jump, to row 2.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, CentreOf(2));
        QCOMPARE(list->GetMarkedIndices(), (std::vector<int>{2}));
        QCOMPARE(jumps.size(), 1);
        QCOMPARE(jumps.last().at(0).toInt(), 2);
        QCOMPARE(LastCount(marks), 1);
    }

    void enterWithoutACaretRowDoesNothing() {
        list->Fill(Entries(5), false);
        list->setCurrentIndex({});
        QSignalSpy jumps(list.get(), &CMultiListBox::jumpRequested);
        QTest::keyClick(list.get(), Qt::Key_Return);
        QCOMPARE(jumps.size(), 0);
        // NoUpdate makes row 4 the caret row without marking it; Enter then marks that row alone
        // and jumps.
        list->selectionModel()->setCurrentIndex(list->Model().index(4),
                                                QItemSelectionModel::NoUpdate);
        QTest::keyClick(list.get(), Qt::Key_Return);
        QCOMPARE(jumps.size(), 1);
        QCOMPARE(list->GetMarkedIndices(), (std::vector<int>{4}));
    }

    void refreshKeepsTheFirstVisibleRow() {
        list->Fill(Entries(100), false);
        list->scrollTo(list->Model().index(50), QAbstractItemView::PositionAtTop);
        const int top = list->FirstVisibleRow();
        QVERIFY(top > 40);
        list->Fill(Entries(100), true);
        QCOMPARE(list->FirstVisibleRow(), top);
        // A shorter list shows its last row.
        list->Fill(Entries(30), true);
        QVERIFY(list->visualRect(list->Model().index(29)).intersects(list->viewport()->rect()));
        QVERIFY(list->FirstVisibleRow() > 0);
        // Without keeping the position the list starts at its first row.
        list->Fill(Entries(100), false);
        QCOMPARE(list->FirstVisibleRow(), 0);
        list->Fill({}, true);
        QCOMPARE(list->FirstVisibleRow(), -1);
        // A long list is laid out a piece at a time; a row far down keeps its place too.
        list->Fill(Entries(3000), false);
        // QTRY_VERIFY keeps processing events until row 2999 has been given a height.
        QTRY_VERIFY(list->visualRect(list->Model().index(2999)).height() > 0);
        list->scrollTo(list->Model().index(2000), QAbstractItemView::PositionAtTop);
        const int far = list->FirstVisibleRow();
        QVERIFY(far > 1900);
        list->Fill(Entries(3000), true);
        QCOMPARE(list->FirstVisibleRow(), far);
    }

    void rowHeightsFollowTheWrappedText() {
        const TocItemDelegate& delegate = list->Delegate();
        // An empty text gets the fixed fallback height instead of a measured one.
        QCOMPARE(delegate.RowHeight(QString(), 200), TocItemDelegate::kFallbackHeight);
        const int one = delegate.RowHeight(QStringLiteral("*"), 200);
        const int two = delegate.RowHeight(QStringLiteral("*\nГлава 1"), 200);
        QVERIFY(two > one);
        const QString longLine = QStringLiteral("Положение о порядке работы ").repeated(4);
        // At 150 pixels the repeated line wraps into more rows than at 2000, so its row is taller.
        QVERIFY(delegate.RowHeight(longLine, 150) > delegate.RowHeight(longLine, 2000));
    }
};

QTEST_MAIN(MultiListBoxTest)
#include "multi_list_box_test.moc"
