#include "engine/article_number.h"

#include "engine/text.h"
#include "store/cp1251_literal.h"

namespace toc {
namespace {

// Large enough for any real number, small enough that no value overflows.
constexpr std::size_t kMaxDigits = 6;

// Letter suffixes follow the alphabet without the letters that legal texts never use for
// them (ё, й, ъ, ы, ь).
constexpr std::string_view kCyrillicLetters = "абвгдежзиклмнопрстуфхцчшщэюя"_cp;
constexpr std::string_view kLatinLetters = "abcdefghijklmnopqrstuvwxyz";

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

int LetterValue(char c) {
    const char lower = ToLower1251(c);
    if (const std::size_t at = kCyrillicLetters.find(lower); at != std::string_view::npos)
        return static_cast<int>(at) + 1;
    if (const std::size_t at = kLatinLetters.find(lower); at != std::string_view::npos)
        return static_cast<int>(at) + 1;
    return 0;
}

// The word is the number and exactly one full stop: "12.1.", not "12.1", "12.1.." or "12.1:".
bool OneFullStopAfter(std::string_view word, std::string_view number) {
    return word.size() == number.size() + 1 && word.back() == '.';
}

bool IsPlainNumber(const Number& number) {
    return number.size() == 1 && !number.front().letter;
}

}  // namespace

bool IsDash(std::string_view word) {
    return word == "-" || word == "\x96" || word == "\x97";  // hyphen, en dash, em dash
}

std::string_view StripPunctuation(std::string_view token) {
    while (!token.empty() && (token.back() == '.' || token.back() == ',' || token.back() == ':'))
        token.remove_suffix(1);
    return token;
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

std::optional<ArticleNumber> ReadArticleNumber(std::span<const std::string_view> words) {
    if (words.empty())
        return std::nullopt;
    const std::string_view word = words[0];
    const std::string_view token = StripPunctuation(word);
    const std::optional<Number> first = ParseNumber(token);
    if (!first)
        return std::nullopt;
    ArticleNumber result{*first, std::string(token), 1, OneFullStopAfter(word, token)};
    // "Статья 12 - 1": an insertion written with spaces around its dash. A full stop after
    // the first number ends it.
    if (word.back() == '.' || words.size() < 3 || !IsDash(words[1]) || !IsPlainNumber(*first))
        return result;
    const std::string_view secondToken = StripPunctuation(words[2]);
    const std::optional<Number> second = ParseNumber(secondToken);
    if (!second || !IsPlainNumber(*second))
        return result;
    result.number.push_back(second->front());
    result.text += "-" + std::string(secondToken);
    result.words = 3;
    result.fullStop = OneFullStopAfter(words[2], secondToken);
    return result;
}

}  // namespace toc
