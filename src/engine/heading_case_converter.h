#pragma once
// Sentence case (keeping the dictionary's words in their capitals) and capitals for the
// text of one TOC item laid out as a new-form block: element 0 the asterisk line, element 1
// the first text line, then the continuation lines.
#include <string>
#include <string_view>

#include "engine/toc_recognizer.h"

namespace toc {

class HeadingCaseConverter : public TocProcessorBase {
public:
    using TocProcessorBase::TocProcessorBase;

    std::string ToSentenceCaseText(std::string_view text);
    void ToSentenceCaseLines(Lines& lines);
    std::string ToUpperCaseText(std::string_view text);

    Lines parts;
};

}  // namespace toc
