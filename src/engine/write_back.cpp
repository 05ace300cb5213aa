#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/write_toc.h"
#include "store/marker_line.h"

namespace toc {
namespace {

// The items whose line lies within the list (a line equal to the line count puts the block
// at the end), sorted by line; items that share a line keep their list order.
template <typename Items>
auto PlacedItems(Items& items, std::size_t lineCount) {
    using Item = std::remove_reference_t<decltype(items.front())>;
    std::vector<Item*> placed;
    placed.reserve(items.size());
    for (Item& item : items)
        if (item.line >= 0 && static_cast<std::size_t>(item.line) <= lineCount)
            placed.push_back(&item);
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Item* a, const Item* b) { return a->line < b->line; });
    return placed;
}

}  // namespace

// Builds the new line list in one sweep. For items sorted by line this is what inserting
// the blocks from the last item to the first gives. Items whose line lies outside the list
// get no block.
void WriteBack(Lines& lines, const TocItems& items) {
    const std::size_t lineCount = lines.size();
    const std::vector<const TocItem*> placed = PlacedItems(items, lineCount);
    std::size_t added = 0;
    for (const TocItem* item : placed) added += item->text.size() + 2;

    Lines out;
    out.reserve(lineCount + added);
    auto next = placed.begin();
    for (std::size_t i = 0; i <= lineCount; ++i) {
        for (; next != placed.end() && static_cast<std::size_t>((*next)->line) == i; ++next) {
            out.push_back(MarkerLine(Marker::TocOpen));
            out.insert(out.end(), (*next)->text.begin(), (*next)->text.end());
            out.push_back(MarkerLine(Marker::TocClose));
        }
        if (i < lineCount)
            out.push_back(std::move(lines[i]));
    }
    lines = std::move(out);
}

// The packed text gets the blocks in one sweep over where its lines stand: the body's bytes
// stay where they are, and only the blocks' are added (each marker line kept once).
void WriteBack(PackedLines& lines, const TocItems& items) {
    const std::vector<const TocItem*> placed = PlacedItems(items, lines.size());
    const std::string& open = MarkerLine(Marker::TocOpen);
    const std::string& close = MarkerLine(Marker::TocClose);
    std::size_t addedLines = 2 * placed.size();
    std::size_t addedBytes = open.size() + close.size();
    for (const TocItem* item : placed) {
        addedLines += item->text.size();
        for (const std::string& line : item->text) addedBytes += line.size();
    }
    auto next = placed.begin();
    lines.InsertBefore(addedLines, addedBytes, [&](std::size_t i, const auto& put) {
        for (; next != placed.end() && static_cast<std::size_t>((*next)->line) == i; ++next) {
            put(open);
            for (const std::string& line : (*next)->text) put(line);
            put(close);
        }
    });
}

}  // namespace toc
