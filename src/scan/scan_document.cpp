/*
 * Examines one source document for table-of-contents problems, from either a fully read
 * SourceDocument or a SourceText buffer. Both entry points wrap their document in a DocumentView
 * and hand Examine a way to walk the lines and a way to copy them. Examine first looks for
 * old-form blocks with FindMarks; each mark becomes a ReasonVersion70 finding. Without marks, the
 * recognizer runs on a copy of the lines, and when it finds at least two items each becomes a
 * ReasonNoToc finding. Finding texts come from a FindingTextCollector built only after the engine
 * and its copy are gone.
 */
#include "scan/scan_document.h"

#include <functional>
#include <span>
#include <string_view>

#include "engine/toc_recognizer.h"
#include "scan/collect_finding_text.h"
#include "store/marker_line.h"

namespace toc {
namespace {

// What the examination needs of a document, whichever way it was read. The lines are asked
// for only once the engine's copy is gone.
struct DocumentView {
    const std::string& path;
    // Called at most once per examination, by whichever of OldTocFindings or EngineFindings builds
    // the collector, and not at all when there is nothing to report.
    std::function<std::span<const std::string_view>()> lines;
    // Added to a text-line index to give the file line; see MakeFinding.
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

// Every "ОГЛ" marker with a next line that does not begin with "*"; forEachLine(visit) hands
// the lines over in order.
template <typename ForEachLine>
std::vector<OldTocMark> FindMarks(ForEachLine forEachLine) {
    std::vector<OldTocMark> marks;
    int index = 0;
    // True when the previous line was a TocOpen marker; a marker on the last line therefore yields
    // no mark.
    bool afterOpen = false;
    forEachLine([&](std::string_view line) {
        if (afterOpen && (line.empty() || line.front() != '*'))
            marks.push_back({index - 1, std::string(line)});
        afterOpen = IsMarker(line, Marker::TocOpen);
        ++index;
    });
    return marks;
}

DocumentScan OldTocFindings(const DocumentView& document, const std::vector<OldTocMark>& marks) {
    // Listed in the document list; marks is not empty here, so there is at least one finding.
    DocumentScan scan{{}, true, std::nullopt, false};
    scan.findings.reserve(marks.size());
    const FindingTextCollector collector(document.lines(), document.contextLines);
    for (const OldTocMark& mark : marks) {
        FindingText text = collector.Collect(mark.index);
        // The item text is taken out of text before text is moved into MakeFinding, so neither
        // argument depends on the order in which the arguments are evaluated.
        Lines itemText = std::move(text.itemText);
        scan.findings.push_back(MakeFinding(document, mark.index, std::move(itemText),
                                            std::move(text), ReasonVersion70));
    }
    return scan;
}

DocumentScan EngineFindings(const DocumentView& document, Lines copy,
                            const ScanDictionaries& dictionaries) {
    TocItems items;
    {
        TocRecognizer recognizer(dictionaries.upperWords, dictionaries.kinds, EngineVariant::Scan,
                                 nullptr, dictionaries.engine);
        recognizer.Run(copy);
        items = std::move(recognizer.items);
        // Assigning a fresh Lines releases the copy's storage now rather than at the end of the
        // function.
        copy = Lines();
    }
    // A single heading is no table of contents worth reporting.
    if (items.size() < 2)
        return {};

    // Unlike the empty result returned above, whose listed is false, this one puts the document
    // into the list.
    DocumentScan scan{{}, true, std::nullopt, false};
    scan.findings.reserve(items.size());
    const FindingTextCollector collector(document.lines(), document.contextLines);
    for (TocItem& item : items) {
        scan.findings.push_back(MakeFinding(document, item.line, std::move(item.text),
                                            collector.Collect(item.line), ReasonNoToc));
    }
    return scan;
}

// makeCopy gives the lines for the engine, which changes them.
template <typename ForEachLine, typename MakeCopy>
DocumentScan Examine(const DocumentView& document, const ScanDictionaries& dictionaries,
                     ForEachLine forEachLine, MakeCopy makeCopy) {
    // The marker pass walks every line before any copy is made; the copy for the engine is made
    // only when it finds no mark.
    const std::vector<OldTocMark> marks = FindMarks(forEachLine);
    if (!marks.empty())
        return OldTocFindings(document, marks);
    return EngineFindings(document, makeCopy(), dictionaries);
}

}  // namespace

std::vector<OldTocMark> FindOldTocMarks(const Lines& textLines) {
    return FindMarks([&](auto visit) {
        for (const std::string& line : textLines) visit(line);
    });
}

DocumentScan ScanSourceDocument(const std::string& path, const SourceDocument& document,
                                const ScanDictionaries& dictionaries, bool contextLines) {
    std::vector<std::string_view> views;
    // Views into document.textLines, made on the first call and reused; they stay valid while
    // document lives.
    const auto lines = [&]() -> std::span<const std::string_view> {
        if (views.empty())
            views.assign(document.textLines.begin(), document.textLines.end());
        return views;
    };
    // The engine gets a full copy of textLines, since it changes its lines; the document itself
    // stays as read.
    return Examine(
        {path, lines, document.headerLines, document.documentNumber, contextLines}, dictionaries,
        [&](auto visit) {
            for (const std::string& line : document.textLines) visit(line);
        },
        [&] { return document.textLines; });
}

DocumentScan ScanSourceText(const std::string& path, const SourceText& text,
                            const ScanDictionaries& dictionaries, bool contextLines) {
    const auto lines = [&]() -> std::span<const std::string_view> { return text.textLines(); };
    DocumentScan scan = Examine(
        {path, lines, text.headerLines(), text.documentNumber(), contextLines}, dictionaries,
        [&](auto visit) { text.ForEachTextLine(visit); }, [&] { return text.CopyTextLines(); });
    // Set after Examine, so these flags hold even for the empty result of a document with too few
    // headings.
    scan.cutAtEndOfFileByte = text.cutAtEndOfFileByte();
    scan.noTextField = !text.hasTextField();
    return scan;
}

}  // namespace toc
