/*
 * Builds the panel's TocList from editor lines and provides text helpers on entries. Rebuild makes
 * a single pass and tracks one open block: "ОГЛ" starts collecting, "КОН" closes the block and
 * lists it if its level passes the filter. The four RebuildTocList overloads differ only in the
 * line container and in how the filter is supplied.
 */
#include "tocpanel/toc_panel_entry.h"

#include <algorithm>

#include "store/marker_line.h"
#include "store/packed_lines.h"
#include "tocpanel/content_filter.h"

namespace toc {

int CountLevelMarks(std::string_view text) {
    const std::size_t stars = text.find_first_not_of('*');
    const std::size_t count = stars == std::string_view::npos ? text.size() : stars;
    // "***Text" has 3 stars and gives 2. "*" gives 0, and so does a text with no stars.
    return count == 0 ? 0 : static_cast<int>(count) - 1;
}

bool SameBlockTexts(const TocList& a, const TocList& b) {
    // Only texts are compared, so the same blocks shifted to other lines still count as equal.
    // Lists of different lengths are never equal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TocListEntry& x, const TocListEntry& y) { return x.text == y.text; });
}

std::string PanelItemText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    // space marks a pending run of blanks, written as a single ' ' only when a non-blank character
    // follows on the same line. " a   b \n c" becomes "a b\nc": leading and trailing blanks are
    // dropped.
    bool lineStart = true, space = false;
    for (const char c : text) {
        if (c == '\n') {
            shown += c;
            lineStart = true;
            space = false;
            continue;
        }
        if (c == ' ' || c == '\t') {
            space = !lineStart;
            continue;
        }
        if (space)
            shown += ' ';
        shown += c;
        lineStart = space = false;
    }
    return shown;
}

namespace {

// Over the lines as strings or packed: anything that gives the i-th line as a view.
template <class LineList>
TocList Rebuild(const LineList& lines, const LevelShown& shown) {
    TocList list;
    bool open = false;
    std::string collected;
    std::int32_t start = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = DocumentLine(lines[i]);
        const auto index = static_cast<std::int32_t>(i);
        // A "КОН" line outside an open block is ignored. The block's level comes from the leading
        // asterisks of its first collected line.
        if (open && IsMarker(line, Marker::TocClose)) {
            open = false;
            // A copy, not the collecting string itself: that one has grown by doubling, and a
            // long list would keep its spare room (about half again the text) at rest.
            if (!shown || shown(CountLevelMarks(collected)))
                list.push_back({start, index, collected});
            collected.clear();
            continue;
        }
        // A second "ОГЛ" while a block is open discards what was collected and restarts the block
        // at this line.
        if (IsMarker(line, Marker::TocOpen)) {
            open = true;
            collected.clear();
            start = index;
            continue;
        }
        if (!open)
            continue;
        // Lines are joined with line feeds, with none before the first line and none after the
        // last.
        if (!collected.empty())
            collected += '\n';
        collected += line;
    }
    return list;
}

}  // namespace

TocList RebuildTocList(const Lines& lines, const LevelShown& shown) {
    return Rebuild(lines, shown);
}
TocList RebuildTocList(const PackedLines& lines, const LevelShown& shown) {
    return Rebuild(lines, shown);
}
TocList RebuildTocList(const Lines& lines, const CContentFilter& filter) {
    return Rebuild(lines, [&filter](int level) { return filter.Shows(level); });
}
TocList RebuildTocList(const PackedLines& lines, const CContentFilter& filter) {
    return Rebuild(lines, [&filter](int level) { return filter.Shows(level); });
}

}  // namespace toc
