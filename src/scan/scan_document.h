#pragma once
// The examination of one source document: old-form TOC blocks, or else the headings the
// engine finds in a document without any table of contents.
#include <optional>
#include <string>
#include <vector>

#include "engine/document_kind_dictionary.h"
#include "engine/engine_options.h"
#include "engine/upper_case_words_dict.h"
#include "scan/source_document.h"
#include "scan/toc_finding.h"

namespace toc {

struct ScanDictionaries {
    const CUpperCaseWordsDict& upperWords;
    const DocumentKindDictionary& kinds;
    EngineOptions engine = {};  // opt-in extensions; off by default
};

struct DocumentScan {
    TocFindings findings;
    bool listed = false;  // the document number goes into the document list
    // The text was cut off at an end-of-file byte at this offset; what follows it in the
    // file was not examined.
    std::optional<std::size_t> cutAtEndOfFileByte;
    bool noTextField = false;  // the file has no "$18" line: it is no document
};

// Every old-form block: an "ОГЛ" marker that has a next line, unless that line begins with
// "*" (the new form).
std::vector<OldTocMark> FindOldTocMarks(const Lines& textLines);

// Runs a fresh engine in the scan variant when the document has no old-form block.
// Without contextLines the findings carry no context lines.
DocumentScan ScanSourceDocument(const std::string& path, const SourceDocument& document,
                                const ScanDictionaries& dictionaries, bool contextLines = true);
DocumentScan ScanSourceText(const std::string& path, const SourceText& text,
                            const ScanDictionaries& dictionaries, bool contextLines = true);

}  // namespace toc
