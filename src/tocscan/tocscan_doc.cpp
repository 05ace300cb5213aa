/*
 * Holds the state of a scan. The file list is set by SetFiles or extended by AddFolder. BeginScan
 * then empties the old results and sorts the list, and each scanned file's results reach findings
 * and documentList through AddDocumentScan.
 */
#include "tocscan/tocscan_doc.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "store/file_ops.h"
#include "store/russian_reason.h"

#include "settings/settings_archive.h"

namespace toc {

CTocscanDoc::CTocscanDoc() {
    documentList.reserve(1000);
}

bool CTocscanDoc::LoadDictionaries(const std::string& settingsPath) {
    return ReadDictionaries(settingsPath, upperWords, kinds);
}

void CTocscanDoc::SetFiles(std::vector<std::string> files) {
    fileList = std::move(files);
}

std::size_t CTocscanDoc::AddFolder(const std::string& folder, std::string* error) {
    namespace fs = std::filesystem;
    std::size_t added = 0;
    std::error_code failure;
    // The error_code forms of the iterator stop the loop at the first failure, but the files added
    // before it stay in the list.
    for (fs::directory_iterator it(folder, failure), end; !failure && it != end;
         it.increment(failure)) {
        const std::string path = it->path().string();
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        // Regular files only: reading a pipe or device of that name could block the scan.
        if (!HasDocumentExtension(name) || !it->is_regular_file(typeError))
            continue;
        fileList.push_back(path);
        ++added;
    }
    // Without an error pointer the reason is dropped, and only the count tells the caller
    // anything.
    if (failure && error)
        *error = RussianReason(failure.value());
    return added;
}

void CTocscanDoc::ClearResults() {
    findings.Clear();
    documentList.clear();
}

void CTocscanDoc::BeginScan() {
    ClearResults();
    // Sorting here, rather than when files are added, puts files from SetFiles and from several
    // folders into one byte order. Duplicates are kept.
    std::sort(fileList.begin(), fileList.end());
}

void CTocscanDoc::AddDocumentScan(const DocumentScan& scan, const std::optional<FileStamp>& stamp) {
    // A file without findings leaves no trace, not even its stamp.
    if (scan.findings.empty())
        return;
    // The document number is taken from the first finding.
    if (scan.listed)
        documentList.push_back(scan.findings.front().documentNumber);
    findings.Add(scan.findings, stamp);
}

}  // namespace toc
