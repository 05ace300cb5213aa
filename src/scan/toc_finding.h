#pragma once
// One offending table-of-contents item found by the scan.
#include <cstdint>
#include <string>

#include "store/lines.h"

namespace toc {

enum FindingReason : std::int32_t {
    ReasonNoToc = 0,      // headings without any table of contents ("Отсутствует")
    ReasonVersion70 = 1,  // an old-form TOC block ("Версия 7.0")
    ReasonNumbering = 2,  // a heading out of turn ("Нумерация"); never in Tocscan's files
};

struct TocFinding {
    std::string path;            // full path of the source file
    std::string documentNumber;  // code page 1251; empty when the file has none
    int line = 0;                // 1-based file line, header lines counted
    Lines itemText;              // code page 1251
    Lines contextLines;          // the lines around the item, code 4 shown as '#'
    std::int32_t reason = ReasonNoToc;
    std::string message = {};  // ReasonNumbering: what was expected and what came, code page 1251
    // The same context as text lines [contextFrom, contextTo) of the document, always set: a
    // scan asked for no copies leaves contextLines empty, and a caller that kept the text
    // shows the context from it.
    int contextFrom = 0;
    int contextTo = 0;

    friend bool operator==(const TocFinding&, const TocFinding&) = default;
};

using TocFindings = std::vector<TocFinding>;

// An old-form TOC block: the index of its opening marker among the text lines and a copy
// of the line after it.
struct OldTocMark {
    int index = 0;
    std::string nextLine;
};

}  // namespace toc
