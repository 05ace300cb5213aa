/*
 * Sets the letter case of items' heading lines, from the second text line on. AdjustCase walks the
 * items once: an item of a kind deeper than KindSection at a level above 0 is put into sentence
 * case, through a HeadingCaseConverter built on the upper-case words dictionary, when most of its
 * characters are capitals. Such an item is then passed over; otherwise an item of kind up to
 * KindChapter is upper-cased from the full stop of its first heading line on.
 */
#include "engine/heading_case_converter.h"
#include "engine/text.h"
#include "engine/write_toc.h"

namespace toc {
namespace {

// Digits, spaces and punctuation count as capitals, as upper-casing leaves them alone.
bool IsMostlyCapitals(const TocItem& item) {
    if (item.text.empty())
        return false;  // 0 > 0.7 * 0
    const std::string joined = Join(item.text.begin() + 1, item.text.end(), '\n');
    const std::string_view text = TrimView(joined);
    std::size_t unchanged = 0;
    for (char c : text)
        if (ToUpper1251(c) == c)
            ++unchanged;
    // More than 70% unchanged, so "Общие положения" (2 of 15 unchanged: О and the space) does not
    // count.
    return static_cast<double>(unchanged) > 0.7 * static_cast<double>(text.size());
}

// Upper levels keep their capitals: the heading after the number is raised.
void RaiseAfterNumber(TocItem& item) {
    if (item.text.size() < 2)
        return;
    std::string& first = item.text[1];
    const std::size_t stop = first.find('.');
    // Without a full stop the later lines stay as they are too.
    if (stop == std::string::npos)
        return;
    for (std::size_t i = stop; i < first.size(); ++i) first[i] = ToUpper1251(first[i]);
    for (std::size_t k = 2; k < item.text.size(); ++k) UpperCaseInPlace(item.text[k]);
}

}  // namespace

void AdjustCase(TocItems& items, const CUpperCaseWordsDict& upperWords) {
    HeadingCaseConverter converter(upperWords);
    for (TocItem& item : items) {
        if (item.kind > KindSection && item.level > 0) {
            if (IsMostlyCapitals(item))
                converter.ToSentenceCaseLines(item.text);
            continue;
        }
        if (item.kind <= KindChapter)
            RaiseAfterNumber(item);
    }
}

}  // namespace toc
