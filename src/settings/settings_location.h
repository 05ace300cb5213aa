#pragma once
// Where Tocvert.ini lives. Read from, in order: the file beside the program (the old place,
// kept for a build tree or a portable copy, not for a program installed under /usr), the
// user's configuration folder, each system configuration folder, else nothing (the built-in
// dictionaries). Written beside the program only when a writable file is already there, else
// into the user's configuration folder; never under /usr or /etc. The environment is passed
// in so that the rules can be exercised without touching the real one.
#include <string>
#include <vector>

namespace toc {

// The variables the rules look at; null means not set.
struct SettingsEnvironment {
    const char* xdgConfigHome = nullptr;
    const char* home = nullptr;
    const char* xdgConfigDirs = nullptr;
};
SettingsEnvironment SettingsEnvironmentOfProcess();

// "$XDG_CONFIG_HOME/Tocvert", else "$HOME/.config/Tocvert"; empty when neither variable
// gives an absolute folder.
std::string UserSettingsFolder(const char* xdgConfigHome, const char* home);
// "DIR/Tocvert" for each absolute DIR of the colon-separated list, "/etc/xdg" when the list
// is unset or empty.
std::vector<std::string> SystemSettingsFolders(const char* xdgConfigDirs);
// A folder under /usr or /etc belongs to the packages: the programs never write there.
bool IsSystemFolder(const std::string& folder);

// A folder of installed programs (under /usr, or /bin, /sbin): no settings are looked for
// beside a program there.
bool IsSystemProgramFolder(const std::string& folder);

// Every file the readers look at, in their order.
std::vector<std::string> SettingsSearchPaths(const std::string& programFolder,
                                             const SettingsEnvironment& env);
// The file the settings are read from: the one the writer would use when it is there (so that
// a run finds what the last run wrote), else the first file of the search order that exists;
// empty when there is none.
std::string SettingsReadPathIn(const std::string& programFolder, const SettingsEnvironment& env);
// The file the settings are written to; the user folder is created when missing. Empty when
// there is no place (no user folder known).
std::string SettingsWritePathIn(const std::string& programFolder, const SettingsEnvironment& env);

}  // namespace toc
