#pragma once
// The numbering check: in the headings of a document, in order, the numbers of the
// headings of one kind must follow each other. Articles, chapters, sections, parts and
// paragraphs run through the whole document; numbered points start again under every
// heading of a higher kind; an appendix starts a numbering of its own. An inserted heading
// follows its base (12, 12.1, 12.2, 13; 5, 5а, 5б, 6). The first number after a start is
// taken as it comes.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "outline/heading_number.h"

namespace toc {

struct NumberingBreak {
    std::size_t heading = 0;  // index of the heading that came out of turn
    std::string message;  // code page 1251: "после статьи 56 идёт статья 58"
};

// The headings' texts in document order, code page 1251; headings that carry no number of
// a followed kind are passed over.
std::vector<NumberingBreak> CheckNumbering(std::span<const std::string_view> headings);

// Whether next may follow previous: the next number at some depth (12.1 -> 12.2, 12.2 -> 13),
// or the start of an insertion (12 -> 12.1, 5 -> 5а). Depths opened anew start at 1.
bool FollowsInTurn(const Number& previous, const Number& next);

}  // namespace toc
