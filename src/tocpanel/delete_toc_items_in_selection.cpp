#include <algorithm>

#include "store/marker_line.h"
#include "tocpanel/toc_commands.h"

namespace toc {

// A block that the selection enters in its middle keeps the lines before the selection; one
// that it leaves in its middle loses its lines up to the selection end only.
TocCommandResult DeleteTocItemsInSelection(const PackedLines& lines, int firstLine, int endLine) {
    TocCommandResult result;
    result.after = AfterCommand::Nothing;
    // An empty last line is the line break that ends the text, not a line of the document.
    std::size_t count = lines.size();
    if (count > 0 && lines[count - 1].empty())
        --count;
    const int end = std::min(endLine, static_cast<int>(count));
    bool inBlock = false;
    for (int i = std::max(firstLine, 0); i < end; ++i) {
        const std::string_view line = DocumentLine(lines[static_cast<std::size_t>(i)]);
        if (!inBlock) {
            inBlock = IsMarker(line, Marker::TocOpen);
            continue;
        }
        if (IsMarker(line, Marker::TocClose)) {
            inBlock = false;
            continue;
        }
        if (!result.replacements.empty()) {
            LineReplacement& last = result.replacements.back();
            if (last.first + last.count == i) {
                ++last.count;
                continue;
            }
        }
        result.replacements.push_back({i, 1, {}});
    }
    return result;
}

}  // namespace toc
