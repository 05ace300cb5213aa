#pragma once
// The layout takes the first full stop of a heading for the end of its number, and the case
// conversion for the end of a sentence; in an inserted number ("Статья 12.1.", "Глава 3.2.",
// "Раздел V.1.", "Глава 14.4-1.", "§ 2.1.") the first full stop is inside the number. The
// conversion and the TOC panel's level and case commands all pass such a heading through this
// one guard, so that the panel treats a block as the conversion did.
#include <functional>
#include <string>

#include "engine/toc_item.h"

namespace toc {

// Runs step over the items. With extended, the dots inside the number of each heading that
// opens with "Статья", "Глава", "Раздел", "Подраздел" or "§" (any case) are hidden from step
// and shown again after it; a keyword in capitals before such a number, or before one with a
// hyphen ("СТАТЬЯ 610-1."), is written as step's keyword capitalisation writes "Глава 3.";
// without, step sees the items as they are.
void WithWholeHeadingNumbers(TocItems& items, bool extended,
                             const std::function<void(TocItems&)>& step);

// The same for the text of one TOC block (the asterisk line, then the text lines, joined with
// line feeds) and a step that returns the converted text; no keyword is touched.
std::string WithWholeHeadingNumbers(const std::string& blockText, bool extended,
                                    const std::function<std::string(const std::string&)>& step);

}  // namespace toc
