/*
 * Builds a finding's item text and its context window. The constructor records each closing-marker
 * line once. Each Collect then binary-searches those indices for the first marker after the start,
 * takes the line after the start as item text, and spans a window reaching seven lines on either
 * side of the start and the marker.
 */
#include "scan/collect_finding_text.h"

#include <algorithm>

#include "engine/text.h"
#include "store/marker_line.h"

namespace toc {

FindingTextCollector::FindingTextCollector(std::span<const std::string_view> lines,
                                           bool withContext)
    : lines_(lines), withContext_(withContext) {
    // The scan runs in index order, so the indices come out ascending, which upper_bound in
    // Collect needs.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (IsMarker(lines[i], Marker::TocClose))
            closeMarkers_.push_back(static_cast<int>(i));
}

FindingText FindingTextCollector::Collect(int start) const {
    const int count = static_cast<int>(lines_.size());
    // upper_bound skips a marker on the start line itself: with markers at 10 and 40 and start 12,
    // close points at 40.
    const auto close = std::upper_bound(closeMarkers_.begin(), closeMarkers_.end(), start);
    const bool closed = close != closeMarkers_.end();
    // Without a closing marker the context ends 6 lines after the start.
    const int end = closed ? *close : start;
    const int firstAfter = start + 1;

    FindingText text;
    // When the closing marker is the very next line, nothing lies between, so the item text stays
    // empty.
    if (firstAfter >= 0 && firstAfter < (closed ? end : count))
        text.itemText.push_back(Trim(lines_[firstAfter]));

    // An item line outside the text (the engine may place one at the end) is clamped.
    const int from = std::clamp(start - 7, 0, count);
    const int to = std::clamp(end + 7, from, count);
    text.contextFrom = from;
    text.contextTo = to;
    if (!withContext_)
        return text;
    text.contextLines.assign(lines_.begin() + from, lines_.begin() + to);
    for (std::string& line : text.contextLines) std::replace(line.begin(), line.end(), '\x04', '#');
    return text;
}

FindingText CollectFindingText(const Lines& lines, int start) {
    // The views point into lines, which outlives this temporary collector.
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    return FindingTextCollector(views).Collect(start);
}

}  // namespace toc
