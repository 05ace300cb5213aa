#pragma once
// Reports of the libraries in a message box with the program's own caption ("Tocscan"),
// as the framework's boxes have it; only the settings error uses the "Tocvert" caption.
#include "store/error_reporter.h"

namespace toc {

class AppReporter final : public ErrorReporter {
public:
    void ShowError(const std::string& text, MessageIcon icon) override;
};

// Shows what a work off the user-interface thread recorded, in the order it came.
void ShowRecorded(const RecordingReporter& recorded);

}  // namespace toc
