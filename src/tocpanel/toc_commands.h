#pragma once
// The commands on TOC items and TOC tags, as plain functions over the editor lines. Each
// returns the replacements the editor applies as one undo step, and what to tell the user.
#include <string>
#include <vector>

#include "engine/engine_host.h"
#include "engine/engine_options.h"
#include "engine/upper_case_words_dict.h"
#include "store/line_replacement.h"
#include "store/lines.h"
#include "store/packed_lines.h"
#include "tocpanel/content_filter.h"
#include "tocpanel/toc_panel_entry.h"

namespace toc {

// What the view does once the replacements are applied.
enum class AfterCommand {
    RefreshPanel,  // rebuild the list and refill the panel, keeping its position
    RebuildList,   // rebuild the list only: the panel keeps its marks (a failed level command)
    Nothing,       // the panel is left as it is (commands on the text alone)
};

struct TocCommandResult {
    LineReplacements replacements;
    std::string error;  // UTF-8; shown with the error icon when not empty
    AfterCommand after = AfterCommand::RefreshPanel;
};

// The state a command on marked items starts from.
struct MarkedItemsInput {
    const PackedLines& lines;  // the editor text now
    const TocList& shown;     // the list as it was filled into the panel
    std::vector<int> marked;  // indices into shown
    const CContentFilter& filter;
};

// The marks of the list as it was shown, moved to the same entries of the list as the text
// stands now: a mark follows its block when the blocks before it were deleted or added. A
// mark whose text is no longer listed, or whose text is listed a different number of times
// (which copy was meant is unknown), is dropped. Returns the new indices ascending.
std::vector<int> RevalidateMarks(const TocList& oldList, const TocList& newList,
                                 std::vector<int> marked);

// One level deeper or shallower, each marked item with its sub-items, laid out again as the
// conversion with the engine's options lays them out.
TocCommandResult ShiftLevels(const MarkedItemsInput& in, bool deeper,
                             const CUpperCaseWordsDict& words, const EngineOptions& engine = {},
                             EngineHost* host = nullptr);

// Deletes the marked blocks with their marker lines.
TocCommandResult DeleteTocBlocks(const MarkedItemsInput& in);

enum class TocCaseConversion { SentenceCase, Capitals };
// With the extended recognition an inserted number ("Глава 3.2.") stays whole, as in the
// conversion.
TocCommandResult ConvertTocCase(const MarkedItemsInput& in, TocCaseConversion conversion,
                                const CUpperCaseWordsDict& words, const EngineOptions& engine = {});

// Deletes the lines inside the TOC blocks of the lines first..endLine - 1 and keeps their
// marker lines as empty tags. endLine is the line of the selection end, not examined.
TocCommandResult DeleteTocItemsInSelection(const PackedLines& lines, int firstLine, int endLine);

// An empty "ОГЛ" / "КОН" pair in front of the line.
TocCommandResult InsertTocTag(int line);

}  // namespace toc
