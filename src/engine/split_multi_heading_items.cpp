#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/heading_classifier.h"
#include "engine/heading_recognizers.h"
#include "engine/text.h"

namespace toc {
namespace {

// Where the first lines of the pieces stand in the body. Only the texts asked for are
// indexed, and a line is hashed only when some wanted text has its length, so the sweep
// over a large document stays a cheap scan.
class LinePositions {
public:
    void Want(std::string_view text) {
        positions_.try_emplace(text);
        if (text.size() < wantedLengths_.size())
            wantedLengths_[text.size()] = true;
        else
            anyLongText_ = true;
    }

    void Index(LinesView lines) {
        if (positions_.empty())
            return;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::size_t length = lines[i].size();
            if (length < wantedLengths_.size() ? !wantedLengths_[length] : !anyLongText_)
                continue;
            const auto found = positions_.find(lines[i]);
            if (found != positions_.end())
                found->second.push_back(static_cast<std::int32_t>(i));
        }
    }

    // The first body line at or after `from` equal to the text; `from` when there is none.
    std::int32_t FirstAtOrAfter(std::string_view text, std::int32_t from) const {
        const auto found = positions_.find(text);
        if (found == positions_.end())
            return from;
        const std::vector<std::int32_t>& at = found->second;
        const auto it = std::lower_bound(at.begin(), at.end(), from);
        return it == at.end() ? from : *it;
    }

private:
    std::unordered_map<std::string_view, std::vector<std::int32_t>> positions_;
    std::vector<bool> wantedLengths_ = std::vector<bool>(1024, false);
    bool anyLongText_ = false;
};

// A piece whose body line is still to be looked up: the first line of its text, from the
// removed item's line on.
struct PendingLookup {
    std::size_t piece;
    std::int32_t from;
};

// Each structural heading of the item starts a piece; lines before the first are dropped.
void SplitItem(const TocItem& item, TocItems& pieces, std::vector<PendingLookup>& pending) {
    Lines piece;
    bool firstClosed = false;
    const auto close = [&](bool insideWalk) {
        TocItem next;
        next.kind = ClassifyHeading(piece.front());
        next.line = item.line;
        if (!insideWalk || firstClosed)
            pending.push_back({pieces.size(), item.line});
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
void SplitMultiHeadingItems(LinesView lines, TocItems& items) {
    TocItems pieces;
    std::vector<PendingLookup> pending;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (CountHeadingLines(items[k].text) > 1) {
            SplitItem(items[k], pieces, pending);
            continue;
        }
        if (kept != k)
            items[kept] = std::move(items[k]);
        ++kept;
    }
    items.resize(kept);
    LinePositions positions;
    for (const PendingLookup& p : pending) positions.Want(pieces[p.piece].text.front());
    positions.Index(lines);
    for (const PendingLookup& p : pending)
        pieces[p.piece].line = positions.FirstAtOrAfter(pieces[p.piece].text.front(), p.from);
    std::move(pieces.begin(), pieces.end(), std::back_inserter(items));
    for (TocItem& item : items)
        std::erase_if(item.text, [](const std::string& line) { return IsBlankLine(line); });
}

}  // namespace toc
