#pragma once
// The application's names: where QSettings keeps the placement, the desktop file, the icon.
#include <optional>

namespace tocvert {

inline constexpr const char* kOrganisation = "Local AppWizard-Generated Applications";
inline constexpr const char* kApplication = "Tocvert";
inline constexpr const char* kDesktopFileName = "org.tocvert.Tocvert";

void SetUpApplication();

// Answers --help and --version before the QApplication is made (it needs a display); the
// exit status when they were asked.
std::optional<int> AnswerInfoOptions(int argc, char** argv);

}  // namespace tocvert
