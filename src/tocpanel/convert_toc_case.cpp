#include "engine/heading_case_converter.h"
#include "tocpanel/marked_items.h"

namespace toc {

TocCommandResult ConvertTocCase(const MarkedItemsInput& in, TocCaseConversion conversion,
                                const CUpperCaseWordsDict& words) {
    const CurrentMarks current = RebuildAndRevalidate(in);
    HeadingCaseConverter converter(words);
    TocCommandResult result;
    for (int k : current.marked) {
        const TocListEntry& entry = current.list[static_cast<std::size_t>(k)];
        const std::string text = conversion == TocCaseConversion::Capitals
                                     ? converter.ToUpperCaseText(entry.text)
                                     : converter.ToSentenceCaseText(entry.text);
        if (auto r = InnerTextReplacement(in.lines, entry, text))
            result.replacements.push_back(std::move(*r));
    }
    return result;
}

}  // namespace toc
