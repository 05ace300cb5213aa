/*
 * Turns scan findings and document numbers into the bytes of the report and document-list files,
 * and saves them. Each entry is built by one function (ReportEntryBytes, StoredEntryBytes or
 * DocumentListEntryBytes). Both the in-memory forms (ReportBytes, DocumentListBytes, through
 * Joined) and the file writers (SaveReport, SaveDocumentList, through Save) call those functions,
 * so a saved file holds exactly the bytes the string forms give. Save hands entries to a
 * SafeFileWriter one at a time and shows an error naming the path when opening, any write or the
 * commit fails.
 */
#include "scan/report_writer.h"

#include "scan/finding_texts.h"
#include "store/safe_file_writer.h"

namespace toc {
namespace {

// Already in CR LF form, so it is appended as is rather than through AppendTextMode; every report
// entry ends with it, the last one included.
constexpr std::string_view kSeparator =
    "\r\n\r\n--------------------------------------------------------------------\r\n\r\n";

// The report is a text-mode file: every line feed goes out as CR LF.
void AppendTextMode(std::string& out, std::string_view text) {
    // Example: "a\nb" becomes "a\r\nb"; every other byte passes through unchanged.
    for (const char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
}

// Writes entryOf(i) for each of count entries as it is made, so that the file never stands
// whole in memory.
template <typename EntryOf>
bool Save(const std::string& path, std::size_t count, EntryOf entryOf, ErrorReporter& reporter,
          const WriteFaults& faults) {
    SafeFileWriter writer;
    // ok stops the loop at the first failed write, and Commit is reached only when opening and
    // every write succeeded, so a failed Open or Write never commits.
    bool ok = writer.Open(path, faults);
    for (std::size_t i = 0; ok && i < count; ++i)
        ok = writer.Write(entryOf(i));
    if (ok && writer.Commit())
        return true;
    // The path and the reason let the user mend the cause (a full disk, no access).
    reporter.ShowError("Ошибка сохранения файла " + path + "!\n" + writer.Error(),
                       MessageIcon::Error);
    return false;
}

void AppendEntry(std::string& out, const std::string& reportText) {
    AppendTextMode(out, reportText);
    out += kSeparator;
}

// Builds a report entry from the store's document number, line and item text of finding i rather
// than from a TocFinding.
std::string StoredEntryBytes(const FindingStore& findings, std::size_t i) {
    std::string out;
    AppendEntry(out,
                ReportText(findings.DocumentOf(i).number, findings.Line(i), findings.ItemText(i)));
    return out;
}

// The entries entryOf(i) of count findings, one after another.
template <typename EntryOf>
std::string Joined(std::size_t count, EntryOf entryOf) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += entryOf(i);
    return out;
}

}  // namespace

std::string ReportEntryBytes(const TocFinding& finding) {
    std::string out;
    AppendEntry(out, ReportText(finding));
    return out;
}

std::string ReportBytes(const TocFindings& findings) {
    return Joined(findings.size(), [&](std::size_t i) { return ReportEntryBytes(findings[i]); });
}

std::string ReportBytes(const FindingStore& findings) {
    return Joined(findings.size(), [&](std::size_t i) { return StoredEntryBytes(findings, i); });
}

// The number goes through AppendTextMode like report text, and every entry, the last included,
// ends with CR LF.
std::string DocumentListEntryBytes(const std::string& documentNumber) {
    std::string out;
    AppendTextMode(out, documentNumber);
    out += "\r\n";
    return out;
}

std::string DocumentListBytes(const Lines& documentList) {
    return Joined(documentList.size(),
                  [&](std::size_t i) { return DocumentListEntryBytes(documentList[i]); });
}

bool SaveReport(const std::string& path, const TocFindings& findings, ErrorReporter& reporter,
                const WriteFaults& faults) {
    return Save(
        path, findings.size(), [&](std::size_t i) { return ReportEntryBytes(findings[i]); },
        reporter, faults);
}

bool SaveReport(const std::string& path, const FindingStore& findings, ErrorReporter& reporter,
                const WriteFaults& faults) {
    return Save(
        path, findings.size(), [&](std::size_t i) { return StoredEntryBytes(findings, i); },
        reporter, faults);
}

bool SaveDocumentList(const std::string& path, const Lines& documentList, ErrorReporter& reporter,
                      const WriteFaults& faults) {
    return Save(
        path, documentList.size(),
        [&](std::size_t i) { return DocumentListEntryBytes(documentList[i]); }, reporter, faults);
}

}  // namespace toc
