#pragma once
// What a command on the editor text does, as line ranges to replace. The editor applies all
// replacements of one command as one undo step, the last one first.
#include <string_view>
#include <vector>

#include "store/lines.h"

namespace toc {

struct LineReplacement {
    int first = 0;  // the first line replaced
    int count = 0;  // how many lines are replaced; 0 inserts in front of line first
    Lines lines;    // what takes their place

    friend bool operator==(const LineReplacement&, const LineReplacement&) = default;
};

using LineReplacements = std::vector<LineReplacement>;  // ascending, not overlapping

// A line as the document has it: without the carriage returns the editor may hold at its end.
inline std::string_view DocumentLine(std::string_view shown) {
    while (!shown.empty() && shown.back() == '\r') shown.remove_suffix(1);
    return shown;
}

// The text split at every line feed, an empty last piece included: the lines that a text
// put between two marker lines becomes.
Lines SplitAtEveryLineFeed(std::string_view text);

// The editor's text (code page 1251) as the document's lines: cut at every line feed, the
// piece after the last one kept only when not empty, carriage returns at each piece's end
// removed.
Lines SplitEditorText(std::string_view text);

// The lines after the replacements, built in one sweep.
Lines ApplyReplacements(const Lines& lines, const LineReplacements& replacements);

}  // namespace toc
