#pragma once
// The passes that repair item text, place appendix items and remove repeated items. None
// changes the body lines.
#include <vector>

#include "engine/toc_item.h"
#include "store/lines.h"
#include "store/lines_view.h"

namespace toc {

void CutArticleReferences(TocItems& items);
void JoinHyphenatedLines(TocItems& items);
void DropMarkerLines(TocItems& items);
void BlankControlCharacters(TocItems& items);
void SortItems(TocItems& items);  // by line, ascending
void AddFullStopToKeywordHeadings(TocItems& items);
void MergeItemText(TocItems& items);
// Extended: of two neighbours that give the same heading, with and without a full stop at
// its end, only the one without stays.
void DropEchoedHeadings(TocItems& items);
void DropBlankText(TocItems& items);
void PlaceAnnexItems(LinesView lines, TocItems& items);
void TrimAnnexNumber(TocItems& items);
void DropDuplicateTitle(const Lines& kindTitles, TocItems& items);
void SpaceNumberRanges(TocItems& items);

// Removes the items marked in removed (one mark per item), the rest keeping their order.
void RemoveMarked(TocItems& items, const std::vector<char>& removed);

}  // namespace toc
