// Moves an appendix item found below the closing marker of a right-aligned header block up
// to the start of that block, so that its TOC block is written in front of the header.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/heading_classifier.h"
#include "engine/item_cleanup.h"
#include "engine/text.h"
#include "store/marker_line.h"

namespace toc {
namespace {

constexpr std::int32_t kNone = -1;

// A line of ordinary text as wide as a marker line.
bool IsFullWidthText(std::string_view line) {
    return line.size() == kMarkerLength && line.front() != '\x04';
}

// The forward look for the item's right-aligned block gives up at full-width text and at
// anything wider.
bool EndsForwardLook(std::string_view line) {
    return line.size() > kMarkerLength || IsFullWidthText(line);
}

// What the walks of the placement find, gathered in two sweeps so that every item costs a
// constant amount of work: per line whether a right-aligned block lies ahead, and the upward
// walk's landing only for the closing "!!!" lines it starts from (a byte per line, not
// eight, while the body lines are still held as strings).
class AnnexPlacementIndex {
public:
    explicit AnnexPlacementIndex(LinesView lines) : rightBlockAhead_(lines.size() + 1, 0) {
        for (std::size_t i = lines.size(); i-- > 0;) {
            if (IsMarker(lines[i], Marker::Right))
                rightBlockAhead_[i] = 1;
            else if (!EndsForwardLook(lines[i]))
                rightBlockAhead_[i] = rightBlockAhead_[i + 1];
        }
        // The nearest blank line at or above, and the last right-aligned marker of the run of
        // them that an upward walk from here meets before any other format marker.
        std::int32_t blank = kNone, target = kNone;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto index = static_cast<std::int32_t>(i);
            if (IsBlankLine(lines[i]))
                blank = index;
            if (IsFormatMarker(lines[i])) {
                const bool right = IsMarker(lines[i], Marker::Right);
                target = !right ? kNone : target == kNone ? index : target;
            }
            if (IsMarker(lines[i], Marker::BlockEnd) && target != kNone)
                landings_.push_back({index, blank > target ? blank + 1 : target});
        }
    }

    // From `from` on, the right-aligned block marker comes before any full-width text line.
    bool RightBlockAhead(std::int32_t from) const {
        if (from < 0)
            from = 0;
        if (static_cast<std::size_t>(from) >= rightBlockAhead_.size())
            return false;
        return rightBlockAhead_[from] != 0;
    }

    // The upward walk from a closing "!!!" line at `from` to the top of the lines. Every
    // right-aligned block marker met moves the item, until a marker of another format stops
    // the walk; the last move is the one that counts. It lands after the first blank line
    // met, or on the marker itself when no blank line lies between it and `from`.
    std::optional<std::int32_t> WalkUp(std::int32_t from) const {
        const auto found = std::lower_bound(
            landings_.begin(), landings_.end(), from,
            [](const Landing& landing, std::int32_t line) { return landing.from < line; });
        if (found == landings_.end() || found->from != from)
            return std::nullopt;
        return found->to;
    }

private:
    struct Landing {
        std::int32_t from;  // a closing "!!!" line
        std::int32_t to;    // where the walk up from it lands
    };
    std::vector<char> rightBlockAhead_;  // per line, and one past the end
    std::vector<Landing> landings_;      // ascending by from
};

void PlaceAnnexItem(LinesView lines, const AnnexPlacementIndex& index, TocItem& item) {
    if (index.RightBlockAhead(item.line))
        return;
    const auto size = static_cast<std::int64_t>(lines.size());
    for (std::int64_t i = std::int64_t{item.line} - 1; i > 0 && i > std::int64_t{item.line} - 5;
         --i) {
        if (i >= size)
            continue;
        const std::string_view line = lines[i];
        if (IsFullWidthText(line) || IsFormatMarker(line))
            return;
        if (!IsMarker(line, Marker::BlockEnd))
            continue;
        if (const auto moved = index.WalkUp(static_cast<std::int32_t>(i)))
            item.line = *moved;
        return;
    }
}

}  // namespace

void PlaceAnnexItems(LinesView lines, TocItems& items) {
    std::optional<AnnexPlacementIndex> index;
    for (TocItem& item : items) {
        if (item.kind != KindAnnex)
            continue;
        if (!index)
            index.emplace(lines);
        PlaceAnnexItem(lines, *index, item);
    }
}

}  // namespace toc
