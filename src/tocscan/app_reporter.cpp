/*
 * Passes library reports to the program's message box, converting their UTF-8 text to QString.
 * ShowRecorded replays recorded messages through the same path, one box each.
 */
#include "tocscan/app_reporter.h"

#include <QString>

#include "uicommon/prompter.h"

namespace toc {

void AppReporter::ShowError(const std::string& text, MessageIcon icon) {
    ui::ShowMessage(QString::fromStdString(text), icon);
}

void ShowRecorded(const RecordingReporter& recorded) {
    AppReporter reporter;
    for (const auto& [text, icon] : recorded.messages) reporter.ShowError(text, icon);
}

}  // namespace toc
