#pragma once
// Where Tocvert.ini lives: beside the program, or in the user's configuration folder when
// the program's folder cannot be written. The environment is passed in so that the rule can
// be exercised without touching the real one.
#include <string>

namespace toc {

// "$XDG_CONFIG_HOME/Tocvert", else "$HOME/.config/Tocvert"; empty when neither variable
// gives an absolute folder. Either argument may be null (variable not set).
std::string UserSettingsFolder(const char* xdgConfigHome, const char* home);

// The folder the writer uses comes first; a file there is read, else a file in the other
// folder, else the (missing) file beside the program.
std::string SettingsReadPathIn(const std::string& programFolder, const std::string& userFolder);
// Beside the program when its folder can be written, else in the user folder, which is
// created when missing.
std::string SettingsWritePathIn(const std::string& programFolder, const std::string& userFolder);

}  // namespace toc
