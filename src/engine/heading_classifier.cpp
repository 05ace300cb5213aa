#include "engine/heading_classifier.h"

namespace toc {
// Placeholder until the classifier lands.
bool IsMarkerLine(std::string_view) { return false; }
bool IsFormatMarker(std::string_view) { return false; }
bool IsNumberedHeading(std::string_view) { return false; }
bool IsNumberedAfterKeyword(std::string_view) { return false; }
bool IsStructuralHeading(std::string_view) { return false; }
bool IsNumberedText(std::string_view) { return false; }
bool IsConvertibleHeading(std::string_view) { return false; }
bool IsArticleHeading(std::string_view) { return false; }
bool IsDigitsAndDashes(std::string_view) { return false; }
TocItemKind ClassifyHeading(std::string_view) { return KindOther; }
TocItemKind ClassifyBlock(const Lines&) { return KindOther; }
int CountHeadingLines(const Lines&) { return 1; }
std::size_t NumberEnd(std::string_view) { return 0; }
}  // namespace toc
