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
    return ClassifyHeading("");
}

}  // namespace

void FindTitleBlocks(const Lines& lines, TocItems& items) {
    NearDuplicateIndex known(items);
    FormattedBlockText block;
    bool inside = false;
    bool documentTitleSeen = false;
    std::int32_t position = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!inside) {
            inside = BeginsWithMarker(lines[i], Marker::Title);
            position = static_cast<std::int32_t>(i);
            continue;
        }
        if (!block.Add(lines[i]))
            continue;
        inside = false;
        TocItem candidate;
        candidate.text = block.Take();
        candidate.kind = FirstHeadingKind(candidate.text);
        candidate.line = position;
        // The first title block is the document's own title, not a heading.
        if (!documentTitleSeen) {
            documentTitleSeen = true;
            continue;
        }
        if (known.IsNew(candidate))
            items.push_back(std::move(candidate));
    }
}

}  // namespace toc
