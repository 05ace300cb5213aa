#include "settings/settings_archive.h"

namespace toc {
// Placeholder until the settings archive lands.
std::string SettingsReadPath(const std::string& folder) { return folder + "/Tocvert.ini"; }
std::string SettingsWritePath(const std::string& folder) { return folder + "/Tocvert.ini"; }
std::string ProgramFolder() { return "."; }
bool ReadSettings(const std::string&, Settings&) { return false; }
bool ReadDictionaries(const std::string&, CUpperCaseWordsDict&, DocumentKindDictionary&) { return false; }
bool WriteSettings(const std::string&, const Settings&, ErrorReporter&, const WriteFaults&) { return false; }
}  // namespace toc
