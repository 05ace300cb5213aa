#include "engine/whole_heading_numbers.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/article_number.h"
#include "engine/heading_classifier.h"
#include "engine/heading_rank.h"
#include "engine/text.h"
#include "store/cp1251_literal.h"

namespace toc {
namespace {

// While hidden, a dot of the number stands as a byte that no converted item holds (the
// clean-up blanks control bytes), and that neither words, widths nor letter case treat
// otherwise.
constexpr char kNumberDot = '\x01';

constexpr std::string_view kKeywords[] = {"ГЛАВА "_cp, "РАЗДЕЛ "_cp, "ПОДРАЗДЕЛ "_cp};

// "3.2", "V.1", "14.4-1", "7.1а": a whole number or a Roman one, then parts of digits after
// dots or hyphens, the last of which may end with a letter.
bool IsInsertedNumber(std::string_view token) {
    std::size_t pos = 0;
    const std::size_t firstEnd = token.find_first_of(".-");
    if (firstEnd == std::string_view::npos || firstEnd == 0)
        return false;
    if (!RomanValue(token.substr(0, firstEnd)) && !(ReadDigits(token, pos) && pos == firstEnd))
        return false;
    pos = firstEnd;
    while (pos < token.size()) {
        if (token[pos] != '.' && token[pos] != '-')
            return false;
        ++pos;
        if (!ReadDigits(token, pos))
            return false;
        if (pos + 1 == token.size() && IsLetter1251(token[pos]))
            ++pos;
    }
    return true;
}

// The index of the full stop that ends an inserted number after a chapter, section,
// subsection or paragraph keyword; npos otherwise.
std::size_t KeywordNumberStop(std::string_view line) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::string_view::npos;
    std::size_t at = std::string_view::npos;
    if (IsParagraphSign(line[start]))
        at = start + 1;
    for (std::string_view keyword : kKeywords)
        if (BeginsWithUpper(line.substr(start), keyword))
            at = start + keyword.size();
    if (at == std::string_view::npos)
        return std::string_view::npos;
    at = line.find_first_not_of(' ', at);
    if (at == std::string_view::npos)
        return std::string_view::npos;
    const std::size_t end = std::min(line.find(' ', at), line.size());
    const std::string_view token = line.substr(at, end - at);
    if (token.size() < 2 || token.back() != '.' ||
        !IsInsertedNumber(token.substr(0, token.size() - 1)))
        return std::string_view::npos;
    return end - 1;
}

// Where the number of a heading of one of the keywords ends, or npos.
std::size_t NumberStop(std::string_view line) {
    const std::size_t stop = ArticleNumberStop(line, true);
    return stop != std::string_view::npos ? stop : KeywordNumberStop(line);
}

// Returns whether the line's number had dots to hide.
bool HideNumberDots(std::string& line) {
    // A TOC block edited by hand may hold the byte already: showing the dots would turn it
    // into a full stop, so such a block is laid out as it stands.
    if (line.find(kNumberDot) != std::string::npos)
        return false;
    // Most numbers end at the first full stop ("Статья 12. Права"): nothing to hide.
    const std::size_t first = line.find('.');
    if (first == std::string::npos || first + 1 == line.size() || line[first + 1] == ' ')
        return false;
    const std::size_t stop = NumberStop(line);
    if (stop == std::string::npos)
        return false;
    bool hidden = false;
    for (std::size_t i = 0; i < stop; ++i)
        if (line[i] == '.') {
            line[i] = kNumberDot;
            hidden = true;
        }
    return hidden;
}

bool HoldsNumberDot(const TocItem& item) {
    return std::any_of(item.text.begin(), item.text.end(), [](const std::string& line) {
        return line.find(kNumberDot) != std::string::npos;
    });
}

void ShowNumberDots(std::string& text) {
    std::replace(text.begin(), text.end(), kNumberDot, '.');
}

// The line opens with a word of two or more capitals ("СТАТЬЯ", not "Статья").
bool KeywordInCapitals(std::string_view line) {
    const std::size_t start = line.find_first_not_of(' ');
    return start != std::string_view::npos && start + 1 < line.size() &&
           IsLetter1251(line[start + 1]) && ToUpper1251(line[start + 1]) == line[start + 1];
}

// A number with dots inside ("12.1.") or a keyword in capitals: the rest of the items (most
// of them) are passed over at once.
bool MayHoldWholeNumber(std::string_view line) {
    const std::size_t first = line.find('.');
    const bool innerDot =
        first != std::string_view::npos && first + 1 < line.size() && line[first + 1] != ' ';
    return innerDot || KeywordInCapitals(line);
}

// "СТАТЬЯ 2.9." and "СТАТЬЯ 610-1." become "Статья 2.9." and "Статья 610-1." as "СТАТЬЯ 3."
// becomes "Статья 3.": the keyword capitalisation of the layout reads no number with hidden
// dots or with a hyphen.
void CapitaliseKeyword(std::string& line) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos)
        return;
    const std::size_t end = std::min(line.find(' ', start), line.size());
    const std::string_view word(line.data() + start, end - start);
    if (!std::all_of(word.begin(), word.end(), [](char c) { return ToUpper1251(c) == c; }))
        return;
    for (std::size_t i = start + 1; i < end; ++i) line[i] = ToLower1251(line[i]);
}

}  // namespace

void WithWholeHeadingNumbers(TocItems& items, bool extended,
                             const std::function<void(TocItems&)>& step) {
    if (!extended)
        return step(items);
    enum class Number : char { Other, Whole, Hidden };
    std::vector<Number> numbers(items.size(), Number::Other);
    for (std::size_t i = 0; i < items.size(); ++i) {
        TocItem& item = items[i];
        if (item.text.empty() || !MayHoldWholeNumber(item.text.front()) || HoldsNumberDot(item))
            continue;
        std::string& line = item.text.front();
        if (HideNumberDots(line))
            numbers[i] = Number::Hidden;
        else if (KeywordInCapitals(line) && NumberStop(line) != std::string::npos)
            numbers[i] = Number::Whole;
    }
    step(items);
    for (std::size_t i = 0; i < items.size() && i < numbers.size(); ++i) {
        if (numbers[i] == Number::Other || items[i].text.empty())
            continue;
        // After the layout the first text line follows the asterisk line.
        TocItem& item = items[i];
        const bool laidOut = item.text.size() > 1 && !item.text.front().empty() &&
                             item.text.front().find_first_not_of('*') == std::string::npos;
        CapitaliseKeyword(item.text[laidOut ? 1 : 0]);
        if (numbers[i] == Number::Hidden)
            for (std::string& line : item.text) ShowNumberDots(line);
    }
}

std::string WithWholeHeadingNumbers(const std::string& blockText, bool extended,
                                    const std::function<std::string(const std::string&)>& step) {
    if (!extended || blockText.find(kNumberDot) != std::string::npos)
        return step(blockText);
    // The first text line follows the asterisk line.
    const std::size_t begin = blockText.find('\n');
    if (begin == std::string::npos)
        return step(blockText);
    const std::size_t end = std::min(blockText.find('\n', begin + 1), blockText.size());
    std::string line = blockText.substr(begin + 1, end - begin - 1);
    if (!HideNumberDots(line))
        return step(blockText);
    std::string hidden = blockText;
    hidden.replace(begin + 1, end - begin - 1, line);
    std::string result = step(hidden);
    ShowNumberDots(result);
    return result;
}

}  // namespace toc
