#pragma once
// Copies every document that has findings into a folder, once per document.
#include <functional>
#include <string>
#include <vector>

#include "scan/finding_store.h"
#include "scan/toc_finding.h"
#include "store/error_reporter.h"

namespace toc {

struct CopyFailure {
    std::string path;     // the source file
    std::string message;  // UTF-8, as reported
};

struct CopyResult {
    int documents = 0;  // the documents to copy: each path once
    int copied = 0;
    std::vector<CopyFailure> failures;
};

// The findings of one document are consecutive, so a file is copied whenever its path
// differs from the one before. The copy keeps the file name and replaces a file of that name
// that was in the folder before; it goes through a temporary file, so that a failed copy
// leaves no half-written target. A second document of a file name already copied is not
// copied: it would replace the first. Every failure is reported ("Не удалось скопировать
// файл PATH в TARGET: reason" with the reason in Russian) and the copy goes on. pump, when
// given, runs after the copy made for every hundredth finding.
CopyResult CopyDocuments(const TocFindings& findings, const std::string& folder,
                         ErrorReporter& reporter, const std::function<void()>& pump = {});
// The same over the documents of a store; pump, when given, runs after every hundredth.
CopyResult CopyDocuments(const FindingStore& findings, const std::string& folder,
                         ErrorReporter& reporter, const std::function<void()>& pump = {});

// Copies one file to target through a temporary file beside it; returns false with a reason
// (in Russian).
bool CopyFileReplacing(const std::string& source, const std::string& target, std::string& error);

}  // namespace toc
