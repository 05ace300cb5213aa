#include "engine/formatted_block_text.h"
#include "engine/heading_classifier.h"
#include "engine/heading_recognizers.h"
#include "engine/near_duplicates.h"

namespace toc {
namespace {

// The first line after a centred marker that is no marker line. The walk asks with rising
// indices, so a run of marker lines is passed over once, not once for every centred marker
// in it.
class TextAfterMarkers {
public:
    explicit TextAfterMarkers(LinesView lines) : lines_(lines) {}

    std::size_t After(std::size_t open) {
        std::size_t next = open + 1;
        // Every line of [from_, found_) is a marker line.
        if (next >= from_ && next <= found_)
            next = found_;
        while (next < lines_.size() && IsMarkerLine(lines_[next])) ++next;
        from_ = open + 1;
        found_ = next;
        return next;
    }

private:
    LinesView lines_;
    std::size_t from_ = 0, found_ = 0;
};

}  // namespace

void FindCentredHeadings(LinesView lines, TocItems& items) {
    NearDuplicateIndex known(items);
    TextAfterMarkers textAfter(lines);
    // A centred block holds a heading when its first line after the markers is numbered.
    const auto opensNumberedHeading = [&](std::size_t open) {
        const std::size_t next = textAfter.After(open);
        return next < lines.size() && IsNumberedHeading(lines[next]);
    };
    ForEachFormattedBlock(
        lines,
        [&](std::size_t i) {
            return BeginsWithMarker(lines[i], Marker::Centred) && opensNumberedHeading(i);
        },
        [&](Lines text, std::int32_t position) {
            TocItem candidate;
            candidate.kind = ClassifyBlock(text);
            candidate.line = position;
            candidate.text = std::move(text);
            if (known.IsNew(candidate))
                items.push_back(std::move(candidate));
        });
}

}  // namespace toc
