#pragma once
// The TOC recognition engine: takes the body lines of one document, finds its headings and
// writes one new-form TOC block in front of each.
#include <string>

#include "engine/document_kind_dictionary.h"
#include "engine/document_text.h"
#include "engine/engine_host.h"
#include "engine/engine_options.h"
#include "engine/toc_item.h"
#include "engine/upper_case_words_dict.h"
#include "store/lines.h"

namespace toc {

// Tocvert converts; Tocscan only looks: the scan leaves out the extraction of old blocks,
// three text repairs and the layout, and refuses the new form without a message.
enum class EngineVariant { Convert, Scan };

class TocProcessorBase {
public:
    explicit TocProcessorBase(const CUpperCaseWordsDict& upperWords) : upperWords(upperWords) {}
    virtual ~TocProcessorBase() = default;

    // Lays out items in the output form (asterisk line, wrapped text, aligned numbers).
    void LayOutItems();

    TocItems items;
    const CUpperCaseWordsDict& upperWords;
};

class TocRecognizer : public TocProcessorBase {
public:
    TocRecognizer(const CUpperCaseWordsDict& upperWords, const DocumentKindDictionary& kinds,
                  EngineVariant variant = EngineVariant::Convert, EngineHost* host = nullptr,
                  EngineOptions options = {});

    // Converts the lines in place. Leaves them untouched when there are none or when the
    // document already has the new TOC form (after telling the host, in Convert).
    void Run(Lines& lines);
    // The same on the editor's packed text.
    void Run(PackedLines& lines);

    Lines kindTitles;
    bool keepFirstItem = false;
    EngineVariant variant;
    EngineOptions options;  // opt-in extensions; off by default
private:
    void Recognize(DocumentText text);

    EngineHost& host_;
};

}  // namespace toc
