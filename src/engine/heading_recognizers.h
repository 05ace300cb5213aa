#pragma once
// The passes that find headings in the body text itself. They read the lines and append
// items; none changes the lines.
#include <string>

#include "engine/engine_options.h"
#include "engine/toc_item.h"
#include "store/lines.h"
#include "store/lines_view.h"

namespace toc {

// The item's text lines, each behind one space, trimmed, upper-cased, runs of spaces
// reduced (when longer than two characters).
std::string NormalisedText(const TocItem& item);
// No item within 20 lines already contains the candidate's normalised text, or is contained
// in it.
bool IsNewItem(const TocItems& items, const TocItem& candidate);

void FindKindTitle(LinesView lines, const Lines& kindTitles, TocItems& items);
void FindAnnexHeadings(LinesView lines, TocItems& items, bool& keepFirstItem);
void FindTitleBlocks(LinesView lines, TocItems& items);
void FindCentredHeadings(LinesView lines, TocItems& items);
// Extended options: inserted article numbers, and the law-like gate reading the title.
void FindArticles(LinesView lines, TocItems& items, const EngineOptions& options = {});
// Extended: paragraphs "§ 1. ..." written as plain text lines after a gap.
void FindParagraphs(LinesView lines, TocItems& items);
void SplitMultiHeadingItems(LinesView lines, TocItems& items);

}  // namespace toc
