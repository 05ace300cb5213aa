/*
 * Reads a heading from the body text: CollectHeading gathers lines until EndsHeading stops it, and
 * HeadingPosition steps back over the marker lines above to find where the item goes.
 */
#include "engine/heading_text.h"

#include "engine/amendment_note.h"
#include "engine/heading_classifier.h"
#include "engine/text.h"
#include "store/cp1251_literal.h"

namespace toc {
namespace {

bool EndsHeading(std::string_view line, bool extended) {
    constexpr char kG = "Г"_cp[0];
    return IsBlankLine(line) || line.starts_with("(в ред."_cp) ||
           (line.size() >= 3 && line[0] == '\x04' && line[1] == '\x04' && line[2] == kG) ||
           (extended && OpensAmendmentNote(line));
}

}  // namespace

CollectedHeading CollectHeading(LinesView lines, std::size_t first, bool extended) {
    CollectedHeading heading{{}, first};
    // The stopping line is not taken into the text but is left in end; with no stopping line, end
    // equals lines.size().
    for (; heading.end < lines.size() && !EndsHeading(lines[heading.end], extended); ++heading.end)
        if (!IsMarkerLine(lines[heading.end]))
            heading.text.emplace_back(lines[heading.end]);
    return heading;
}

// Example: marker lines at 4 and 5 above a heading at 6 give 4; an i of 0 is returned unchanged.
std::size_t HeadingPosition(LinesView lines, std::size_t i) {
    while (i > 0 && IsMarkerLine(lines[i - 1])) --i;
    return i;
}

std::size_t MaxHeadingLines(bool extended) {
    return extended ? 20 : 9;
}

bool EndsSentence(const std::string& line) {
    // Trailing spaces are dropped first, so a line ending in a full stop and then spaces still
    // counts as a sentence.
    const std::string trimmed = TrimRight(line);
    return trimmed.ends_with('.') || trimmed.ends_with(':') || trimmed.ends_with('-');
}

}  // namespace toc
