#include "engine/write_toc.h"

namespace toc {
// Placeholder until the output stage lands.
void WriteToc(WriteTocInput) {}
void AssignLevels(TocItems&) {}
void ShiftAfterIntroduction(const Lines&, TocItems&) {}
void DropLeadingTitle(TocItems&, bool) {}
void FormNumberHeadings(TocItem&) {}
void LayOutItems(TocItems&) {}
void LayOutItem(TocItem&) {}
std::string Justify(std::string_view text, std::size_t) { return std::string(text); }
void AlignNumbers(TocItem&, std::size_t) {}
void CapitaliseKeyword(TocItem&) {}
void AdjustCase(TocItems&, const CUpperCaseWordsDict&) {}
void WriteBack(Lines&, const TocItems&) {}
}  // namespace toc
