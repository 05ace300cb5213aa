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
    FormattedBlockText block;
    bool inside = false;
    std::int32_t position = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!inside) {
            inside = BeginsWithMarker(lines[i], Marker::Centred) && OpensNumberedHeading(lines, i);
            position = static_cast<std::int32_t>(i);
            continue;
        }
        if (!block.Add(lines[i]))
            continue;
        inside = false;
        TocItem candidate;
        candidate.text = block.Take();
        candidate.kind = ClassifyBlock(candidate.text);
        candidate.line = position;
        if (known.IsNew(candidate))
            items.push_back(std::move(candidate));
    }
}

}  // namespace toc
