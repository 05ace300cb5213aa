#pragma once
// The state of Tocscan: the files to scan, the findings of the last scan, the numbers of the
// documents that have findings, the busy flag and the two dictionaries read at start-up.
// Nothing of it is ever saved as a document.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/document_kind_dictionary.h"
#include "engine/engine_options.h"
#include "engine/upper_case_words_dict.h"
#include "scan/file_stamp.h"
#include "scan/finding_store.h"
#include "scan/scan_document.h"
#include "store/lines.h"

namespace toc {

class CTocscanDoc {
public:
    CTocscanDoc();

    // Replaces both dictionaries from the settings archive; false when it is missing or
    // ends before the end of the document-kind dictionary (what was read before stays).
    bool LoadDictionaries(const std::string& settingsPath);
    ScanDictionaries dictionaries() const { return {upperWords, kinds, engine}; }

    // Choosing files replaces the list.
    void SetFiles(std::vector<std::string> files);
    // Choosing a folder adds its regular *.rla files (not those of subfolders) to the
    // list; returns how many were added, and, when the folder could not be read, why (in
    // Russian) in error.
    std::size_t AddFolder(const std::string& folder, std::string* error = nullptr);
    // Empties the results of the last scan.
    void ClearResults();

    // Empties the results and sorts the list byte-wise, as every scan starts.
    void BeginScan();
    // Takes over one file's findings; the document's number joins the list once. The stamp
    // of a file with findings is kept with them for the viewer.
    void AddDocumentScan(const DocumentScan& scan, const std::optional<FileStamp>& stamp = {});

    std::vector<std::string> fileList;
    FindingStore findings;
    Lines documentList;
    bool busy = false;

    CUpperCaseWordsDict upperWords;
    DocumentKindDictionary kinds;
    // An opt-in extension: the extended recognition (CMainFrame::LoadRecognitionSettings).
    EngineOptions engine;
};

}  // namespace toc
