// scan_window_bench [FILES (20000)] [BYTES per document (16384)] [RUNS (3)]
// The whole-archive scan in the real Tocscan window against tocbatch scan over the same
// generated folder (every third document without old-form blocks, so the engine runs on
// those), both on every core with a warm cache. Prints the best wall-clock time of each, their
// ratio, and how the window's event loop kept up meanwhile: the longest gap between two ticks
// of a 10 ms timer, the number of repaints of the findings list, and how long a press of
// "Отменить" took to end a scan, and the peak resident memory of the window's process (the
// findings of the last scan and what the viewer needs of them are held until the end): in
// all, and beyond what the window held before its first scan, per finding. Runs offscreen
// unless QT_QPA_PLATFORM says otherwise. Then the report of a further full scan is saved and
// its documents copied through the window, with the event loop's longest gap meanwhile.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "bench/corpus_generator.h"
#include "settings/settings_archive.h"
#include "tocscan/main_frame.h"
#include "tocscan/scan_driver.h"
#include "tocscan/scan_progress_dlg.h"
#include "tocscan/tocscan_app.h"
#include "tocscan/tocscan_view.h"
#include "uicommon/prompter.h"

namespace {

namespace fs = std::filesystem;

// The generated archive, as bench/scan_bench.sh makes it.
bool WriteCorpus(const QString& folder, long files, long bytes) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/make_corpus"),
                  {folder, QString::number(files), QString::number(bytes), QStringLiteral("1"),
                   QStringLiteral("mixed")});
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool WriteDictionaries(const std::string& path) {
    toc::Settings settings;
    settings.kinds.kinds = toc::bench::CorpusDocumentKinds();
    toc::NullReporter reporter;
    return toc::WriteSettings(path, settings, reporter);
}

double TocbatchSeconds(const QString& tocbatch, const QString& settings, const QString& folder) {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(tocbatch,
                  {QStringLiteral("scan"), QStringLiteral("--settings"), settings, folder});
    process.waitForFinished(-1);
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

struct WindowRun {
    double seconds = 0;
    qint64 longestGapMs = 0;  // between two ticks of a 10 ms timer
    int repaints = 0;         // of the findings list
    std::size_t findings = 0;
    std::size_t files = 0;
    double afterCancel = -1;  // seconds from the press of "Отменить" to the end of the scan
};

// Counts the paint events of one widget.
class PaintCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

WindowRun ScanInWindow(toc::CMainFrame& frame, const QString& folder, int cancelAfterMs = -1) {
    WindowRun run;
    PaintCounter paints;
    frame.View()->viewport()->installEventFilter(&paints);
    QElapsedTimer ticks;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { run.longestGapMs = std::max(run.longestGapMs, ticks.restart()); });
    QEventLoop loop;
    QObject::connect(&frame, &toc::CMainFrame::scanFinished, &loop, &QEventLoop::quit);
    QElapsedTimer sinceCancel;
    if (cancelAfterMs >= 0)
        QTimer::singleShot(cancelAfterMs, [&] {
            if (!frame.Progress())
                return;
            sinceCancel.start();
            frame.Progress()->CancelButton()->click();
        });

    QElapsedTimer timer;
    timer.start();
    frame.Doc().fileList.clear();
    frame.OpenPaths({folder});
    // The gaps are those of the event loop while the scan runs, not of reading the folder.
    ticks.start();
    ticker.start();
    if (frame.Doc().busy)
        loop.exec();
    run.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (sinceCancel.isValid())
        run.afterCancel = static_cast<double>(sinceCancel.nsecsElapsed()) / 1e9;
    ticker.stop();
    frame.View()->viewport()->removeEventFilter(&paints);
    run.repaints = paints.count;
    run.findings = frame.Doc().findings.size();
    run.files = frame.Driver().handedOver();
    return run;
}

// The resident memory of this process now, in kB (0 when /proc cannot tell).
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        long value = 0;
        if (key == "VmRSS:" && status >> value)
            return value;
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

struct LongWork {
    double seconds = 0;
    qint64 longestGapMs = 0;  // between two ticks of a 10 ms timer
};

