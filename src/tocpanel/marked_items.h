#pragma once
// Helpers shared by the commands on marked items.
#include <optional>
#include <string_view>

#include "tocpanel/toc_commands.h"

namespace toc {

// The list as the text stands now, and the marks that still hold in it.
struct CurrentMarks {
    TocList list;
    std::vector<int> marked;
};
CurrentMarks RebuildAndRevalidate(const MarkedItemsInput& in);

// The lines between the block's markers replaced by the text. Nothing when the block has no
// line between its markers (its marker lines must not join) or the text stands there already.
std::optional<LineReplacement> InnerTextReplacement(const PackedLines& lines,
                                                    const TocListEntry& entry,
                                                    std::string_view text);

}  // namespace toc
