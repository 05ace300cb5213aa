#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/heading_classifier.h"
#include "engine/heading_recognizers.h"
#include "engine/text.h"

namespace toc {
namespace {

// Where each text stands in the body lines, built at the first question so that documents
// without items to split pay nothing.
class LinePositions {
public:
    explicit LinePositions(const Lines& lines) : lines_(lines) {}

    // The first body line at or after `from` equal to the text; `from` when there is none.
    std::int32_t FirstAtOrAfter(std::string_view text, std::int32_t from) {
        if (!built_)
            Build();
        const auto found = positions_.find(text);
        if (found == positions_.end())
            return from;
        const std::vector<std::int32_t>& at = found->second;
        const auto it = std::lower_bound(at.begin(), at.end(), from);
        return it == at.end() ? from : *it;
    }

private:
    void Build() {
        for (std::size_t i = 0; i < lines_.size(); ++i)
            positions_[lines_[i]].push_back(static_cast<std::int32_t>(i));
        built_ = true;
    }

    const Lines& lines_;
    bool built_ = false;
    std::unordered_map<std::string_view, std::vector<std::int32_t>> positions_;
};

// Each structural heading of the item starts a piece; lines before the first are dropped.
void SplitItem(const TocItem& item, LinePositions& positions, TocItems& pieces) {
    Lines piece;
    bool firstClosed = false;
    const auto close = [&](bool insideWalk) {
        TocItem next;
        next.kind = ClassifyHeading(piece.front());
        next.line = insideWalk && !firstClosed ? item.line
                                               : positions.FirstAtOrAfter(piece.front(), item.line);
        next.text = std::move(piece);
        pieces.push_back(std::move(next));
        piece.clear();
        firstClosed = true;
    };
    for (const std::string& line : item.text) {
        const bool heading = IsStructuralHeading(line);
        if (heading && !piece.empty())
            close(true);
        if (heading || !piece.empty())
            piece.push_back(line);
    }
    if (!piece.empty())
        close(false);
}

}  // namespace

// Pieces never hold more than one heading, so one sweep over the items finds every item to
// split, and the pieces go to the end of the list in the order their items stood.
void SplitMultiHeadingItems(const Lines& lines, TocItems& items) {
    LinePositions positions(lines);
    TocItems pieces;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (CountHeadingLines(items[k].text) > 1) {
            SplitItem(items[k], positions, pieces);
            continue;
        }
        if (kept != k)
            items[kept] = std::move(items[k]);
        ++kept;
    }
    items.resize(kept);
    std::move(pieces.begin(), pieces.end(), std::back_inserter(items));
    for (TocItem& item : items)
        std::erase_if(item.text, [](const std::string& line) { return IsBlankLine(line); });
}

}  // namespace toc
