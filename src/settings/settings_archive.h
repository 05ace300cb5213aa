#pragma once
// Tocvert.ini: the four workflow options, then the upper-case words dictionary and the
// document-kind dictionary, in the archive encoding.
#include <string>

#include "engine/document_kind_dictionary.h"
#include "engine/upper_case_words_dict.h"
#include "store/atomic_file.h"
#include "store/error_reporter.h"

namespace toc {

struct WorkflowOptions {
    bool autoSave = false;
    bool makeBak = true;
    bool moveOnSave = false;
    std::string processedFolder;  // code page 1251, as the archive holds it
};

// Everything the archive holds.
struct Settings {
    WorkflowOptions options;
    CUpperCaseWordsDict upperWords;
    DocumentKindDictionary kinds;
};

inline constexpr const char* kSettingsFileName = "Tocvert.ini";

// Where the archive is written and read, in this process's environment; the rules are
// SettingsWritePathIn and SettingsReadPathIn (settings_location.h). An empty read path means
// no file was found (the built-in dictionaries); an empty write path means there is no place.
std::string SettingsWritePath(const std::string& programFolder);
std::string SettingsReadPath(const std::string& programFolder);
// The folder of the running program.
std::string ProgramFolder();

// Tocvert's reading. Returns false on a missing, short or malformed archive; settings then
// hold what was read before the failure, with makeBak true and autoSave false.
bool ReadSettings(const std::string& path, Settings& settings);
// Tocscan's reading: skips the options and reads the two dictionaries. Returns false when
// the archive is missing or ends before the end of the document-kind dictionary.
bool ReadDictionaries(const std::string& path, CUpperCaseWordsDict& upperWords,
                      DocumentKindDictionary& kinds);
// The archive's bytes for the settings.
std::string SettingsBytes(const Settings& settings);
// Writes the whole archive atomically; reports "Ошибка сохранения служебных данных" and
// returns false on failure, leaving the previous archive.
bool WriteSettings(const std::string& path, const Settings& settings, ErrorReporter& reporter,
                   const WriteFaults& faults = {});

}  // namespace toc
