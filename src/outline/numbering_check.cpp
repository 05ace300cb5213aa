#include "outline/numbering_check.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "store/cp1251_literal.h"

namespace toc {
namespace {

struct KindNames {
    std::string_view nominative;
    std::string_view genitive;
};

KindNames Names(HeadingKind kind) {
    switch (kind) {
        case HeadingKind::Part:
            return {"часть"_cp, "части"_cp};
        case HeadingKind::Section:
            return {"раздел"_cp, "раздела"_cp};
        case HeadingKind::Subsection:
            return {"подраздел"_cp, "подраздела"_cp};
        case HeadingKind::Chapter:
            return {"глава"_cp, "главы"_cp};
        case HeadingKind::Paragraph:
            return {"параграф"_cp, "параграфа"_cp};
        case HeadingKind::Article:
            return {"статья"_cp, "статьи"_cp};
        default:
            return {"пункт"_cp, "пункта"_cp};
    }
}

// A sequence of its own: one kind, and for points one depth.
using SequenceKey = std::pair<HeadingKind, int>;

struct LastNumber {
    Number number;
    std::string text;
};

bool AllStarts(const Number& number, std::size_t from) {
    return std::all_of(number.begin() + static_cast<std::ptrdiff_t>(from), number.end(),
                       [](const NumberPart& part) { return part.value == 1; });
}

bool Less(const Number& a, const Number& b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(), [](const NumberPart& x, const NumberPart& y) {
            return x.value != y.value ? x.value < y.value : x.letter < y.letter;
        });
}

std::string Message(HeadingKind kind, const LastNumber& previous, const HeadingNumber& next) {
    const KindNames names = Names(kind);
    const std::string came = std::string(names.nominative) + " " + next.firstText;
    if (next.first == previous.number)
        return came + std::string(" повторяется"_cp);
    if (Less(next.first, previous.number))
        return came + std::string(" после "_cp) + std::string(names.genitive) + " " + previous.text;
    return std::string("после "_cp) + std::string(names.genitive) + " " + previous.text +
           std::string(" идёт "_cp) + came;
}

// A heading of a higher kind starts the points below it afresh; an appendix starts all.
void StartAfresh(std::map<SequenceKey, LastNumber>& sequences, const HeadingNumber& heading) {
    std::erase_if(sequences, [&](const auto& entry) {
        const auto [kind, depth] = entry.first;
        switch (heading.kind) {
            case HeadingKind::Appendix:
                return true;
            case HeadingKind::RomanPoint:
                return kind == HeadingKind::Point;
            case HeadingKind::Point:
                return kind == HeadingKind::Point && depth > heading.depth;
            default:
                return kind == HeadingKind::RomanPoint || kind == HeadingKind::Point;
        }
    });
}

}  // namespace

bool FollowsInTurn(const Number& previous, const Number& next) {
    // The start of an insertion below previous: 12 -> 12.1, 5 -> 5а.
    if (next.size() > previous.size() && std::equal(previous.begin(), previous.end(), next.begin()))
        return AllStarts(next, previous.size());
    // The next number at some depth k, with the depths below it started afresh.
    const std::size_t common = std::min(previous.size(), next.size());
    for (std::size_t k = 0; k < common; ++k) {
        if (next[k].letter != previous[k].letter || next[k].value != previous[k].value + 1)
            continue;
        if (std::equal(previous.begin(), previous.begin() + static_cast<std::ptrdiff_t>(k),
                       next.begin()) &&
            AllStarts(next, k + 1))
            return true;
    }
    return false;
}

std::vector<NumberingBreak> CheckNumbering(std::span<const std::string_view> headings) {
    std::vector<NumberingBreak> breaks;
    std::map<SequenceKey, LastNumber> sequences;
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const std::optional<HeadingNumber> heading = ParseHeadingNumber(headings[i]);
        if (!heading)
            continue;
        StartAfresh(sequences, *heading);
        if (heading->kind == HeadingKind::Appendix)
            continue;
        const SequenceKey key{heading->kind, heading->depth};
        const auto found = sequences.find(key);
        if (found != sequences.end() && !FollowsInTurn(found->second.number, heading->first))
            breaks.push_back({i, Message(heading->kind, found->second, *heading)});
        // The numbering goes on from what came, so that one lost heading is one finding.
        sequences[key] = {heading->last, heading->lastText};
    }
    return breaks;
}

}  // namespace toc
