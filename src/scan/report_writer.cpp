#include "scan/report_writer.h"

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

}  // namespace

std::string ReportEntryBytes(const TocFinding& finding) {
    std::string out;
    AppendEntry(out, ReportText(finding));
    return out;
}

std::string ReportBytes(const TocFindings& findings) {
    std::string out;
    for (const TocFinding& finding : findings) AppendEntry(out, ReportText(finding));
    return out;
}

std::string ReportBytes(const FindingStore& findings) {
    std::string out;
    for (std::size_t i = 0; i < findings.size(); ++i)
        AppendEntry(
            out, ReportText(findings.DocumentOf(i).number, findings.Line(i), findings.ItemText(i)));
    return out;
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
