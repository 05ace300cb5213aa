#pragma once
// One TOC block as the panel lists it, and the list rebuilt from the editor text.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/lines.h"

namespace toc {

class CContentFilter;
class PackedLines;

struct TocListEntry {
    std::int32_t firstLine = 0;  // the "ОГЛ" marker line
    std::int32_t lastLine = 0;   // the "КОН" marker line
    std::string text;            // the lines between them, joined with line feeds

    friend bool operator==(const TocListEntry&, const TocListEntry&) = default;
};

using TocList = std::vector<TocListEntry>;

// The number of leading asterisks minus one; 0 for an empty text or one without them.
int CountLevelMarks(std::string_view text);

// Whether the two lists hold the same blocks in the same order, wherever their lines stand.
bool SameBlockTexts(const TocList& a, const TocList& b);

// An entry's text as the panel shows it: each line without the layout's padding (trimmed,
// runs of spaces made one), so that it wraps cleanly in a narrow panel. The text in the
// editor keeps its bytes.
std::string PanelItemText(std::string_view text);

// The level filter's question: is a block of this 0-based level listed? Empty: all are.
using LevelShown = std::function<bool(int level)>;

// Every closed "ОГЛ" .. "КОН" block of the lines whose level is shown, in order. An "ОГЛ"
// line inside an open block starts the block again there; a block never closed is not listed.
TocList RebuildTocList(const Lines& lines, const LevelShown& shown = {});
TocList RebuildTocList(const Lines& lines, const CContentFilter& filter);
TocList RebuildTocList(const PackedLines& lines, const LevelShown& shown = {});
TocList RebuildTocList(const PackedLines& lines, const CContentFilter& filter);

}  // namespace toc
