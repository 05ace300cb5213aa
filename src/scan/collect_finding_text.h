#pragma once
// The item text and the context lines of a finding: the first line after the start (up to
// the block's closing marker), and the lines from 7 before the start to 7 after the
// closing marker.
#include <span>
#include <string_view>
#include <vector>

#include "store/lines.h"

namespace toc {

struct FindingText {
    Lines itemText;       // zero or one trimmed line
    Lines contextLines;   // code 4 replaced by '#'
    int contextFrom = 0;  // the context as text lines [contextFrom, contextTo), as they stand
    int contextTo = 0;
};

// Finds the closing marker after any start with one search over the lines, so that the
// findings of a long document without closing markers do not each walk to its end.
class FindingTextCollector {
public:
    // The lines must outlive the collector.
    // Without context the findings carry only their item text and the range of the context
    // (the text output needs no more, and copying the window is most of the cost of a
    // document with old blocks).
    explicit FindingTextCollector(std::span<const std::string_view> lines, bool withContext = true);
    FindingText Collect(int start) const;

private:
    std::span<const std::string_view> lines_;
    bool withContext_;
    std::vector<int> closeMarkers_;  // indices of the "КОН" marker lines, ascending
};

FindingText CollectFindingText(const Lines& lines, int start);

}  // namespace toc
