/*
 * Finds the TOC blocks in the editor's lines, reads their level from leading stars, and cuts
 * editor text into lines. Each block starts at a TocOpen marker line and ends at a TocClose marker
 * line. Its text is the lines in between, joined with '\n'. The level filter decides whether a
 * finished block is kept.
 */
#include "tocvert/toc_list.h"

#include "store/marker_line.h"

namespace tocvert {
namespace {

// Every trailing CR is removed: "x\r\r" becomes "x".
std::string_view WithoutTrailingCr(std::string_view line) {
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

// The level is the number of leading stars minus one. "***A" gives 2, "*A" gives 0, no star gives
// 0, and "**" made only of stars gives 1.
int CountLevelMarks(std::string_view text) {
    const std::size_t stars = text.find_first_not_of('*');
    const std::size_t count = stars == std::string_view::npos ? text.size() : stars;
    return count == 0 ? 0 : static_cast<int>(count) - 1;
}

TocList RebuildTocList(const toc::Lines& lines, const LevelShown& shown) {
    TocList list;
    // A block still open when the lines end is dropped. A close marker outside a block is skipped
    // like any other line.
    bool open = false;
    std::string text;
    std::int32_t start = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = WithoutTrailingCr(lines[i]);
        if (open && toc::IsMarker(line, toc::Marker::TocClose)) {
            open = false;
            // A null filter keeps every block. The entry records the open line, the close line and
            // the block's text.
            if (!shown || shown(CountLevelMarks(text)))
                list.push_back({start, static_cast<std::int32_t>(i), std::move(text)});
            text.clear();
            continue;
        }
        // A second open marker inside a block starts the block again from that line, discarding
        // the text collected so far.
        if (toc::IsMarker(line, toc::Marker::TocOpen)) {
            open = true;
            text.clear();
            start = static_cast<std::int32_t>(i);
            continue;
        }
        if (!open)
            continue;
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return list;
}

toc::Lines SplitEditorText(std::string_view text) {
    toc::Lines lines;
    std::size_t start = 0;
    // A final '\n' adds no empty line at the end. "a\nb" and "a\n" give ["a","b"] and ["a"], "\n"
    // gives [""], and an empty text gives no lines.
    while (start <= text.size()) {
        const std::size_t lf = text.find('\n', start);
        if (lf == std::string_view::npos) {
            if (start < text.size())
                lines.emplace_back(WithoutTrailingCr(text.substr(start)));
            break;
        }
        lines.emplace_back(WithoutTrailingCr(text.substr(start, lf - start)));
        start = lf + 1;
    }
    return lines;
}

}  // namespace tocvert
