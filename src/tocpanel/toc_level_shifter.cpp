/*
 * Rebuilds TocItem values from the list entries starting at the first marked one, shifts levels on
 * those items, and writes the entries back. Run cuts off the unmarked prefix, so item indices are
 * entry index minus k0. RebuildItems must succeed before anything is shifted. Then
 * ShiftWithSubItems, LayOutAgain and RewriteEntries run in that order, and the prefix is put back
 * in front in every case.
 */
#include "tocpanel/toc_level_shifter.h"

#include "engine/heading_classifier.h"
#include "engine/heading_rank.h"
#include "engine/text.h"
#include "engine/whole_heading_numbers.h"
#include "engine/write_toc.h"

namespace toc {

bool TocLevelShifter::Run(const std::vector<int>& marked, bool toDeeper) {
    if (marked.empty())
        return true;
    deeper = toDeeper;
    // Marks are ascending, so the first one is the lowest. Entries before it stay as they are and
    // are set aside.
    const auto k0 = static_cast<std::size_t>(marked.front());
    TocList prefix(entries.begin(), entries.begin() + k0);
    TocList rest(entries.begin() + k0, entries.end());
    entries = std::move(rest);
    // A block without a level line stops the command, and the list is put back as it was.
    if (!RebuildItems()) {
        entries.insert(entries.begin(), prefix.begin(), prefix.end());
        return false;
    }
    // Gives the host a chance to process its events before the shifting and layout work.
    if (host_)
        host_->Pump();
    shifted.assign(items.size(), false);
    for (int m : marked) ShiftWithSubItems(static_cast<std::size_t>(m) - k0);
    LayOutAgain();
    RewriteEntries();
    entries.insert(entries.begin(), prefix.begin(), prefix.end());
    return true;
}

bool TocLevelShifter::RebuildItems() {
    savedEntries = entries;
    items.clear();
    items.reserve(entries.size());
    levelLineOnly_.assign(entries.size(), false);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Lines lines = SplitAtLineFeeds(entries[i].text);
        // An item needs a level line as its first line, such as "***".
        if (lines.empty() || lines.front().empty())
            return false;
        TocItem item;
        // Classified as the conversion classified it, so that the layout groups alike.
        item.kind = lines.size() < 2 ? KindOther
                    : extended_      ? ClassifyRankedHeading(lines[1])
                                     : ClassifyHeading(lines[1]);
        // The level is the asterisk count minus one, so "***" gives level 2.
        item.level = static_cast<std::int32_t>(lines.front().size()) - 1;
        item.line = 0;
        item.text = std::move(lines);
        levelLineOnly_[i] = item.text.size() == 1;
        items.push_back(std::move(item));
    }
    return true;
}

// An item is moved at most once per command, also when it is marked and a sub-item of
// another marked item.
void TocLevelShifter::ShiftWithSubItems(std::size_t r) {
    if (shifted[r])
        return;
    // base is taken before the item's own level changes. With levels 1,2,2,1 and r = 0, items 0 to
    // 2 move, and item 3 stops the run because 1 <= 1.
    const std::int32_t base = items[r].level;
    for (std::size_t i = r; i < items.size(); ++i) {
        if (i != r && items[i].level <= base)
            break;
        if (shifted[i])
            continue;
        shifted[i] = true;
        std::int32_t& level = items[i].level;
        // Levels are clamped, so an item already at 7 going deeper, or at 0 going shallower, keeps
        // its level but still counts as shifted.
        if (deeper && level < kDeepestLevel)
            ++level;
        else if (!deeper && level > 0)
            --level;
    }
}

void TocLevelShifter::LayOutAgain() {
    // The layout sees only items with text; a block that is only its level line would
    // otherwise gain an empty text line.
    TocItems withText;
    withText.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (levelLineOnly_[i])
            continue;
        TocItem& item = items[i];
        // The level line is dropped so that the layout sees the text lines only.
        item.text.erase(item.text.begin());
        withText.push_back(std::move(item));
    }
    // Lays out all items from the first marked one on, with whole heading numbers when extended_
    // is set. This mirrors the conversion.
    WithWholeHeadingNumbers(withText, extended_, [](TocItems& all) { toc::LayOutItems(all); });
    std::size_t next = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!levelLineOnly_[i])
            items[i] = std::move(withText[next++]);
}

void TocLevelShifter::RewriteEntries() {
    entries.clear();
    entries.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TocListEntry& saved = savedEntries[i];
        // A block with no text keeps its saved text byte for byte. The line numbers always come
        // from the saved entries.
        std::string text = levelLineOnly_[i] ? saved.text : JoinWithLineFeeds(items[i].text);
        entries.push_back({saved.firstLine, saved.lastLine, std::move(text)});
    }
}

}  // namespace toc
