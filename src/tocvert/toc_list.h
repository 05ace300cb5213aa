#pragma once
// The TOC blocks that stand in the editor text, as the panel lists them, and the editor
// text cut into lines.
#include <string_view>

#include "store/line_replacement.h"
#include "store/lines.h"
#include "tocpanel/toc_panel_entry.h"

namespace tocvert {

// The list and its rebuild are the TOC panel library's; the program uses them as they are.
using toc::CountLevelMarks;
using toc::LevelShown;
using toc::RebuildTocList;
using toc::SplitEditorText;
using toc::TocList;
using toc::TocListEntry;

}  // namespace tocvert
