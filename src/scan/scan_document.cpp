#include "scan/scan_document.h"

#include <span>
#include <string_view>

#include "engine/toc_recognizer.h"
#include "scan/collect_finding_text.h"
#include "store/marker_line.h"

namespace toc {
namespace {

// What the examination needs of a document, whichever way it was read.
struct DocumentView {
    const std::string& path;
    std::span<const std::string_view> lines;
    int headerLines;
    const std::string& documentNumber;
    bool contextLines;
};

TocFinding MakeFinding(const DocumentView& document, int index, Lines itemText, FindingText text,
                       FindingReason reason) {
    TocFinding finding{
        document.path,       document.documentNumber,      index + document.headerLines + 1,
        std::move(itemText), std::move(text.contextLines), reason};
    finding.contextFrom = text.contextFrom;
    finding.contextTo = text.contextTo;
    return finding;
}

template <typename LineList>
std::vector<OldTocMark> FindMarks(const LineList& lines) {
    std::vector<OldTocMark> marks;
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
        if (!IsMarker(lines[k], Marker::TocOpen))
            continue;
        const std::string_view next = lines[k + 1];
        if (!next.empty() && next.front() == '*')
            continue;
        marks.push_back({static_cast<int>(k), std::string(next)});
    }
    return marks;
}

DocumentScan OldTocFindings(const DocumentView& document, const std::vector<OldTocMark>& marks) {
    DocumentScan scan{{}, true, std::nullopt};
    scan.findings.reserve(marks.size());
    const FindingTextCollector collector(document.lines, document.contextLines);
    for (const OldTocMark& mark : marks) {
        FindingText text = collector.Collect(mark.index);
        Lines itemText = std::move(text.itemText);
        scan.findings.push_back(MakeFinding(document, mark.index, std::move(itemText),
                                            std::move(text), ReasonVersion70));
    }
    return scan;
}

DocumentScan EngineFindings(const DocumentView& document, Lines copy,
                            const ScanDictionaries& dictionaries) {
    TocRecognizer recognizer(dictionaries.upperWords, dictionaries.kinds, EngineVariant::Scan,
                             nullptr, dictionaries.engine);
    recognizer.Run(copy);
    // A single heading is no table of contents worth reporting.
    if (recognizer.items.size() < 2)
        return {};

    DocumentScan scan{{}, true, std::nullopt};
    scan.findings.reserve(recognizer.items.size());
    const FindingTextCollector collector(document.lines, document.contextLines);
    for (TocItem& item : recognizer.items) {
        scan.findings.push_back(MakeFinding(document, item.line, std::move(item.text),
                                            collector.Collect(item.line), ReasonNoToc));
    }
    return scan;
}

// makeCopy gives the lines for the engine, which changes them.
template <typename MakeCopy>
DocumentScan Examine(const DocumentView& document, const ScanDictionaries& dictionaries,
                     MakeCopy makeCopy) {
    const std::vector<OldTocMark> marks = FindMarks(document.lines);
    if (!marks.empty())
        return OldTocFindings(document, marks);
    return EngineFindings(document, makeCopy(), dictionaries);
}

}  // namespace

std::vector<OldTocMark> FindOldTocMarks(const Lines& textLines) {
    return FindMarks(textLines);
}

DocumentScan ScanSourceDocument(const std::string& path, const SourceDocument& document,
                                const ScanDictionaries& dictionaries, bool contextLines) {
    const std::vector<std::string_view> lines(document.textLines.begin(), document.textLines.end());
    return Examine({path, lines, document.headerLines, document.documentNumber, contextLines},
                   dictionaries, [&] { return document.textLines; });
}

DocumentScan ScanSourceText(const std::string& path, const SourceText& text,
                            const ScanDictionaries& dictionaries, bool contextLines) {
    DocumentScan scan =
        Examine({path, text.textLines(), text.headerLines(), text.documentNumber(), contextLines},
                dictionaries, [&] { return text.CopyTextLines(); });
    scan.cutAtEndOfFileByte = text.cutAtEndOfFileByte();
    return scan;
}

}  // namespace toc
