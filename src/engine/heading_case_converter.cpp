#include "engine/heading_case_converter.h"

namespace toc {
// Placeholder until the case converter lands.
std::string HeadingCaseConverter::ToSentenceCaseText(std::string_view text) { return std::string(text); }
void HeadingCaseConverter::ToSentenceCaseLines(Lines&) {}
std::string HeadingCaseConverter::ToUpperCaseText(std::string_view text) { return std::string(text); }
}  // namespace toc
