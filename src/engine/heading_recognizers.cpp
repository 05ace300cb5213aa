/*
 * Definitions for the body-text heading passes: NormalisedText gives an empty string, IsNewItem
 * accepts every candidate, and each Find or Split pass leaves the items unchanged.
 */
#include "engine/heading_recognizers.h"

namespace toc {
// Placeholder until the recognisers land.
std::string NormalisedText(const TocItem&) { return {}; }
bool IsNewItem(const TocItems&, const TocItem&) { return true; }
void FindKindTitle(const Lines&, const Lines&, TocItems&) {}
void FindAnnexHeadings(const Lines&, TocItems&, bool&) {}
void FindTitleBlocks(const Lines&, TocItems&) {}
void FindCentredHeadings(const Lines&, TocItems&) {}
void FindArticles(const Lines&, TocItems&) {}
void SplitMultiHeadingItems(const Lines&, TocItems&) {}
}  // namespace toc
