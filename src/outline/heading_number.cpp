#include "outline/heading_number.h"

#include <array>

#include "engine/text.h"
#include "store/cp1251_literal.h"

namespace toc {
namespace {

// Large enough for any real number, small enough that no value overflows.
constexpr std::size_t kMaxDigits = 6;

struct Keyword {
    std::string_view word;  // upper case
    HeadingKind kind;
    bool plural;  // "Статьи 15 - 17": a heading for several at once
};

constexpr std::array kKeywords = {
    Keyword{"СТАТЬЯ"_cp, HeadingKind::Article, false},
    Keyword{"СТАТЬИ"_cp, HeadingKind::Article, true},
    Keyword{"ГЛАВА"_cp, HeadingKind::Chapter, false},
    Keyword{"ГЛАВЫ"_cp, HeadingKind::Chapter, true},
    Keyword{"РАЗДЕЛ"_cp, HeadingKind::Section, false},
    Keyword{"РАЗДЕЛЫ"_cp, HeadingKind::Section, true},
    Keyword{"ПОДРАЗДЕЛ"_cp, HeadingKind::Subsection, false},
    Keyword{"ЧАСТЬ"_cp, HeadingKind::Part, false},
    Keyword{"ЧАСТИ"_cp, HeadingKind::Part, true},
    Keyword{"§"_cp, HeadingKind::Paragraph, false},
};

struct Ordinal {
    std::string_view word;  // upper case
    int value;
};

// Parts and sections of codes are often numbered in words.
constexpr std::array kOrdinals = {
    Ordinal{"ПЕРВАЯ"_cp, 1},    Ordinal{"ПЕРВЫЙ"_cp, 1},    Ordinal{"ВТОРАЯ"_cp, 2},
    Ordinal{"ВТОРОЙ"_cp, 2},    Ordinal{"ТРЕТЬЯ"_cp, 3},    Ordinal{"ТРЕТИЙ"_cp, 3},
    Ordinal{"ЧЕТВЕРТАЯ"_cp, 4}, Ordinal{"ЧЕТВЁРТАЯ"_cp, 4}, Ordinal{"ЧЕТВЕРТЫЙ"_cp, 4},
    Ordinal{"ЧЕТВЁРТЫЙ"_cp, 4}, Ordinal{"ПЯТАЯ"_cp, 5},     Ordinal{"ПЯТЫЙ"_cp, 5},
    Ordinal{"ШЕСТАЯ"_cp, 6},    Ordinal{"ШЕСТОЙ"_cp, 6},    Ordinal{"СЕДЬМАЯ"_cp, 7},
    Ordinal{"СЕДЬМОЙ"_cp, 7},   Ordinal{"ВОСЬМАЯ"_cp, 8},   Ordinal{"ВОСЬМОЙ"_cp, 8},
    Ordinal{"ДЕВЯТАЯ"_cp, 9},   Ordinal{"ДЕВЯТЫЙ"_cp, 9},   Ordinal{"ДЕСЯТАЯ"_cp, 10},
    Ordinal{"ДЕСЯТЫЙ"_cp, 10},
};

// Letter suffixes follow the alphabet without the letters that legal texts never use for
// them (ё, й, ъ, ы, ь).
constexpr std::string_view kCyrillicLetters = "абвгдежзиклмнопрстуфхцчшщэюя"_cp;
constexpr std::string_view kLatinLetters = "abcdefghijklmnopqrstuvwxyz";

bool IsDash(std::string_view word) {
    return word == "-" || word == "\x96" || word == "\x97";  // hyphen, en dash, em dash
}

// The first few words: a keyword, a number, a dash and a second number are all the parser
// looks at.
constexpr std::size_t kWordsNeeded = 4;

std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    words.reserve(kWordsNeeded);
    std::size_t i = 0;
    while (i < line.size() && words.size() < kWordsNeeded) {
        if (IsTrimSpace(line[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < line.size() && !IsTrimSpace(line[i])) ++i;
        words.push_back(line.substr(start, i - start));
    }
    return words;
}

// A number as it stands in the text, without the punctuation that follows it.
std::string_view StripPunctuation(std::string_view token) {
    while (!token.empty() && (token.back() == '.' || token.back() == ',' || token.back() == ':'))
        token.remove_suffix(1);
    return token;
}

int RomanDigit(char c) {
    switch (c) {
        case 'I':
            return 1;
        case 'V':
            return 5;
        case 'X':
        case '\xD5':  // the Cyrillic Х that typists put for the Latin one
            return 10;
        case 'L':
            return 50;
        case 'C':
            return 100;
        case 'D':
            return 500;
        case 'M':
            return 1000;
        default:
            return 0;
    }
}

std::optional<int> RomanValue(std::string_view token) {
    if (token.empty() || token.size() > 15)
        return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < token.size(); ++i) {
        const int digit = RomanDigit(token[i]);
        if (digit == 0)
            return std::nullopt;
        const int next = i + 1 < token.size() ? RomanDigit(token[i + 1]) : 0;
        value += digit < next ? -digit : digit;
    }
    if (value <= 0)
        return std::nullopt;
    return value;
}

int LetterValue(char c) {
    const char lower = ToLower1251(c);
    if (const std::size_t at = kCyrillicLetters.find(lower); at != std::string_view::npos)
        return static_cast<int>(at) + 1;
    if (const std::size_t at = kLatinLetters.find(lower); at != std::string_view::npos)
        return static_cast<int>(at) + 1;
    return 0;
}

// Digits from pos; pos moves past them.
std::optional<int> ReadDigits(std::string_view token, std::size_t& pos) {
    const std::size_t start = pos;
    int value = 0;
    while (pos < token.size() && IsDigit(token[pos])) {
        // Checked before the digit is taken: a longer run would overflow the value.
        if (pos - start == kMaxDigits)
            return std::nullopt;
        value = value * 10 + (token[pos] - '0');
        ++pos;
    }
    if (pos == start)
        return std::nullopt;
    return value;
}

std::optional<int> OrdinalValue(std::string_view word) {
    const std::string upper = UpperCase(StripPunctuation(word));
    for (const Ordinal& ordinal : kOrdinals)
        if (upper == ordinal.word)
            return ordinal.value;
    return std::nullopt;
}

struct ReadNumber {
    Number number;
    std::string text;
};

// The number of a keyword heading: digits with insertions, Roman, or an ordinal word.
std::optional<ReadNumber> ReadKeywordNumber(std::string_view word) {
    const std::string_view token = StripPunctuation(word);
    if (auto number = ParseNumber(token))
        return ReadNumber{*number, std::string(token)};
    if (auto ordinal = OrdinalValue(word))
        return ReadNumber{{{*ordinal, false}}, std::to_string(*ordinal)};
    return std::nullopt;
}

bool IsPlainNumber(const Number& number) {
    return number.size() == 1 && !number.front().letter;
}

std::optional<HeadingNumber> KeywordHeading(const Keyword& keyword,
                                            const std::vector<std::string_view>& words,
                                            std::size_t at) {
    if (at >= words.size())
        return std::nullopt;
    HeadingNumber heading;
    heading.kind = keyword.kind;
    const std::string_view word = words[at];

    // "Статьи 15-17": in a heading for several, a dash joins the first and the last.
    if (keyword.plural) {
        const std::string_view token = StripPunctuation(word);
        if (const std::size_t dash = token.find('-'); dash != std::string_view::npos) {
            auto first = ReadKeywordNumber(token.substr(0, dash));
            auto last = ReadKeywordNumber(token.substr(dash + 1));
            if (!first || !last)
                return std::nullopt;
            heading.first = first->number;
            heading.firstText = first->text;
            heading.last = last->number;
            heading.lastText = last->text;
            return heading;
        }
    }
    auto first = ReadKeywordNumber(word);
    if (!first)
        return std::nullopt;
    heading.first = heading.last = first->number;
    heading.firstText = heading.lastText = first->text;

    // The word after the number: "Статьи 15 - 17", "Статьи 15 и 16", "Статьи 15, 16", or an
    // insertion written with spaces, "Статья 12 - 1".
    std::size_t next = at + 1;
    const bool comma = keyword.plural && word.back() == ',';
    const bool joined =
        next < words.size() &&
        (IsDash(words[next]) || (keyword.plural && UpperCase(words[next]) == "И"_cp));
    if (joined)
        ++next;
    if ((!joined && !comma) || next >= words.size() || word.back() == '.')
        return heading;
    auto second = ReadKeywordNumber(words[next]);
    if (!second)
        return heading;
    if (keyword.plural) {
        heading.last = second->number;
        heading.lastText = second->text;
    } else if (IsPlainNumber(first->number) && IsPlainNumber(second->number)) {
        heading.first.push_back(second->number.front());
        heading.last = heading.first;
        heading.firstText = heading.lastText = first->text + "-" + second->text;
    }
    return heading;
}

// "1.", "1.2.", "IV." before the first space, as the engine's numbered headings.
std::optional<HeadingNumber> PointHeading(std::string_view token) {
    if (token.find('.') == std::string_view::npos)
        return std::nullopt;
    for (const char c : token)
        if (!IsDigit(c) && c != 'I' && c != 'V' && c != 'X' && c != '.')
            return std::nullopt;
    const std::string_view number = StripPunctuation(token);
    HeadingNumber heading;
    heading.firstText = heading.lastText = std::string(number);
    if (auto roman = RomanValue(number)) {
        heading.kind = HeadingKind::RomanPoint;
        heading.first = heading.last = {{*roman, false}};
        return heading;
    }
    heading.kind = HeadingKind::Point;
    std::size_t pos = 0;
    while (pos < number.size()) {
        auto value = ReadDigits(number, pos);
        if (!value)
            return std::nullopt;
        heading.first.push_back({*value, false});
        if (pos < number.size() && number[pos] != '.')
            return std::nullopt;
        ++pos;
    }
    if (heading.first.empty())
        return std::nullopt;
    heading.last = heading.first;
    heading.depth = static_cast<int>(heading.first.size());
    return heading;
}

}  // namespace

std::optional<Number> ParseNumber(std::string_view token) {
    if (!token.empty() && token.back() == '.')
        token.remove_suffix(1);
    if (token.empty())
        return std::nullopt;
    if (auto roman = RomanValue(token))
        return Number{{*roman, false}};

    Number number;
    std::size_t pos = 0;
    auto value = ReadDigits(token, pos);
    if (!value)
        return std::nullopt;
    number.push_back({*value, false});
    while (pos + 1 < token.size() && (token[pos] == '.' || token[pos] == '-') &&
           IsDigit(token[pos + 1])) {
        ++pos;
        const auto part = ReadDigits(token, pos);
        if (!part)
            return std::nullopt;
        number.push_back({*part, false});
    }
    if (pos + 1 == token.size()) {
        const int letter = LetterValue(token[pos]);
        if (letter == 0)
            return std::nullopt;
        number.push_back({letter, true});
        ++pos;
    }
    if (pos != token.size())
        return std::nullopt;
    return number;
}

std::optional<HeadingNumber> ParseHeadingNumber(std::string_view heading) {
    const std::vector<std::string_view> words = SplitWords(heading);
    if (words.empty())
        return std::nullopt;
    const std::string first = UpperCase(words.front());
    if (BeginsWith(first, "ПРИЛОЖЕНИ"_cp)) {
        HeadingNumber annex;
        annex.kind = HeadingKind::Appendix;
        return annex;
    }
    // "§1" is written without a space as often as with one.
    if (BeginsWith(first, "§"_cp) && first.size() > 1) {
        const std::vector<std::string_view> glued = {"§"_cp, words.front().substr(1)};
        return KeywordHeading(kKeywords.back(), glued, 1);
    }
    for (const Keyword& keyword : kKeywords)
        if (first == keyword.word)
            return KeywordHeading(keyword, words, 1);
    return PointHeading(words.front());
}

}  // namespace toc
