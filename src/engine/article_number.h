#pragma once
// The one parser of article numbers, with the insertions that amendments make ("12.1",
// "12-1", "12 - 1", "5а"): the engine's extended recognition of articles and the numbering
// check (outline) both read them here, so that what one takes for an article number the
// other reads the same way.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace toc {

// One step of a number: 12 in "12.1", or the letter of "5а" (а = 1, б = 2, ...).
struct NumberPart {
    int value = 0;
    bool letter = false;
    friend bool operator==(const NumberPart&, const NumberPart&) = default;
};
// "12" is {12}, "12.1" and "12-1" are {12, 1}, "5а" is {5, а}.
using Number = std::vector<NumberPart>;

// "12", "12.1", "12-1", "5а", "IV" (a trailing full stop is allowed); nothing otherwise.
std::optional<Number> ParseNumber(std::string_view token);

// The value of a Roman number ("IV", "XIV", also with the Cyrillic Х), or nothing.
std::optional<int> RomanValue(std::string_view token);
// Digits from pos; pos moves past them. Nothing when there are none or too many.
std::optional<int> ReadDigits(std::string_view token, std::size_t& pos);

// A hyphen, an en dash or an em dash standing as a word of its own.
bool IsDash(std::string_view word);
// A number as it stands in the text, without the full stops, commas and colons after it.
std::string_view StripPunctuation(std::string_view token);

// The number at the start of the words that follow a keyword ("Статья", "Глава" ...).
struct ArticleNumber {
    Number number;
    std::string text;       // as written, without its punctuation; "12-1" for "12 - 1"
    std::size_t words = 1;  // the words it takes: 1, or 3 for "12 - 1"
    bool fullStop = false;  // its last word is the number and one full stop ("12.1.")
};

// "12", "12.1.", "12-1.", "7.1а.", and "12 - 1." over three words (a dash between two plain
// numbers, as the converter lays a dashed number out). A number may be followed by a full
// stop, a comma or a colon; nothing when the first word is no number.
std::optional<ArticleNumber> ReadArticleNumber(std::span<const std::string_view> words);

}  // namespace toc
