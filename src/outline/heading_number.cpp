#include "outline/heading_number.h"

#include <array>
#include <span>

#include "engine/article_number.h"
#include "engine/text.h"
#include "store/cp1251_literal.h"

namespace toc {
namespace {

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

std::optional<HeadingNumber> KeywordHeading(const Keyword& keyword,
                                            const std::vector<std::string_view>& words,
                                            std::size_t at) {
    if (at >= words.size())
        return std::nullopt;
    HeadingNumber heading;
    heading.kind = keyword.kind;
    const std::string_view word = words[at];

    // One heading: its number as the engine reads an article's ("12.1", "12 - 1"), or an
    // ordinal word.
    if (!keyword.plural) {
        if (auto number = ReadArticleNumber(std::span(words).subspan(at))) {
            heading.first = heading.last = std::move(number->number);
            heading.firstText = heading.lastText = std::move(number->text);
            return heading;
        }
        auto ordinal = ReadKeywordNumber(word);
        if (!ordinal)
            return std::nullopt;
        heading.first = heading.last = ordinal->number;
        heading.firstText = heading.lastText = ordinal->text;
        return heading;
    }

    // "Статьи 15-17": in a heading for several, a dash joins the first and the last.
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
    auto first = ReadKeywordNumber(word);
    if (!first)
        return std::nullopt;
    heading.first = heading.last = first->number;
    heading.firstText = heading.lastText = first->text;

    // The word after the number: "Статьи 15 - 17", "Статьи 15 и 16", "Статьи 15, 16".
    std::size_t next = at + 1;
    const bool comma = word.back() == ',';
    const bool joined =
        next < words.size() && (IsDash(words[next]) || UpperCase(words[next]) == "И"_cp);
    if (joined)
        ++next;
    if ((!joined && !comma) || next >= words.size() || word.back() == '.')
        return heading;
    auto second = ReadKeywordNumber(words[next]);
    if (!second)
        return heading;
    heading.last = second->number;
    heading.lastText = second->text;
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
