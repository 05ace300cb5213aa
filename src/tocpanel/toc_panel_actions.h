#pragma once
// What the view does for the TOC panel: the refresh, the jump to a block, and the commands
// behind the panel's buttons, run on the editor text and applied as one undo step each.
#include <functional>
#include <optional>

#include "engine/engine_options.h"
#include "engine/upper_case_words_dict.h"
#include "tocpanel/content_filter.h"
#include "tocpanel/panel_icons.h"
#include "tocpanel/panel_prompter.h"
#include "tocpanel/toc_panel_entry.h"

namespace toc {

class LineBuffer;

class TocPanelWidget;

// The view's editor lines and list, the document's level filter, dictionary and engine
// options.
struct TocPanelContext {
    LineBuffer& lines;
    TocPanelWidget& panel;
    TocList& tocList;
    CContentFilter& filter;
    const CUpperCaseWordsDict& words;
    const EngineOptions& engine;
    PanelPrompter& prompter;
    // The view's own refresh when it has one; else the list is rebuilt and filled here.
    std::function<void(bool keepPosition)> refresh;
};

// The list rebuilt from the editor text and filled into the panel (the context's refresh
// when it has one).
void RefreshToc(TocPanelContext& context, bool keepPosition);
// The line to show at the editor's top for a jump to the block (its "ОГЛ" line), or
// nothing for an index outside the list.
std::optional<int> TocEntryLine(const TocList& tocList, int index);
// The action of one of the panel's ten buttons.
void RunPanelButton(TocPanelContext& context, PanelButton button);

}  // namespace toc
