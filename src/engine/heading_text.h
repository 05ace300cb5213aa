#pragma once
// The text of a heading that stands in the body text itself (an article, a paragraph "§ 1."):
// its lines from the heading line to the line that ends it.
#include <cstddef>

#include "store/lines.h"

namespace toc {

struct CollectedHeading {
    Lines text;       // the heading's lines, marker lines left out
    std::size_t end;  // the line that ended it (or the line count)
};

// From line `first`: the text ends at a blank line, at "(в ред.", at a marker named with "Г",
// or at the end of the lines; with the extended recognition also at any amendment note.
CollectedHeading CollectHeading(const Lines& lines, std::size_t first, bool extended);

// The most lines a heading may take: the standard nine, twenty with the extended recognition
// (modern articles run to 13 lines).
std::size_t MaxHeadingLines(bool extended);

// A title that ends like a sentence (".", ":", "-") is not a heading: only its number is kept.
bool EndsSentence(const std::string& line);

}  // namespace toc
