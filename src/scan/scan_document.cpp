#include "scan/scan_document.h"

#include "engine/toc_recognizer.h"
#include "scan/collect_finding_text.h"
#include "store/marker_line.h"

namespace toc {
namespace {

TocFinding MakeFinding(const std::string& path, const SourceDocument& document, int index,
                       Lines itemText, Lines contextLines, FindingReason reason) {
    return {path,
            document.documentNumber,
            index + document.headerLines + 1,
            std::move(itemText),
            std::move(contextLines),
            reason};
}

DocumentScan OldTocFindings(const std::string& path, const SourceDocument& document,
                            const std::vector<OldTocMark>& marks) {
    DocumentScan scan{{}, true};
    const FindingTextCollector collector(document.textLines);
    for (const OldTocMark& mark : marks) {
        FindingText text = collector.Collect(mark.index);
        scan.findings.push_back(MakeFinding(path, document, mark.index, std::move(text.itemText),
                                            std::move(text.contextLines), ReasonVersion70));
    }
    return scan;
}

DocumentScan EngineFindings(const std::string& path, const SourceDocument& document,
                            const ScanDictionaries& dictionaries) {
    TocRecognizer recognizer(dictionaries.upperWords, dictionaries.kinds, EngineVariant::Scan);
    Lines copy = document.textLines;
    recognizer.Run(copy);
    // A single heading is no table of contents worth reporting.
    if (recognizer.items.size() < 2)
        return {};

    DocumentScan scan{{}, true};
    scan.findings.reserve(recognizer.items.size());
    const FindingTextCollector collector(document.textLines);
    for (TocItem& item : recognizer.items) {
        FindingText text = collector.Collect(item.line);
        scan.findings.push_back(MakeFinding(path, document, item.line, std::move(item.text),
                                            std::move(text.contextLines), ReasonNoToc));
    }
    return scan;
}

}  // namespace

std::vector<OldTocMark> FindOldTocMarks(const Lines& textLines) {
    std::vector<OldTocMark> marks;
    for (std::size_t k = 0; k + 1 < textLines.size(); ++k) {
        if (!IsMarker(textLines[k], Marker::TocOpen))
            continue;
        const std::string& next = textLines[k + 1];
        if (!next.empty() && next.front() == '*')
            continue;
        marks.push_back({static_cast<int>(k), next});
    }
    return marks;
}

DocumentScan ScanSourceDocument(const std::string& path, const SourceDocument& document,
                                const ScanDictionaries& dictionaries) {
    const std::vector<OldTocMark> marks = FindOldTocMarks(document.textLines);
    if (!marks.empty())
        return OldTocFindings(path, document, marks);
    return EngineFindings(path, document, dictionaries);
}

DocumentScan ScanDocument(const std::string& path, const ScanDictionaries& dictionaries) {
    return ScanSourceDocument(path, ReadSourceDocument(path), dictionaries);
}

}  // namespace toc
