#include "engine/item_cleanup.h"

namespace toc {
// Placeholder until the clean-up passes land.
void CutArticleReferences(TocItems&) {}
void JoinHyphenatedLines(TocItems&) {}
void DropMarkerLines(TocItems&) {}
void BlankControlCharacters(TocItems&) {}
void SortItems(TocItems&) {}
void AddFullStopToKeywordHeadings(TocItems&) {}
void MergeItemText(TocItems&) {}
void DropBlankText(TocItems&) {}
void PlaceAnnexItems(const Lines&, TocItems&) {}
void TrimAnnexNumber(TocItems&) {}
void DropDuplicateTitle(const Lines&, TocItems&) {}
void SpaceNumberRanges(TocItems&) {}
}  // namespace toc
