#include "outline/numbering_findings.h"

#include <algorithm>

#include "outline/numbering_check.h"
#include "scan/collect_finding_text.h"

namespace toc {

namespace {

bool HasOldFormFindings(const DocumentScan& scan) {
    return std::any_of(scan.findings.begin(), scan.findings.end(),
                       [](const TocFinding& f) { return f.reason == ReasonVersion70; });
}

// A document without old-form blocks went through the scan's engine as it stands: its
// findings "Отсутствует" are the headings, and a document with none has fewer than two.
Outline HeadingsTheScanFound(const SourceText& text, const DocumentScan& scan) {
    Outline outline;
    for (const TocFinding& finding : scan.findings) {
        if (finding.reason != ReasonNoToc)
            continue;
        OutlineItem item;
        item.line = item.blockLine = finding.line - text.headerLines() - 1;
        const std::vector<std::string_view> lines(finding.itemText.begin(), finding.itemText.end());
        item.text = JoinItemText(lines);
        outline.push_back(std::move(item));
    }
    return outline;
}

}  // namespace

Outline HeadingsToCheck(const SourceText& text, const ScanDictionaries& dictionaries,
                        const DocumentScan* scanned) {
    Outline outline = OutlineFromBlocks(text.textLines());
    if (!outline.empty())
        return outline;
    if (scanned && !HasOldFormFindings(*scanned))
        return HeadingsTheScanFound(text, *scanned);
    Lines lines = text.CopyTextLines();
    // Only old-form blocks need the converter's run, which takes them out of the text first;
    // the scan's run finds the same headings with less work.
    if (!FindOldTocMarks(lines).empty())
        return RecognizedOutline(std::move(lines), dictionaries.upperWords, dictionaries.kinds,
                                 dictionaries.engine);
    return ScannedOutline(std::move(lines), dictionaries.upperWords, dictionaries.kinds,
                          dictionaries.engine);
}

TocFindings NumberingFindings(const std::string& path, const SourceText& text,
                              const Outline& outline, bool contextLines) {
    std::vector<std::string_view> headings;
    headings.reserve(outline.size());
    for (const OutlineItem& item : outline) headings.push_back(item.text);
    const std::vector<NumberingBreak> breaks = CheckNumbering(headings);
    if (breaks.empty())
        return {};

    TocFindings findings;
    findings.reserve(breaks.size());
    const FindingTextCollector collector(text.textLines(), contextLines);
    for (const NumberingBreak& numberingBreak : breaks) {
        const OutlineItem& item = outline[numberingBreak.heading];
        TocFinding finding;
        finding.path = path;
        finding.documentNumber = text.documentNumber();
        finding.line = item.line + text.headerLines() + 1;
        finding.itemText = {item.text};
        FindingText context = collector.Collect(item.blockLine);
        finding.contextLines = std::move(context.contextLines);
        finding.contextFrom = context.contextFrom;
        finding.contextTo = context.contextTo;
        finding.reason = ReasonNumbering;
        finding.message = numberingBreak.message;
        findings.push_back(std::move(finding));
    }
    return findings;
}

}  // namespace toc
