#pragma once
// The text of a title or centred block, collected up to the "!!!" marker that closes it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "store/lines.h"
#include "store/lines_view.h"
#include "store/marker_line.h"

namespace toc {

class FormattedBlockText {
public:
    // Takes the next line of the block; true when it closes the block, whose text is then
    // ready. A line holding the closing marker anywhere is never text, but only one that begins
    // with it closes the block, and only once some text has been collected.
    bool Add(std::string_view line) {
        if (line.find(MarkerLine(Marker::BlockEnd)) == std::string_view::npos) {
            lines_.emplace_back(line);
            return false;
        }
        return BeginsWithMarker(line, Marker::BlockEnd) && !lines_.empty();
    }

    Lines Take() { return std::exchange(lines_, {}); }

private:
    Lines lines_;
};

// Walks the lines (the last one never opens or closes a block) and hands every completed
// block to complete(text, position): opens(i) says whether line i opens a block outside
// one, and the position is the index of the opening line.
template <typename Opens, typename Complete>
void ForEachFormattedBlock(LinesView lines, Opens opens, Complete complete) {
    FormattedBlockText block;
    bool inside = false;
    std::int32_t position = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!inside) {
            inside = opens(i);
            position = static_cast<std::int32_t>(i);
            continue;
        }
        if (!block.Add(lines[i]))
            continue;
        inside = false;
        complete(block.Take(), position);
    }
}

}  // namespace toc
