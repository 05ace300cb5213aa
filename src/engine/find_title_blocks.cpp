/*
 * Turns every title block after the first into a heading item, unless NearDuplicateIndex reports
 * it as already known from the items present before the walk. The blocks come from
 * ForEachFormattedBlock, opened by title markers. The kind is taken from the first line of the
 * block that is neither blank nor a marker line. The first completed block is taken as the
 * document's own title and produces nothing.
 */
#include "engine/formatted_block_text.h"
#include "engine/heading_classifier.h"
#include "engine/heading_recognizers.h"
#include "engine/near_duplicates.h"
#include "engine/text.h"

namespace toc {
namespace {

TocItemKind FirstHeadingKind(const Lines& text) {
    for (const std::string& line : text)
        if (!IsBlankLine(line) && !IsMarkerLine(line))
            return ClassifyHeading(line);
    // A block holding only blank or marker lines is classified as the empty line, which
    // ClassifyHeading turns into KindAnnex because trimming changes nothing.
    return ClassifyHeading("");
}

}  // namespace

void FindTitleBlocks(LinesView lines, TocItems& items) {
    NearDuplicateIndex known(items);
    bool documentTitleSeen = false;
    ForEachFormattedBlock(
        lines, [&](std::size_t i) { return BeginsWithMarker(lines[i], Marker::Title); },
        [&](Lines text, std::int32_t position) {
            // The first title block is the document's own title, not a heading.
            if (!documentTitleSeen) {
                documentTitleSeen = true;
                return;
            }
            TocItem candidate;
            candidate.kind = FirstHeadingKind(text);
            candidate.line = position;
            candidate.text = std::move(text);
            if (known.IsNew(candidate))
                items.push_back(std::move(candidate));
        });
}

}  // namespace toc
