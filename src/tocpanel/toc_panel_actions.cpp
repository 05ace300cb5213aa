/*
 * Maps each panel button to its action through kActions. Commands on marked items all go through
 * RunOnMarked. It reads the marks, runs the command on the packed editor lines, applies the
 * replacements, shows any error, and then updates the panel as the result's after value asks. Each
 * button run ends by giving freed memory back.
 */
#include "tocpanel/toc_panel_actions.h"

#include "store/return_free_memory.h"
#include "text/line_buffer.h"
#include "tocpanel/filter_dlg.h"
#include "tocpanel/multi_list_box.h"
#include "tocpanel/toc_commands.h"
#include "tocpanel/toc_panel_widget.h"

namespace toc {
namespace {

using MarkedCommand = TocCommandResult (*)(TocPanelContext&, const MarkedItemsInput&);

// The five wrappers share the MarkedCommand signature, so RunOnMarked can take any of them. Each
// passes the context's dictionary and engine options.
TocCommandResult Shallower(TocPanelContext& c, const MarkedItemsInput& in) {
    return ShiftLevels(in, false, c.words, c.engine);
}
TocCommandResult Deeper(TocPanelContext& c, const MarkedItemsInput& in) {
    return ShiftLevels(in, true, c.words, c.engine);
}
TocCommandResult Capitals(TocPanelContext& c, const MarkedItemsInput& in) {
    return ConvertTocCase(in, TocCaseConversion::Capitals, c.words, c.engine);
}
TocCommandResult SentenceCase(TocPanelContext& c, const MarkedItemsInput& in) {
    return ConvertTocCase(in, TocCaseConversion::SentenceCase, c.words, c.engine);
}
TocCommandResult Delete(TocPanelContext&, const MarkedItemsInput& in) {
    return DeleteTocBlocks(in);
}

// Marks are read from the panel before the command runs. With none, the user sees an error, and
// the text and list are left alone.
void RunOnMarked(TocPanelContext& c, MarkedCommand command) {
    std::vector<int> marked = c.panel.GetMarkedIndices();
    if (marked.empty()) {
        c.prompter.ShowError("Пункты  оглавления не выбраны!", MessageIcon::Error);
        return;
    }
    // The command reads the editor's lines as they stand, without a copy.
    const TocCommandResult result =
        command(c, MarkedItemsInput{c.lines.Packed(), c.tocList, std::move(marked), c.filter});
    // Replacements are applied before the error is shown. A failed command carries no
    // replacements, so applying them changes nothing.
    c.lines.Apply(result.replacements);
    if (!result.error.empty())
        c.prompter.ShowError(result.error, MessageIcon::Error);
    switch (result.after) {
        case AfterCommand::RefreshPanel:
            RefreshToc(c, true);
            break;
        // Only the list is rebuilt here. The panel is not refilled, so it keeps its marks after a
        // failed level command.
        case AfterCommand::RebuildList:
            c.tocList = RebuildTocList(c.lines.Packed(), c.filter);
            break;
        case AfterCommand::Nothing:
            break;
    }
}

void UndoOrRedo(TocPanelContext& c, bool undo) {
    // When there is nothing to undo or redo, the user hears a beep and the panel is left as it is.
    const bool done = undo ? c.lines.Undo() : c.lines.Redo();
    if (!done) {
        c.prompter.Beep();
        return;
    }
    // The caret moves to the start of the restored selection before the panel is refilled at its
    // position.
    c.lines.SetCaret(c.lines.Selection().start);
    RefreshToc(c, true);
}

void ChooseLevels(TocPanelContext& c) {
    // The list is refreshed only when the filter dialog reports a change. Position is not kept,
    // because the set of rows differs.
    if (EditFilter(c.filter, &c.panel))
        RefreshToc(c, false);
}

struct ButtonAction {
    PanelButton button;
    void (*run)(TocPanelContext&);
};

// Each PanelButton value has one entry here. RunPanelButton finds the entry by linear search.
const ButtonAction kActions[] = {
    {PanelButton::Shallower, [](TocPanelContext& c) { RunOnMarked(c, Shallower); }},
    {PanelButton::Deeper, [](TocPanelContext& c) { RunOnMarked(c, Deeper); }},
    {PanelButton::Capitals, [](TocPanelContext& c) { RunOnMarked(c, Capitals); }},
    {PanelButton::SentenceCase, [](TocPanelContext& c) { RunOnMarked(c, SentenceCase); }},
    {PanelButton::Delete, [](TocPanelContext& c) { RunOnMarked(c, Delete); }},
    {PanelButton::Filter, ChooseLevels},
    {PanelButton::Refresh, [](TocPanelContext& c) { RefreshToc(c, true); }},
    {PanelButton::Undo, [](TocPanelContext& c) { UndoOrRedo(c, true); }},
    {PanelButton::Redo, [](TocPanelContext& c) { UndoOrRedo(c, false); }},
    {PanelButton::MarkAll, [](TocPanelContext& c) { c.panel.List().MarkAll(); }},
};

}  // namespace

void RefreshToc(TocPanelContext& c, bool keepPosition) {
    // The view's own refresh, when set, replaces the default rebuild-and-fill entirely.
    if (c.refresh)
        return c.refresh(keepPosition);
    c.tocList = RebuildTocList(c.lines.Packed(), c.filter);
    c.panel.Fill(c.tocList, keepPosition);
}

std::optional<int> TocEntryLine(const TocList& tocList, int index) {
    // Negative indices and indices past the end give nothing rather than reading outside the list.
    if (index < 0 || static_cast<std::size_t>(index) >= tocList.size())
        return std::nullopt;
    return tocList[static_cast<std::size_t>(index)].firstLine;
}

void RunPanelButton(TocPanelContext& context, PanelButton button) {
    // A button with no entry in kActions does nothing, and no memory is returned.
    for (const ButtonAction& action : kActions)
        if (action.button == button) {
            action.run(context);
            // A command on a large document leaves megabytes of copies freed behind it.
            ReturnFreeMemory();
            return;
        }
}

}  // namespace toc
