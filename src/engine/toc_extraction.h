#pragma once
// The entry check and the first pass: old TOC blocks become items and leave the text.
#include "engine/toc_item.h"
#include "store/lines.h"

namespace toc {

// Some "ОГЛ" block of the lines begins (after any "КОН" lines) with a line starting "*".
bool HasNewFormToc(const Lines& lines);

// Every non-empty "ОГЛ".."КОН" block becomes an item and is erased from the lines.
void ExtractTocBlocks(Lines& lines, TocItems& items);

}  // namespace toc
