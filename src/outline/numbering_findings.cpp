#include "outline/numbering_findings.h"

#include "outline/numbering_check.h"
#include "scan/collect_finding_text.h"

namespace toc {

Outline HeadingsToCheck(const SourceText& text, const ScanDictionaries& dictionaries) {
    Outline outline = OutlineFromBlocks(text.textLines());
    if (!outline.empty())
        return outline;
    return RecognizedOutline(text.CopyTextLines(), dictionaries.upperWords, dictionaries.kinds);
}

TocFindings NumberingFindings(const std::string& path, const SourceText& text,
                              const Outline& outline, bool contextLines) {
    std::vector<std::string> headings;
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
        if (contextLines)
            finding.contextLines = collector.Collect(item.blockLine).contextLines;
        finding.reason = ReasonNumbering;
        finding.message = numberingBreak.message;
        findings.push_back(std::move(finding));
    }
    return findings;
}

}  // namespace toc
