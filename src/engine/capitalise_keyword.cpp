/*
 * Lower-cases the letters after the first in the keyword word of a numbered heading's first line,
 * stopping at the first full stop or space, whichever comes first. Only a line that
 * IsNumberedAfterKeyword accepts is changed.
 */
#include "engine/heading_classifier.h"
#include "engine/text.h"
#include "engine/write_toc.h"

namespace toc {

// "ГЛАВА 1. Общие" -> "Глава 1. Общие". A Roman number ("XIV. Итоги") is left alone.
void CapitaliseKeyword(TocItem& item) {
    if (item.text.size() < 2)
        return;
    std::string& line = item.text[1];
    if (!IsNumberedAfterKeyword(line))
        return;
    const std::size_t stop = line.find('.');
    if (stop == std::string::npos || stop == 0)
        return;
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos)
        return;
    // "ГЛАВА 1. Общие": start 0, the space at 5 and the stop at 7 give end 5, so "ЛАВА" becomes
    // "лава".
    const std::size_t wordEnd = std::min(line.find(' ', start), line.size());
    const std::size_t end = stop < wordEnd ? stop : wordEnd;
    if (start + 1 >= end)
        return;
    const std::string_view segment(line.data() + start + 1, end - start - 1);
    // A Latin I, X or V after the first letter leaves the line unchanged.
    if (segment.find_first_of("IXV") != std::string_view::npos)
        return;
    for (std::size_t i = start + 1; i < end; ++i) line[i] = ToLower1251(line[i]);
}

}  // namespace toc
