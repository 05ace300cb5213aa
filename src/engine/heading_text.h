#pragma once
// The text of a heading that stands in the body text itself (an article, a paragraph "§ 1."):
// its lines from the heading line to the line that ends it.
#include <cstddef>

#include "engine/heading_classifier.h"
#include "engine/text.h"
#include "store/lines.h"
#include "store/lines_view.h"

namespace toc {

struct CollectedHeading {
    Lines text;       // the heading's lines, marker lines left out
    std::size_t end;  // the line that ended it (or the line count)
};

// From line `first`: the text ends at a blank line, at "(в ред.", at a marker named with "Г",
// or at the end of the lines; with the extended recognition also at any amendment note.
CollectedHeading CollectHeading(LinesView lines, std::size_t first, bool extended);

// The most lines a heading may take: the standard nine, twenty with the extended recognition
// (modern articles run to 13 lines).
std::size_t MaxHeadingLines(bool extended);

// A title that ends like a sentence (".", ":", "-") is not a heading: only its number is kept.
bool EndsSentence(const std::string& line);

// The line an item of the heading at line i goes in front of: the first of the marker lines
// right above the heading, which belong to it.
std::size_t HeadingPosition(LinesView lines, std::size_t i);

// Scans the lines from index 1 for headings that follow a gap (a blank or marker line) and
// that isHeading(line) accepts; take(i, position) collects the heading at line i, whose item
// goes in front of position (the first of the marker lines right above it), and returns the
// line that ended it. The scan resumes after that line, which counts as a gap.
template <typename IsHeading, typename Take>
void ScanHeadingsAfterGaps(LinesView lines, IsHeading isHeading, Take take) {
    bool afterGap = false;
    for (std::size_t i = 1; i < lines.size();) {
        const bool gap = IsBlankLine(lines[i]) || IsMarkerLine(lines[i]);
        if (gap || !afterGap || !isHeading(lines[i])) {
            afterGap = gap;
            ++i;
            continue;
        }
        const std::size_t end = take(i, HeadingPosition(lines, i));
        afterGap = true;
        i = end + 1;
    }
}

}  // namespace toc
