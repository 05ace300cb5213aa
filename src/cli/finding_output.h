#pragma once
// How tocbatch scan prints a finding: a tab-separated line or a JSON object, in UTF-8.
#include <string>

#include "scan/toc_finding.h"

namespace toc::cli {

// Document number, line, reason and the item column's text, tab-separated, with "\n".
void AppendFindingText(std::string& out, const TocFinding& finding);
// One JSON object and "\n": path, documentNumber, line, itemText, contextLines, reason.
// Box codes show as the box-drawing characters they stand for, other control bytes as
// escapes.
void AppendFindingJson(std::string& out, const TocFinding& finding);

}  // namespace toc::cli
