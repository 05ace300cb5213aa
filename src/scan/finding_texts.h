#pragma once
// The texts a finding is shown with: the list columns, the viewer's labels and its block in
// the saved report. All in code page 1251.
#include <string>

#include "scan/toc_finding.h"

namespace toc {

// "Версия 7.0", "Отсутствует" or "Нумерация".
std::string ReasonText(std::int32_t reason);

// The item column: the first line of the item text, followed by " ..." unless the item
// text has exactly one line; empty for a finding without item text.
std::string ItemColumnText(const TocFinding& finding);
std::string ItemColumnText(const Lines& itemText);

// The viewer's labels; index is 0-based.
std::string ViewerCounterText(int index, int count);
std::string ViewerDocumentText(const TocFinding& finding);
std::string ViewerLineText(const TocFinding& finding);

// One finding's block in the report, "\n" line breaks, without the separator that follows.
std::string ReportText(const TocFinding& finding);
std::string ReportText(const std::string& documentNumber, int line, const Lines& itemText);

}  // namespace toc
