#pragma once
// The saved report of a scan and the saved list of affected documents: text files in code
// page 1251 with CR LF line ends, written entry by entry through a new file that takes the
// name only once it is whole, so that a failed save never leaves a half-written file in
// place of an earlier one, and a report of millions of findings costs no more memory than
// one of them.
#include <string>

#include "scan/finding_store.h"
#include "scan/toc_finding.h"
#include "store/atomic_file.h"
#include "store/error_reporter.h"

namespace toc {

// Each finding's report text followed by the separator line between blank lines: what
// SaveReport writes, as one string.
std::string ReportBytes(const TocFindings& findings);
std::string ReportBytes(const FindingStore& findings);
// One finding's share of the report (ReportBytes is their concatenation).
std::string ReportEntryBytes(const TocFinding& finding);
// Each document number on its own line.
std::string DocumentListBytes(const Lines& documentList);
std::string DocumentListEntryBytes(const std::string& documentNumber);

// Report "Ошибка сохранения файла PATH!" with the reason on a second line and return false
// when the file cannot be written.
bool SaveReport(const std::string& path, const TocFindings& findings, ErrorReporter& reporter,
                const WriteFaults& faults = {});
bool SaveReport(const std::string& path, const FindingStore& findings, ErrorReporter& reporter,
                const WriteFaults& faults = {});
bool SaveDocumentList(const std::string& path, const Lines& documentList, ErrorReporter& reporter,
                      const WriteFaults& faults = {});

}  // namespace toc
