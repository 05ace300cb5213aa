#include "engine/heading_classifier.h"

#include <algorithm>

#include "engine/text.h"
#include "store/cp1251_literal.h"
#include "store/marker_line.h"

// These run on every line of every document, so they look at views of the line and fold the
// letter case while comparing instead of building upper-cased, trimmed copies.

namespace toc {
namespace {

constexpr std::string_view kNumberChars = "0123456789IVX.";

bool EqualsUpper(std::string_view text, std::string_view capitals) {
    return text.size() == capitals.size() && BeginsWithUpper(text, capitals);
}

bool IsNumberChar(char c) {
    return kNumberChars.find(c) != std::string_view::npos;
}

// The text before the first space of a left-trimmed line when it is made of number characters
// and holds a full stop; empty otherwise. With `upper` the characters count as upper-cased.
std::string_view NumberToken(std::string_view trimmed, bool upper) {
    const std::size_t space = trimmed.find(' ');
    if (space == std::string_view::npos)
        return {};
    const std::string_view token = trimmed.substr(0, space);
    bool fullStop = false;
    for (char c : token) {
        const char u = upper ? ToUpper1251(c) : c;
        if (!IsNumberChar(u))
            return {};
        fullStop = fullStop || u == '.';
    }
    return fullStop ? token : std::string_view{};
}

bool IsNumberedUpper(std::string_view line) {
    return !NumberToken(TrimLeftView(line), true).empty();
}

bool IsStructuralKeyword(std::string_view trimmed) {
    const std::string_view firstWord = trimmed.substr(0, trimmed.find(' '));
    return EqualsUpper(firstWord, "РАЗДЕЛ"_cp) || EqualsUpper(firstWord, "ГЛАВА"_cp) ||
           EqualsUpper(firstWord, "ЧАСТЬ"_cp) || firstWord == "§"_cp;
}

bool IsArticleWithFullStop(std::string_view trimmed) {
    return BeginsWithUpper(trimmed, "СТАТЬЯ "_cp) && trimmed.find('.') != std::string_view::npos;
}

TocItemKind ClassifyNumber(std::string_view token) {
    const bool roman = std::all_of(token.begin(), token.end() - 1, [](char c) {
        const char u = ToUpper1251(c);
        return u == 'I' || u == 'V' || u == 'X';
    });
    if (roman)
        return KindRoman;
    const auto fullStops = std::count(token.begin(), token.end(), '.');
    const auto dots = std::clamp<std::ptrdiff_t>(fullStops, 1, 5);
    return static_cast<TocItemKind>(KindChapter + dots);
}

}  // namespace

bool IsMarkerLine(std::string_view line) {
    return line.size() == kMarkerLength && line[0] == '\x04';
}

bool IsFormatMarker(std::string_view line) {
    for (Marker m : {Marker::Title, Marker::Centred, Marker::Right, Marker::Left, Marker::Lip,
                     Marker::Nft, Marker::Table, Marker::Ttt})
        if (IsMarker(line, m))
            return true;
    return false;
}

bool IsNumberedHeading(std::string_view line) {
    return !NumberToken(TrimLeftView(line), false).empty();
}

bool IsNumberedAfterKeyword(std::string_view line) {
    if (IsNumberedHeading(line))
        return true;
    const std::string_view trimmed = TrimView(line);
    const std::size_t space = trimmed.find(' ');
    if (space == std::string_view::npos)
        return false;
    return IsNumberedHeading(trimmed.substr(space + 1));
}

bool IsStructuralHeading(std::string_view line) {
    const std::string_view trimmed = TrimLeftView(line);
    return IsNumberedUpper(trimmed) || IsStructuralKeyword(trimmed);
}

bool IsNumberedText(std::string_view line) {
    const std::string_view trimmed = TrimLeftView(line);
    if (BeginsWithUpper(trimmed, "ПРИЛОЖЕНИЕ"_cp))
        return false;
    if (IsStructuralHeading(trimmed))
        return true;
    return IsArticleWithFullStop(trimmed);
}

bool IsConvertibleHeading(std::string_view line) {
    const std::string_view trimmed = TrimLeftView(line);
    if (BeginsWithUpper(trimmed, "ПРИЛОЖЕНИЕ."_cp))
        return false;
    if (IsStructuralHeading(trimmed))
        return true;
    if (BeginsWithUpper(trimmed, "ТАБЛИЦА"_cp))
        return true;
    return IsArticleWithFullStop(trimmed);
}

TocItemKind ClassifyHeading(std::string_view line) {
    const std::string_view u = TrimLeftView(line);
    if (BeginsWithUpper(u, "РАЗДЕЛ "_cp))
        return KindSection;
    if (BeginsWithUpper(u, "ГЛАВА "_cp))
        return KindChapter;
    if (BeginsWithUpper(u, "СТАТЬЯ "_cp))
        return KindArticle;
    if (BeginsWithUpper(u, "ПРИЛОЖЕНИЕ"_cp) || BeginsWithUpper(u, "ТАБЛИЦА"_cp))
        return KindAnnex;
    if (EqualsUpper(u, "ОБЩАЯ ЧАСТЬ"_cp) || EqualsUpper(u, "ОСОБЕННАЯ ЧАСТЬ"_cp))
        return KindSection;
    const std::string_view token = NumberToken(u, true);
    if (!token.empty())
        return ClassifyNumber(token);
    // Trimming changed nothing exactly when the line does not begin with white space.
    return u.size() == line.size() ? KindAnnex : KindOther;
}

TocItemKind ClassifyBlock(const Lines& lines) {
    for (const std::string& line : lines)
        if (!IsMarkerLine(line))
            return ClassifyHeading(line);
    return KindOther;
}

bool IsArticleHeading(std::string_view line) {
    const std::string_view trimmed = TrimLeftView(line);
    constexpr std::string_view kArticle = "Статья "_cp;
    if (!trimmed.starts_with(kArticle))
        return false;
    const std::string_view rest = TrimView(trimmed.substr(kArticle.size()));
    const std::size_t space = rest.find(' ');
    if (rest.empty() || space == std::string_view::npos)
        return true;
    const std::string_view token = rest.substr(0, space);
    if (token.size() < 2 || token.back() != '.')
        return false;
    return std::all_of(token.begin(), token.end() - 1,
                       [](char c) { return IsLetter1251(c) || IsDigit(c); });
}

bool IsDigitsAndDashes(std::string_view word) {
    return word.find_first_not_of("0123456789-") == std::string_view::npos;
}

int CountHeadingLines(const Lines& lines) {
    int textLines = 0;
    int headings = 0;
    for (const std::string& line : lines) {
        if (IsMarkerLine(line))
            continue;
        // The first remaining line is the item's own heading and is not counted.
        if (textLines++ > 0 && IsStructuralHeading(line))
            ++headings;
    }
    return textLines < 2 ? 1 : 1 + headings;
}

std::size_t NumberEnd(std::string_view line) {
    const std::size_t fullStop = line.find('.');
    if (fullStop == std::string_view::npos)
        return 0;
    const std::size_t space = line.find(' ', fullStop);
    return space == std::string_view::npos ? line.size() : space;
}

}  // namespace toc
