#pragma once
// The TOC blocks that stand in the editor text, as the panel lists them, and the editor
// text cut into lines.
#include <string_view>

#include "store/lines.h"
#include "tocpanel/toc_panel_entry.h"

namespace tocvert {

// The list and its rebuild are the TOC panel library's; the program uses them as they are.
using toc::CountLevelMarks;
using toc::LevelShown;
using toc::RebuildTocList;
using toc::TocList;
using toc::TocListEntry;

// Editor text (code page 1251) as lines: cut at every line feed, the piece after the last
// one kept only when not empty, carriage returns at each piece's end removed.
toc::Lines SplitEditorText(std::string_view text);

}  // namespace tocvert
