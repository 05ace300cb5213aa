/*
 * Runs the recognition pipeline over one document's lines, which DocumentText holds either as
 * plain or as packed lines. Recognize checks the entry conditions, then walks kPasses in order,
 * skipping passes by variant and by the extended option, and hands every pass the same
 * PassContext. The recognizer's items are the state all passes share. The host is pumped before
 * the checks and between passes, and it is told about a new-form TOC.
 */
#include "engine/toc_recognizer.h"

#include <utility>

#include "engine/amendment_note.h"
#include "engine/heading_rank.h"
#include "engine/heading_recognizers.h"
#include "engine/item_cleanup.h"
#include "engine/toc_extraction.h"
#include "engine/write_toc.h"

namespace toc {
namespace {

// A function-local static gives host_, which is a reference, an object that outlives every
// recognizer built without a host.
EngineHost& NullHost() {
    static EngineHost host;
    return host;
}

struct PassContext {
    DocumentText text;
    LinesView lines;  // the text as the reading passes see it, taken anew after the first pass
    TocRecognizer& recognizer;
    EngineHost& host;
};

struct Pass {
    const char* name;
    void (*run)(PassContext&);
    bool inScan;                // Tocscan's variant runs it too
    bool extendedOnly = false;  // only with the extended recognition
};

// The pipeline, in the order the passes must run. Only the first and the last change the
// lines; every other pass reads them and works on the items.
constexpr Pass kPasses[] = {
    {"ExtractTocBlocks",
     [](PassContext& c) {
         // The generic lambda is handed whichever line-store pointer DocumentText holds and calls
         // the matching ExtractTocBlocks overload.
         std::visit([&](auto* lines) { ExtractTocBlocks(*lines, c.recognizer.items); }, c.text);
         // Extraction erases the old blocks, so the view taken before it no longer matches the
         // lines; every later pass reads this fresh view.
         c.lines = ViewOf(c.text);
     },
     false},
    {"CutArticleReferences", [](PassContext& c) { CutArticleReferences(c.recognizer.items); },
     false},
    {"JoinHyphenatedLines", [](PassContext& c) { JoinHyphenatedLines(c.recognizer.items); }, true},
    {"FindKindTitle",
     [](PassContext& c) { FindKindTitle(c.lines, c.recognizer.kindTitles, c.recognizer.items); },
     true},
    {"FindAnnexHeadings",
     [](PassContext& c) {
         FindAnnexHeadings(c.lines, c.recognizer.items, c.recognizer.keepFirstItem);
     },
     true},
    {"FindTitleBlocks", [](PassContext& c) { FindTitleBlocks(c.lines, c.recognizer.items); }, true},
    {"FindCentredHeadings", [](PassContext& c) { FindCentredHeadings(c.lines, c.recognizer.items); },
     true},
    {"FindArticles",
     [](PassContext& c) { FindArticles(c.lines, c.recognizer.items, c.recognizer.options); }, true},
    {"FindParagraphs", [](PassContext& c) { FindParagraphs(c.lines, c.recognizer.items); }, true,
     true},
    {"DropAmendmentNotes", [](PassContext& c) { DropAmendmentNotes(c.recognizer.items); }, true,
     true},
    {"SplitMultiHeadingItems",
     [](PassContext& c) { SplitMultiHeadingItems(c.lines, c.recognizer.items); }, true},
    {"DropMarkerLines", [](PassContext& c) { DropMarkerLines(c.recognizer.items); }, true},
    {"BlankControlCharacters", [](PassContext& c) { BlankControlCharacters(c.recognizer.items); },
     true},
    {"ClassifyRanks", [](PassContext& c) { ClassifyRanks(c.recognizer.items); }, true, true},
    {"SortItems", [](PassContext& c) { SortItems(c.recognizer.items); }, true},
    {"AddFullStopToKeywordHeadings",
     [](PassContext& c) { AddFullStopToKeywordHeadings(c.recognizer.items); }, true},
    {"MergeItemText", [](PassContext& c) { MergeItemText(c.recognizer.items); }, true},
    {"DropEchoedHeadings", [](PassContext& c) { DropEchoedHeadings(c.recognizer.items); }, true,
     true},
    {"DropBlankText", [](PassContext& c) { DropBlankText(c.recognizer.items); }, true},
    {"PlaceAnnexItems", [](PassContext& c) { PlaceAnnexItems(c.lines, c.recognizer.items); }, true},
    {"TrimAnnexNumber", [](PassContext& c) { TrimAnnexNumber(c.recognizer.items); }, false},
    {"DropDuplicateTitle",
     [](PassContext& c) { DropDuplicateTitle(c.recognizer.kindTitles, c.recognizer.items); },
     true},
    {"SpaceNumberRanges", [](PassContext& c) { SpaceNumberRanges(c.recognizer.items); }, false},
    {"WriteToc",
     [](PassContext& c) {
         TocRecognizer& r = c.recognizer;
         WriteToc({c.text, r.items, r.keepFirstItem, r.upperWords,
                   r.variant == EngineVariant::Convert, &c.host, r.options.extended});
     },
     true},
};

}  // namespace

// The name is qualified because, inside the member, the unqualified name would find this member
// itself rather than the free function on the items.
void TocProcessorBase::LayOutItems() { toc::LayOutItems(items); }

// The titles are copied from the dictionary once, here, and a null host falls back to NullHost.
TocRecognizer::TocRecognizer(const CUpperCaseWordsDict& upperWords,
                             const DocumentKindDictionary& kinds, EngineVariant variant,
                             EngineHost* host, EngineOptions options)
    : TocProcessorBase(upperWords),
      kindTitles(kinds.MatchingTitles()),
      variant(variant),
      options(std::move(options)),
      host_(host ? *host : NullHost()) {}

void TocRecognizer::Run(Lines& lines) {
    Recognize(DocumentText(&lines));
}

void TocRecognizer::Run(PackedLines& lines) {
    Recognize(DocumentText(&lines));
}

void TocRecognizer::Recognize(DocumentText text) {
    host_.Pump();
    // An empty text returns before items are cleared, so items from an earlier run stay as they
    // were.
    if (ViewOf(text).empty()) return;
    items.clear();
    // Items are already cleared at this point, so a new-form document leaves none; Convert reports
    // it and Scan returns silently.
    if (HasNewFormToc(ViewOf(text))) {
        if (variant == EngineVariant::Convert)
            host_.ShowError(
                "Документ содержит оглавление формата Лексиум 9.0!\n"
                "Конвертация документа невозможна.");
        return;
    }
    PassContext context{text, ViewOf(text), *this, host_};
    bool first = true;
    for (const Pass& pass : kPasses) {
        // Scan skips the extraction, so lines stays the view of the unchanged text for every pass.
        if (variant == EngineVariant::Scan && !pass.inScan) continue;
        if (pass.extendedOnly && !options.extended) continue;
        // The host was pumped on entry, so here the pump goes only between passes and not before
        // the first pass that runs.
        if (!first) host_.Pump();
        first = false;
        pass.run(context);
    }
}

}  // namespace toc
