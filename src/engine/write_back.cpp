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

// The same lines in the same order, each string freed as soon as the sink has its bytes.
// The items' text is gathered into one buffer first: its strings lie scattered among the body
// lines' (the passes made them where the old blocks' lines had been), and freed only as their
// blocks come they would keep the memory of the body lines around them from going back.
void WriteBack(Lines& lines, TocItems& items, LineSink& sink) {
    const std::vector<TocItem*> placed = PlacedItems(items, lines.size());
    const std::string& open = MarkerLine(Marker::TocOpen);
    const std::string& close = MarkerLine(Marker::TocClose);
    std::size_t textLines = 0;
    std::size_t textBytes = 0;
    for (const TocItem* item : placed) {
        textLines += item->text.size();
        for (const std::string& line : item->text) textBytes += line.size();
    }
    std::string text;
    text.reserve(textBytes);
    std::vector<std::size_t> lineEnds;  // where each item line ends in text, in order
    lineEnds.reserve(textLines);
    std::vector<std::size_t> lineCounts;  // each placed item's number of lines
    lineCounts.reserve(placed.size());
    for (TocItem* item : placed) {
        for (const std::string& line : item->text) {
            text += line;
            lineEnds.push_back(text.size());
        }
        lineCounts.push_back(item->text.size());
        Lines().swap(item->text);
    }
    std::size_t bodyBytes = 0;
    for (const std::string& line : lines) bodyBytes += line.size();
    const std::size_t bodyCount = lines.size();
    sink.Expect(bodyCount + textLines + 2 * placed.size(),
                bodyBytes + textBytes + placed.size() * (open.size() + close.size()));

    std::size_t item = 0;
    std::size_t textLine = 0;
    std::size_t textStart = 0;
    for (std::size_t i = 0; i <= bodyCount; ++i) {
        for (; item < placed.size() && static_cast<std::size_t>(placed[item]->line) == i; ++item) {
            sink.Put(open);
            for (std::size_t k = 0; k < lineCounts[item]; ++k, ++textLine) {
                sink.Put(std::string_view(text).substr(textStart, lineEnds[textLine] - textStart));
                textStart = lineEnds[textLine];
            }
            sink.Put(close);
        }
        if (i < bodyCount) {
            sink.Put(lines[i]);
            std::string().swap(lines[i]);
        }
    }
    Lines().swap(lines);
}

}  // namespace toc
