#pragma once
// The numbering check of one document as findings, in the scan's terms: each heading out of
// turn is a finding "Нумерация" at the heading's line.
#include <string>

#include "outline/outline.h"
#include "scan/scan_document.h"
#include "scan/source_document.h"
#include "scan/toc_finding.h"

namespace toc {

// The headings the check reads: the new-form blocks of the document, or, when it has none,
// what the engine would write into it. When the scan has examined the document already, the
// headings its engine found are taken instead of running the engine again (their levels are
// not known and left at 1; the check needs none).
Outline HeadingsToCheck(const SourceText& text, const ScanDictionaries& dictionaries,
                        const DocumentScan* scanned = nullptr);

// The breaks in the numbering of the outline's items. The findings carry the item's text,
// the message, and (when asked) the lines around the item's block.
TocFindings NumberingFindings(const std::string& path, const SourceText& text,
                              const Outline& outline, bool contextLines);

}  // namespace toc
