// save_memory FILE: what a save adds to Tocvert's memory. Opens FILE in the real main window
// (offscreen), lets it go idle, then saves it: prints the resident set before the save and the
// peak during it, in kilobytes ("resting peak"). The settings are the program's defaults (a
// backup beside the file); the program's folder is a temporary one.
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <string>

#include "process_status.h"
#include "store/clock.h"
#include "store/return_free_memory.h"
#include "tocvert/main_frame.h"
#include "tocvert/tocvert_app.h"
#include "tocvert/tocvert_view.h"
#include "uicommon/prompter.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tocvert::SetUpApplication();
    if (argc < 2) {
        std::fprintf(stderr, "usage: save_memory FILE\n");
        return 2;
    }
    QTemporaryDir programFolder;
    ui::ScriptedPrompter prompter;  // no box may wait for an answer
    ui::SetPrompter(&prompter);
    const toc::FixedClock clock(std::chrono::year{2026} / 1 / 1);
    tocvert::CMainFrame frame(clock, programFolder.path().toStdString());
    frame.show();
    tocvert::CTocvertView& view = *frame.View();
    if (!view.OpenDocument(argv[1])) {
        std::fprintf(stderr, "save_memory: cannot open %s\n", argv[1]);
        return 1;
    }
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    toc::ReturnFreeMemory();
    const long resting = StatusKilobytes("VmRSS");
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
    if (!view.SaveDocument()) {
        std::fprintf(stderr, "save_memory: cannot save %s\n", argv[1]);
        return 1;
    }
    std::printf("%ld %ld\n", resting, StatusKilobytes("VmHWM"));
    return 0;
}
