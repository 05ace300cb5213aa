// Tocscan: finds the documents whose table of contents is still in the old form or missing.
//   tocscan [PATH...]   scans the given documents and folders at start
//   tocscan --help | --version
#include <QApplication>

#include "settings/settings_archive.h"
#include "tocscan/main_frame.h"
#include "tocscan/tocscan_app.h"

int main(int argc, char** argv) {
    if (const auto status = toc::AnswerTocscanInfoOptions(argc, argv))
        return *status;
    QApplication app(argc, argv);
    toc::SetUpTocscanApplication();

    toc::CMainFrame frame;
    frame.show();
    frame.LoadDictionaries(toc::SettingsReadPath(toc::ProgramFolder()));
    frame.LoadRecognitionSettings();
    QStringList paths = QApplication::arguments();
    paths.removeFirst();
    frame.OpenPaths(paths);
    return app.exec();
}
