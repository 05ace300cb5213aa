#pragma once
// The text of a title or centred block, collected up to the "!!!" marker that closes it.
#include <string>
#include <utility>

#include "store/lines.h"
#include "store/marker_line.h"

namespace toc {

class FormattedBlockText {
public:
    // Takes the next line of the block; true when it closes the block, whose text is then
    // ready. A line holding the closing marker anywhere is never text, but only one that begins
    // with it closes the block, and only once some text has been collected.
    bool Add(const std::string& line) {
        if (line.find(MarkerLine(Marker::BlockEnd)) == std::string::npos) {
            lines_.push_back(line);
            return false;
        }
        return BeginsWithMarker(line, Marker::BlockEnd) && !lines_.empty();
    }

    Lines Take() { return std::exchange(lines_, {}); }

private:
    Lines lines_;
};

}  // namespace toc
