// The parts of Tocvert that need no window: the TOC list, editor lines, the queue and the
// window texts.
#include <QtTest>

#include <QTemporaryDir>
#include <fstream>

#include "store/marker_line.h"
#include "tocvert/document_queue.h"
#include "tocvert/toc_list.h"
#include "tocvert/window_texts.h"

using namespace tocvert;

namespace {

// Ogl and Kon give the marker lines that open and close a TOC block.
const std::string& Ogl() {
    return toc::MarkerLine(toc::Marker::TocOpen);
}
const std::string& Kon() {
    return toc::MarkerLine(toc::Marker::TocClose);
}

// One byte is written so the file exists on disk for ListSourceFiles to find.
void Touch(const QString& path) {
    std::ofstream(path.toStdString()) << "x";
}

}  // namespace

class PlainPartsTest : public QObject {
    Q_OBJECT
private slots:
    void LevelMarks() {
        // Only the leading stars count, one fewer than their number: "*" gives 0, "***" gives 2
        // and ten stars give 9.
        QCOMPARE(CountLevelMarks(""), 0);
        QCOMPARE(CountLevelMarks("text"), 0);
        QCOMPARE(CountLevelMarks("*"), 0);
        QCOMPARE(CountLevelMarks("***\nСтатья 1"), 2);
        QCOMPARE(CountLevelMarks("**********"), 9);
    }

    void TocListTakesClosedBlocksOnly() {
        // The third Ogl opens a block that a fourth Ogl restarts, so "lost" is dropped. Markers
        // ending in '\r' still count. The last block is never closed and gives no entry.
        const toc::Lines lines = {
            "intro",    Ogl(),        "*",           "Раздел I",   Kon(),  // 1..4
            Ogl(),      Kon(),                                             // 5, 6: empty text
            Ogl(),      "lost",       Ogl(),         "",           "***",
            "Статья 1", Kon(),                                      // 7..13: restarted
            "body",     Ogl() + "\r", "**",          Kon() + "\r",  // 15..17: CR ends
            Ogl(),      "*",          "never closed"};
        const TocList list = RebuildTocList(lines);
        const TocList expected = {
            {1, 4, "*\nРаздел I"}, {5, 6, ""}, {9, 13, "***\nСтатья 1"}, {15, 17, "**"}};
        QVERIFY(list == expected);
        // The filter's question gets the 0-based level; the later indices follow the text.
        const TocList filtered = RebuildTocList(lines, [](int level) { return level != 2; });
        QCOMPARE(filtered.size(), std::size_t(3));
        QCOMPARE(filtered[2].firstLine, 15);
        // Text without markers gives an empty list.
        QVERIFY(RebuildTocList({"a", "b"}).empty());
    }

    void EditorTextToLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("last line without end") << "a\nb" << QStringList{"a", "b"};
        QTest::newRow("final line feed adds nothing") << "a\nb\n" << QStringList{"a", "b"};
        QTest::newRow("empty lines kept") << "a\n\n\nb" << QStringList{"a", "", "", "b"};
        // Every carriage return at a line end is removed, including the one after "c" at the end
        // of the text; the '\r' inside "b\rc" stays.
        QTest::newRow("carriage returns at ends removed")
            << "a\r\r\nb\rc\r" << QStringList{"a", "b\rc"};
    }
    void EditorTextToLines() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QStringList got;
        for (const std::string& l : SplitEditorText(text.toStdString()))
            got << QString::fromStdString(l);
        QCOMPARE(got, lines);
    }

    void QueueIsSortedByBytes() {
        // The expected order is a plain byte comparison, not a case-folded one: "/c" comes before
        // "/d", digits before letters, and 'B' before 'a'.
        DocumentQueue q = {"/d/b.rla", "/d/a.rla", "/d/B.rla", "/d/1.rla", "/c/z.rla"};
        SortQueue(q);
        QVERIFY(q == (DocumentQueue{"/c/z.rla", "/d/1.rla", "/d/B.rla", "/d/a.rla", "/d/b.rla"}));
    }

    void FolderGivesItsSourceFilesOnly() {
        QTemporaryDir dir;
        // Only files directly in the folder count, and the extension is matched without regard to
        // case. "B.RLA" and "a.rla" match; "c.txt", "d.rla.bak", the folder "sub.rla" and
        // "deeper/e.rla" do not.
        Touch(dir.path() + "/a.rla");
        Touch(dir.path() + "/B.RLA");
        Touch(dir.path() + "/c.txt");
        Touch(dir.path() + "/d.rla.bak");
        QDir(dir.path()).mkpath("sub.rla");
        QDir(dir.path()).mkpath("deeper");
        Touch(dir.path() + "/deeper/e.rla");
        FolderMatches m = ListSourceFiles(dir.path().toStdString());
        // The files are sorted here before checking, so the expected byte order puts "B.RLA"
        // before "a.rla".
        std::sort(m.files.begin(), m.files.end());
        QVERIFY(m.anyMatch);
        QCOMPARE(m.files.size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(m.files[0]), dir.path() + "/B.RLA");
        QCOMPARE(QString::fromStdString(m.files[1]), dir.path() + "/a.rla");

        QTemporaryDir onlyFolders;
        QDir(onlyFolders.path()).mkpath("x.rla");
        const FolderMatches folders = ListSourceFiles(onlyFolders.path().toStdString());
        // A folder named "x.rla" sets anyMatch while files stays empty.
        QVERIFY(folders.anyMatch);
        QVERIFY(folders.files.empty());
        // A folder that does not exist gives anyMatch false.
        QVERIFY(!ListSourceFiles((dir.path() + "/deeper/none").toStdString()).anyMatch);
    }

    void WindowTexts() {
        // An empty path gives the bare program name, even when the flag is set. The flag adds '*'
        // after the path.
        QCOMPARE(ComposeTitle("", true), QString("Tocvert"));
        QCOMPARE(ComposeTitle("/d/a.rla", true), QString("Tocvert - /d/a.rla*"));
        QCOMPARE(ComposeTitle("/d/a.rla", false), QString("Tocvert - /d/a.rla"));
        // The arguments are the line, the column and the total line count.
        QCOMPARE(CaretPaneText(3, 1, 130), QString("Стр: 3   Кол: 1   Всего: 130"));
    }
};

QTEST_GUILESS_MAIN(PlainPartsTest)
#include "plain_parts_test.moc"
