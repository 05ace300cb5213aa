#pragma once
// The TOC blocks that stand in the editor text, as the panel lists them, and the editor
// text cut into lines.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/lines.h"

namespace tocvert {

struct TocListEntry {
    std::int32_t firstLine = 0;  // the "ОГЛ" marker line
    std::int32_t lastLine = 0;   // the "КОН" marker line
    std::string text;            // the lines between, joined with "\n"

    bool operator==(const TocListEntry&) const = default;
};
using TocList = std::vector<TocListEntry>;

// The 0-based level a block's text gives: leading "*" count minus one, 0 without any.
int CountLevelMarks(std::string_view text);

// The level filter's question: is a block of this 0-based level listed? Empty: all are.
using LevelShown = std::function<bool(int level)>;

// Every closed ОГЛ…КОН block of the lines, in order; an ОГЛ line inside an open block starts
// the block again there, and a block never closed is not listed.
TocList RebuildTocList(const toc::Lines& lines, const LevelShown& shown = {});

// Editor text (code page 1251) as lines: cut at every line feed, the piece after the last
// one kept only when not empty, carriage returns at each piece's end removed.
toc::Lines SplitEditorText(std::string_view text);

}  // namespace tocvert
