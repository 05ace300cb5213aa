#include "scan/report_writer.h"

#include <algorithm>

#include "scan/finding_texts.h"

namespace toc {
namespace {

constexpr std::string_view kSeparator =
    "\r\n\r\n--------------------------------------------------------------------\r\n\r\n";

// The report is a text-mode file: every line feed goes out as CR LF.
void AppendTextMode(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
}

bool Save(const std::string& path, const std::string& bytes, ErrorReporter& reporter,
          const WriteFaults& faults) {
    std::string error;
    if (WriteFileAtomically(path, bytes, error, faults))
        return true;
    // The path and the reason let the user mend the cause (a full disk, no access).
    reporter.ShowError("Ошибка сохранения файла " + path + "!\n" + error, MessageIcon::Error);
    return false;
}

void AppendEntry(std::string& out, const std::string& reportText) {
    AppendTextMode(out, reportText);
    out += kSeparator;
}

std::size_t EntrySize(const std::string& reportText) {
    return reportText.size() +
           static_cast<std::size_t>(std::count(reportText.begin(), reportText.end(), '\n')) +
           kSeparator.size();
}

// The report of count findings, textOf(i) the report text of finding i. Measured first, so
// that the report of millions of findings takes its own size once, not the double that a
// growing string passes through.
template <typename TextOf>
std::string BuildReport(std::size_t count, TextOf textOf) {
    std::size_t size = 0;
    for (std::size_t i = 0; i < count; ++i) size += EntrySize(textOf(i));
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < count; ++i) AppendEntry(out, textOf(i));
    return out;
}

}  // namespace

std::string ReportEntryBytes(const TocFinding& finding) {
    std::string out;
    AppendEntry(out, ReportText(finding));
    return out;
}

std::string ReportBytes(const TocFindings& findings) {
    return BuildReport(findings.size(), [&](std::size_t i) { return ReportText(findings[i]); });
}

std::string ReportBytes(const FindingStore& findings) {
    return BuildReport(findings.size(), [&](std::size_t i) {
        return ReportText(findings.DocumentOf(i).number, findings.Line(i), findings.ItemText(i));
    });
}

std::string DocumentListEntryBytes(const std::string& documentNumber) {
    std::string out;
    AppendTextMode(out, documentNumber);
    out += "\r\n";
    return out;
}

std::string DocumentListBytes(const Lines& documentList) {
    std::string out;
    for (const std::string& number : documentList) out += DocumentListEntryBytes(number);
    return out;
}

bool SaveReport(const std::string& path, const TocFindings& findings, ErrorReporter& reporter,
                const WriteFaults& faults) {
    return Save(path, ReportBytes(findings), reporter, faults);
}

bool SaveReport(const std::string& path, const FindingStore& findings, ErrorReporter& reporter,
                const WriteFaults& faults) {
    return Save(path, ReportBytes(findings), reporter, faults);
}

bool SaveDocumentList(const std::string& path, const Lines& documentList, ErrorReporter& reporter,
                      const WriteFaults& faults) {
    return Save(path, DocumentListBytes(documentList), reporter, faults);
}

}  // namespace toc
