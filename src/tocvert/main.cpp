// Tocvert: the interactive converter of tables of contents.
#include <QApplication>
#include <QIcon>

#include "settings/settings_archive.h"
#include "store/clock.h"
#include "tocvert/main_frame.h"
#include "tocvert/tocvert_app.h"
#include "tocvert/tocvert_view.h"
#include "uicommon/qt_translations.h"

int main(int argc, char** argv) {
    // Info options are answered before QApplication exists, and their status ends the program.
    if (const auto status = tocvert::AnswerInfoOptions(argc, argv))
        return *status;
    QApplication app(argc, argv);
    tocvert::SetUpApplication();
    ui::InstallRussianTranslations();

    const toc::SystemClock clock;
    tocvert::CMainFrame frame(clock, toc::ProgramFolder());
    frame.RestorePlacementAndShow();
    // Arguments after the program name are opened as documents after the window is shown.
    const QStringList paths = QApplication::arguments().mid(1);
    if (!paths.isEmpty())
        frame.View()->OpenPaths(paths);
    return QApplication::exec();
}
