#include "engine/formatted_block_text.h"
#include "engine/heading_classifier.h"
#include "engine/heading_recognizers.h"
#include "engine/near_duplicates.h"

namespace toc {
namespace {

// A centred block holds a heading when its first line after the markers is numbered.
bool OpensNumberedHeading(const Lines& lines, std::size_t open) {
    std::size_t next = open + 1;
    while (next < lines.size() && IsMarkerLine(lines[next])) ++next;
    return next < lines.size() && IsNumberedHeading(lines[next]);
}

}  // namespace

void FindCentredHeadings(const Lines& lines, TocItems& items) {
    NearDuplicateIndex known(items);
    ForEachFormattedBlock(
        lines,
        [&](std::size_t i) {
            return BeginsWithMarker(lines[i], Marker::Centred) && OpensNumberedHeading(lines, i);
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
