#pragma once
// What the view does for the TOC panel: the refresh, the jump to a block, and the commands
// behind the panel's buttons, run on the editor text and applied as one undo step each.
#include <functional>

#include "engine/upper_case_words_dict.h"
#include "tocpanel/content_filter.h"
#include "tocpanel/panel_icons.h"
#include "tocpanel/panel_prompter.h"
#include "tocpanel/toc_panel_entry.h"

class QPlainTextEdit;

namespace toc {

class TocPanelWidget;

// The view's editor and list, the document's level filter and dictionary.
struct TocPanelContext {
    QPlainTextEdit& editor;
    TocPanelWidget& panel;
    TocList& tocList;
    CContentFilter& filter;
    const CUpperCaseWordsDict& words;
    PanelPrompter& prompter;
    // The view's own refresh when it has one; else the list is rebuilt and filled here.
    std::function<void(bool keepPosition)> refresh;
    // The editor's own undo history when it keeps one (returns false when there was no step
    // to take); else the text document's.
    std::function<bool(bool undo)> undoOrRedo;
};

// The list rebuilt from the editor text and filled into the panel (the context's refresh
// when it has one).
void RefreshToc(TocPanelContext& context, bool keepPosition);
// Scrolls the editor so that the block's "ОГЛ" line is the top line; the caret stays.
void ScrollToTocEntry(QPlainTextEdit& editor, const TocList& tocList, int index);
// The action of one of the panel's ten buttons.
void RunPanelButton(TocPanelContext& context, PanelButton button);

}  // namespace toc
