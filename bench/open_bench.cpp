// How long Tocvert takes to open a large document: load, conversion and the converted text
// in the editor with the TOC panel filled, through the real main window (offscreen).
// Usage: open_bench [megabytes=10] [runs=3]
#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <vector>

#include "bench/corpus_generator.h"
#include "store/clock.h"
#include "store/document_lines.h"
#include "tocvert/document_editor.h"
#include "tocpanel/multi_list_box.h"
#include "tocvert/main_frame.h"
#include "tocvert/toc_bar.h"
#include "tocvert/tocvert_app.h"
#include "tocvert/tocvert_doc.h"
#include "uicommon/prompter.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tocvert::SetUpApplication();
    const double megabytes = argc > 1 ? std::atof(argv[1]) : 10.0;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    ui::ScriptedPrompter prompter;  // no box may wait for an answer
    ui::SetPrompter(&prompter);
    toc::bench::CorpusOptions options;
    options.bodyBytes = static_cast<std::size_t>(megabytes * 1024 * 1024);
    const std::string bytes = toc::bench::GenerateDocumentFile(options, 100001);

    const toc::FixedClock clock(std::chrono::year{2026} / 1 / 1);
    tocvert::CMainFrame frame(clock, dir.path().toStdString());
    frame.show();
    std::vector<double> seconds;
    std::vector<double> cpuSeconds;  // the machine's other load does not count here
    std::vector<double> listSeconds;  // until the panel has laid out every item
    // The longest stretch without the window processing its events: a timer that asks to
    // run every 5 ms runs late by that much.
    qint64 longestStretch = 0;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { longestStretch = std::max(longestStretch, sinceTick.restart()); });
    for (int run = 0; run < runs; ++run) {
        // A new name each run: opening the current document again is refused.
        const std::string path = dir.path().toStdString() + "/doc" + std::to_string(run) + ".rla";
        std::ofstream(path, std::ios::binary) << bytes;
        frame.View()->modified = false;
        QElapsedTimer timer;
        timer.start();
        const std::clock_t cpuStart = std::clock();
        sinceTick.start();
        ticker.start();
        frame.View()->OpenDocument(path);
        QApplication::processEvents();  // the editor paints the converted text
        seconds.push_back(timer.elapsed() / 1000.0);
        cpuSeconds.push_back(double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        // The panel lays out its long list a piece at a time while the window answers.
        toc::CMultiListBox& list = *frame.TocBar()->List();
        const QModelIndex last = list.Model().index(list.count() - 1);
        while (list.visualRect(last).height() <= 0)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        listSeconds.push_back(timer.elapsed() / 1000.0);
        longestStretch = std::max(longestStretch, sinceTick.elapsed());
        ticker.stop();
    }
    // Where the time goes, stage by stage, on the last document.
    {
        const std::string path =
            dir.path().toStdString() + "/doc" + std::to_string(runs - 1) + ".rla";
        QElapsedTimer t;
        t.start();
        toc::NullReporter reporter;
        toc::DocumentLines doc(reporter, clock);
        doc.Load(path);
        const qint64 load = t.restart();
        toc::Lines lines = doc.body;
        frame.Doc()->RunTocConversion(lines);
        const qint64 convert = t.restart();
        frame.View()->Editor()->SetLines(lines);
        const qint64 editor = t.restart();
        const tocvert::TocList list = tocvert::RebuildTocList(lines);
        const qint64 rebuild = t.restart();
        frame.FillTocPanel(list, false, false);
        const qint64 panel = t.restart();
        QApplication::processEvents();
        const qint64 paint = t.restart();
        std::printf(
            "stages (ms): load %lld, convert %lld, editor %lld, TOC list %lld, panel %lld, "
            "paint %lld\n",
            load, convert, editor, rebuild, panel, paint);
    }
    // Keys at the end of the document, each until the window has painted it.
    {
        tocvert::DocumentEditor& editor = *frame.View()->Editor();
        editor.setFocus();
        QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
        QApplication::processEvents();
        const auto perKey = [&](Qt::Key key, const char* what) {
            constexpr int kKeys = 50;
            QElapsedTimer t;
            t.start();
            for (int i = 0; i < kKeys; ++i) {
                QTest::keyClick(&editor, key);
                editor.viewport()->repaint();
            }
            std::printf("%s at the end of the document: %.2f ms a key\n", what,
                        t.nsecsElapsed() / 1e6 / kKeys);
        };
        perKey(Qt::Key_A, "typing a character");
        perKey(Qt::Key_Left, "caret left");
        perKey(Qt::Key_Return, "line break");
        perKey(Qt::Key_Backspace, "backspace");
        frame.View()->modified = false;
    }
    std::sort(seconds.begin(), seconds.end());
    std::sort(cpuSeconds.begin(), cpuSeconds.end());
    std::sort(listSeconds.begin(), listSeconds.end());
    std::printf("open until every panel item is laid out: median %.2f s, best %.2f s\n",
                listSeconds[listSeconds.size() / 2], listSeconds.front());
    std::printf(
        "open %.1f MB document (%zu bytes, %zu TOC entries): median %.2f s, best %.2f s "
        "(processor time: median %.2f s, best %.2f s); longest stretch without processing "
        "events: %lld ms\n",
        megabytes, bytes.size(), frame.View()->tocList.size(), seconds[seconds.size() / 2],
        seconds.front(), cpuSeconds[cpuSeconds.size() / 2], cpuSeconds.front(), longestStretch);
    ui::SetPrompter(nullptr);
    return 0;
}
