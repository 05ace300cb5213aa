/*
 * Decides whether a candidate TOC item repeats one already listed. A repeat is an item fewer than
 * 20 lines away whose normalised text contains the candidate's, or is contained in it. IsNewItem
 * checks the whole list. NearDuplicateIndex stores each listed item's normalised text by line and
 * checks only the lines in reach. It indexes any items appended since the previous call before it
 * answers.
 */
#include "engine/near_duplicates.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/heading_recognizers.h"
#include "engine/text.h"

namespace toc {
namespace {

constexpr std::int64_t kNearLines = 20;

bool IsNear(std::int32_t a, std::int32_t b) {
    const std::int64_t difference = std::int64_t{a} - b;
    return difference < kNearLines && -difference < kNearLines;
}

bool EitherContainsTheOther(std::string_view a, std::string_view b) {
    // An empty normalised text is found in every text, so it matches any near item either way
    // round.
    return a.find(b) != std::string_view::npos || b.find(a) != std::string_view::npos;
}

}  // namespace

std::string NormalisedText(const TocItem& item) {
    // One buffer: the lines joined by spaces, trimmed of spaces, upper-cased and the runs of
    // spaces collapsed, all in place.
    std::string text = JoinWithSpaces(item.text);
    TrimSpacesInPlace(text);
    UpperCaseInPlace(text);
    if (text.size() > 2)
        CollapseSpacesInPlace(text);
    return text;
}

bool IsNewItem(const TocItems& items, const TocItem& candidate) {
    const std::string text = NormalisedText(candidate);
    for (const TocItem& item : items)
        if (IsNear(item.line, candidate.line) && EitherContainsTheOther(NormalisedText(item), text))
            return false;
    return true;
}

bool NearDuplicateIndex::IsNew(const TocItem& candidate) {
    for (; indexed_ < items_.size(); ++indexed_)
        textByLine_.emplace(items_[indexed_].line, NormalisedText(items_[indexed_]));
    const std::string text = NormalisedText(candidate);
    // The window runs from line - 19 to line + 19, the same as IsNear. The lower end is clamped so
    // that the cast to int32 below stays in range.
    const std::int64_t first = std::max<std::int64_t>(
        std::int64_t{candidate.line} - (kNearLines - 1), std::numeric_limits<std::int32_t>::min());
    const std::int64_t last = std::int64_t{candidate.line} + (kNearLines - 1);
    for (auto it = textByLine_.lower_bound(static_cast<std::int32_t>(first));
         it != textByLine_.end() && it->first <= last; ++it)
        if (EitherContainsTheOther(it->second, text))
            return false;
    return true;
}

}  // namespace toc
