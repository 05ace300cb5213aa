/*
 * Gives the viewer the lines around a finding. Lines kept with the finding are used as they are;
 * otherwise the file is read again, but only after its present stamp has been compared with the
 * one the scan saw. The finding's line number is then turned into an index into the document's
 * text lines, and CollectFindingText picks the context around it.
 */
#include "tocscan/finding_context.h"

#include "scan/collect_finding_text.h"
#include "scan/source_document.h"

namespace toc {

bool LoadFindingContext(const TocFinding& finding, const FileStamp* scanned, Lines& context,
                        std::string& error) {
    if (!finding.contextLines.empty()) {
        context = finding.contextLines;
        return true;
    }
    // A file that is gone says so when it is read below.
    const std::optional<FileStamp> now = StampOf(finding.path);
    // The stamps are compared only when both are known; without the scanned stamp, or when the
    // file cannot be stamped now, the read below decides.
    if (scanned && now && *now != *scanned) {
        error = "Файл " + finding.path +
                " изменился после проверки: строк, найденных в нём при проверке, на прежнем "
                "месте может уже не быть.\nПроверьте его снова, чтобы увидеть их.";
        return false;
    }
    SourceDocument document;
    try {
        // A ScanError becomes the returned message; any other exception passes to the caller.
        document = ReadSourceDocument(finding.path);
    } catch (const ScanError& e) {
        error = e.what();
        return false;
    }
    const long long start = static_cast<long long>(finding.line) - document.headerLines - 1;
    // Computed as long long so that a line inside the header gives a negative start instead of
    // wrapping around.
    if (start < 0 || start >= static_cast<long long>(document.textLines.size())) {
        error = "Файл " + finding.path + " изменился после проверки: строки " +
                std::to_string(finding.line) + " в нём больше нет.";
        return false;
    }
    context = CollectFindingText(document.textLines, static_cast<int>(start)).contextLines;
    return true;
}

}  // namespace toc