// A save or copy through the window, with the event loop's gaps meanwhile.
LongWork TimeLongWork(const std::function<void()>& work) {
    LongWork result;
    QElapsedTimer ticks;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { result.longestGapMs = std::max(result.longestGapMs, ticks.restart()); });
    QElapsedTimer timer;
    timer.start();
    ticks.start();
    ticker.start();
    work();
    // The last stretch counts too: from the last tick to the end of the work.
    result.longestGapMs = std::max(result.longestGapMs, ticks.elapsed());
    result.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const long files = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 20000;
    const long bytes = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 16384;
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    QApplication app(argc, argv);
    toc::SetUpTocscanApplication();

    QTemporaryDir work;
    const fs::path folder = fs::path(work.path().toStdString()) / "corpus";
    const std::string settings = (fs::path(work.path().toStdString()) / "Tocvert.ini").string();
    if (!WriteCorpus(QString::fromStdString(folder.string()), files, bytes) ||
        !WriteDictionaries(settings)) {
        std::fprintf(stderr, "scan_window_bench: cannot write the corpus in %s\n",
                     work.path().toLocal8Bit().constData());
        return 1;
    }
    const QString tocbatch = QCoreApplication::applicationDirPath() + QStringLiteral("/tocbatch");
    const QString folderText = QString::fromStdString(folder.string());

    toc::CMainFrame frame;
    frame.resize(1000, 700);
    frame.show();
    frame.LoadDictionaries(settings);
    QCoreApplication::processEvents();
    const long beforeScanKb = ResidentKilobytes();

    double batchBest = 1e9;
    WindowRun windowBest;
    windowBest.seconds = 1e9;
    // Alternating, so that neither side profits from a cache the other warmed up.
    for (int i = 0; i < runs; ++i) {
        batchBest = std::min(
            batchBest, TocbatchSeconds(tocbatch, QString::fromStdString(settings), folderText));
        const WindowRun run = ScanInWindow(frame, folderText);
        if (run.seconds < windowBest.seconds)
            windowBest = run;
    }
    // Held now: the findings of the last full scan and what the window made of them.
    const long afterScansKb = ResidentKilobytes();
    // What of it is the item text the rows show.
    const toc::FindingStore& held = frame.Doc().findings;
    const double findings = std::max(1.0, static_cast<double>(held.size()));
    double itemTextBytes = 0;
    for (std::size_t i = 0; i < held.size(); ++i)
        for (const std::string& line : held.ItemText(i)) itemTextBytes += double(line.size());
    const WindowRun cancelled = ScanInWindow(frame, folderText, 200);

    std::printf("scan of %ld files of %ld bytes, %u threads\n", files, bytes,
                std::max(1u, std::thread::hardware_concurrency()));
    std::printf("  tocbatch scan        %8.3f s\n", batchBest);
    std::printf("  Tocscan window       %8.3f s   (%zu findings)\n", windowBest.seconds,
                windowBest.findings);
    std::printf("  window / tocbatch    %8.2f\n", windowBest.seconds / batchBest);
    std::printf("  event loop: longest gap %lld ms, %d repaints of the list during the scan\n",
                static_cast<long long>(windowBest.longestGapMs), windowBest.repaints);
    std::printf("  cancel after 200 ms: ended %.3f s after the press, %zu of %ld files examined\n",
                cancelled.afterCancel, cancelled.files, files);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double beyond = static_cast<double>(usage.ru_maxrss - beforeScanKb) * 1024.0;
    std::printf("  peak resident memory of the window's process %8.1f MB\n",
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    std::printf("  beyond the %.1f MB before the first scan: %.1f MB, %.0f bytes per finding\n",
                static_cast<double>(beforeScanKb) / 1024.0, beyond / (1024.0 * 1024.0),
                windowBest.findings ? beyond / static_cast<double>(windowBest.findings) : 0.0);
    const double heldBytes = static_cast<double>(afterScansKb - beforeScanKb) * 1024.0;
    std::printf(
        "  held after the scans: %.1f MB, %.0f bytes per finding, of them %.0f bytes of "
        "item text\n",
        heldBytes / (1024.0 * 1024.0), heldBytes / findings, itemTextBytes / findings);
    // Saving the report and copying the documents of a full scan through the window; the
    // messages they end with are answered by a script.
    ScanInWindow(frame, folderText);
    ui::ScriptedPrompter prompter;
    ui::SetPrompter(&prompter);
    const QString report = work.filePath(QStringLiteral("report.txt"));
    const LongWork save = TimeLongWork([&] { frame.SaveReportTo(report); });
    const QString copies = work.filePath(QStringLiteral("copies"));
    QDir().mkpath(copies);
    const LongWork copy = TimeLongWork([&] { frame.CopyDocumentsTo(copies); });
    ui::SetPrompter(nullptr);

    std::printf("  report of %zu findings saved in %.3f s (%.1f MB), longest gap %lld ms\n",
                frame.Doc().findings.size(), save.seconds,
                static_cast<double>(QFileInfo(report).size()) / (1024.0 * 1024.0),
                static_cast<long long>(save.longestGapMs));
    std::printf("  %zu documents copied in %.3f s, longest gap %lld ms\n",
                frame.Doc().findings.documentCount(), copy.seconds,
                static_cast<long long>(copy.longestGapMs));
    getrusage(RUSAGE_SELF, &usage);
    std::printf("  peak resident memory with the save and the copy %8.1f MB\n",
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
