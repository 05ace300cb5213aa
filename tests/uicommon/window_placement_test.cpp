// Fitting a stored window placement onto the present screen, and keeping it in QSettings.
#include <QtTest>

#include <QSettings>
#include <QTemporaryDir>

#include "uicommon/window_placement.h"

using namespace ui;

namespace {

// Builds a placement from four edges with show defaulting to normal; the other fields keep
// WindowPlacement's defaults.
WindowPlacement Rect(int l, int t, int r, int b, int show = kShowNormal) {
    WindowPlacement p;
    p.left = l, p.top = t, p.right = r, p.bottom = b, p.show = show;
    return p;
}

}  // namespace

Q_DECLARE_METATYPE(WindowPlacement)

class WindowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void Fit_data() {
        QTest::addColumn<WindowPlacement>("stored");
        QTest::addColumn<WindowPlacement>("defaults");
        // Fit passes a 1280 by 900 work area to FitPlacement for every row.
        QTest::addColumn<WindowPlacement>("fitted");
        const WindowPlacement def = Rect(10, 10, 810, 610);
        QTest::newRow("inside stays")
            << Rect(100, 100, 900, 700) << def << Rect(100, 100, 900, 700);
        // A rectangle with no overlap falls back to the defaults entirely.
        QTest::newRow("wholly off gives the defaults") << Rect(3000, 100, 3800, 700) << def << def;
        // Edges are exclusive: a left edge of 1280 equals the work area's right edge, so no pixel
        // is shared and the defaults are used.
        QTest::newRow("touching the edge is off") << Rect(1280, 0, 1500, 100) << def << def;
        // The size is kept and the rectangle is shifted, so 800 wide ending at 1280 gives a left
        // edge of 480.
        QTest::newRow("partly off to the right is pushed back")
            << Rect(1000, 100, 1800, 700) << def << Rect(480, 100, 1280, 700);
        QTest::newRow("partly off to the top left")
            << Rect(-200, -50, 600, 550) << def << Rect(0, 0, 800, 600);
        // Swapped edges are put in order before fitting.
        QTest::newRow("reversed edges are normalised")
            << Rect(900, 700, 100, 100) << def << Rect(100, 100, 900, 700);
        // 1600 wide exceeds 1280, so the width is cut to the work area, from 0 to 1280.
        QTest::newRow("wider than the work area is cut to it")
            << Rect(-100, 0, 1500, 800) << def << Rect(0, 0, 1280, 800);
        // A height of 1010 exceeds 900, so it becomes 0 to 900.
        QTest::newRow("taller than the work area is cut to it")
            << Rect(0, -10, 500, 1000) << def << Rect(0, 0, 500, 900);
        // A minimised placement does not come back minimised; it comes back as restore.
        QTest::newRow("minimised comes back restored")
            << Rect(100, 100, 900, 700, kShowMinimized) << def
            << Rect(100, 100, 900, 700, kShowRestore);
        // A maximised default overrides a normal stored show command, while the stored rectangle
        // is kept.
        QTest::newRow("maximised default wins")
            << Rect(100, 100, 900, 700) << Rect(10, 10, 810, 610, kShowMaximized)
            << Rect(100, 100, 900, 700, kShowMaximized);
        QTest::newRow("other show commands as stored")
            << Rect(100, 100, 900, 700, kShowMaximized) << def
            << Rect(100, 100, 900, 700, kShowMaximized);
    }
    void Fit() {
        QFETCH(WindowPlacement, stored);
        QFETCH(WindowPlacement, defaults);
        QFETCH(WindowPlacement, fitted);
        const WindowPlacement got = FitPlacement(stored, defaults, QRect(0, 0, 1280, 900));
        // Comparing as QRect checks all four edges in one step.
        QCOMPARE(QRect(QPoint(got.left, got.top), QPoint(got.right, got.bottom)),
                 QRect(QPoint(fitted.left, fitted.top), QPoint(fitted.right, fitted.bottom)));
        QCOMPARE(got.show, fitted.show);
    }

    // The first start leaves room above the window for the title bar and keeps it on screen.
    void FirstPlacementLeavesRoomForTheTitleBar() {
        const QRect work(0, 0, 1280, 1024);
        // The size is kept and the window is centred in a work area large enough for it.
        const QRect r = FirstPlacement(QSize(1100, 760), work);
        QCOMPARE(r.size(), QSize(1100, 760));
        QCOMPARE(r.center(), work.center());
        const QRect small = FirstPlacement(QSize(1100, 760), QRect(0, 20, 800, 600));
        // When the size does not fit, the window is shrunk inside the work area and its top sits
        // at least 30 below the area's top.
        QVERIFY(small.top() >= 20 + 30);
        QVERIFY(QRect(0, 20, 800, 600).contains(small));
    }

    void KeptInSectionWindow() {
        QTemporaryDir dir;
        // An INI file in a temporary folder keeps the test apart from any real settings.
        QSettings settings(dir.path() + "/t.ini", QSettings::IniFormat);
        WindowPlacement p = Rect(1, 2, 3, 4, kShowMaximized);
        // flags and the min and max positions are saved besides the rectangle.
        p.flags = 2;
        p.minX = 5, p.minY = 6, p.maxX = 7, p.maxY = 8;
        SavePlacement(settings, p);
        settings.sync();
        // Keys sit in the Window group, and minY is stored as minposy.
        QCOMPARE(settings.value("Window/bottom").toInt(), 4);
        QCOMPARE(settings.value("Window/minposy").toInt(), 6);
        // Loading with empty defaults still gives back p, so the values came from the file.
        QVERIFY(LoadPlacement(settings, WindowPlacement{}) == p);
        QSettings empty(dir.path() + "/empty.ini", QSettings::IniFormat);
        QVERIFY(LoadPlacement(empty, p) == p);  // missing keys take the defaults
    }
};

QTEST_GUILESS_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
