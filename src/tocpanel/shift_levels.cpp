/*
 * Runs the level commands for the panel: it takes the marks and the current list from
 * RebuildAndRevalidate, lets TocLevelShifter move the marked items in that list, and turns the
 * rewritten entries into editor replacements. Any failure gives a result with no replacements and
 * a message.
 */
#include <exception>

#include "tocpanel/marked_items.h"
#include "tocpanel/toc_level_shifter.h"

namespace toc {
namespace {

// No replacements, and RebuildList, so the panel keeps the user's marks after a failed level
// command.
TocCommandResult Failed(std::string text) {
    return {{}, std::move(text), AfterCommand::RebuildList};
}

}  // namespace

TocCommandResult ShiftLevels(const MarkedItemsInput& in, bool deeper,
                             const CUpperCaseWordsDict& words, const EngineOptions& engine,
                             EngineHost* host) {
    try {
        CurrentMarks current = RebuildAndRevalidate(in);
        // Nothing marked is left in the list as it stands now, so there is nothing to do, and the
        // default result refreshes the panel.
        if (current.marked.empty())
            return {};
        TocLevelShifter shifter(words, current.list, engine.extended, host);
        if (!shifter.Run(current.marked, deeper))
            return Failed("Отсутствует номер уровня вложенности пункта оглавления.");
        TocCommandResult result;
        // The shifter rewrites only the entries from the first marked one on, so the entries
        // before it never need a replacement.
        const auto k0 = static_cast<std::size_t>(current.marked.front());
        for (std::size_t i = k0; i < current.list.size(); ++i) {
            if (auto r = InnerTextReplacement(in.lines, current.list[i], current.list[i].text))
                result.replacements.push_back(std::move(*r));
        }
        return result;
    } catch (const std::exception&) {
        return Failed("Ошибка изменения уровня вложенности пункта оглавления!");
    }
}

}  // namespace toc
