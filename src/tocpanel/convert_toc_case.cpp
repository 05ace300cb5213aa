/*
 * Rewrites the text of each marked TOC entry in capitals or in sentence case, giving line
 * replacements for the caller to apply.
 */
#include "engine/heading_case_converter.h"
#include "engine/whole_heading_numbers.h"
#include "tocpanel/marked_items.h"

namespace toc {

TocCommandResult ConvertTocCase(const MarkedItemsInput& in, TocCaseConversion conversion,
                                const CUpperCaseWordsDict& words, const EngineOptions& engine) {
    // Marks and list are taken from the current lines, so each index k points into current.list.
    const CurrentMarks current = RebuildAndRevalidate(in);
    HeadingCaseConverter converter(words);
    TocCommandResult result;
    for (int k : current.marked) {
        const TocListEntry& entry = current.list[static_cast<std::size_t>(k)];
        // The dots inside an inserted number ("Глава 3.2.") end no sentence.
        const std::string text =
            WithWholeHeadingNumbers(entry.text, engine.extended, [&](const std::string& hidden) {
                // Only Capitals gives upper case; any other conversion gives sentence case.
                return conversion == TocCaseConversion::Capitals
                           ? converter.ToUpperCaseText(hidden)
                           : converter.ToSentenceCaseText(hidden);
            });
        // An entry that yields no replacement adds nothing, so there may be fewer replacements
        // than marks.
        if (auto r = InnerTextReplacement(in.lines, entry, text))
            result.replacements.push_back(std::move(*r));
    }
    return result;
}

}  // namespace toc
