/*
 * Holds the per-line tests and kind assignment that the heading passes share. The tests decide
 * whether a line is a marker line, whether it opens with a number token or a structural keyword,
 * and whether it is an article heading in the standard or the extended sense. A heading line, or a
 * block through its first non-marker line, gets a TocItemKind. Letter case is folded through the
 * 1251 helpers while comparing. The extended article test and ArticleNumberStop both cut at most
 * three words after the article keyword with WordsAfterArticleKeyword and hand them to
 * ReadArticleNumber.
 */
#include "engine/heading_classifier.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "engine/article_number.h"
#include "engine/text.h"
#include "store/cp1251_literal.h"
#include "store/marker_line.h"

// These run on every line of every document, so they look at views of the line and fold the
// letter case while comparing instead of building upper-cased, trimmed copies.

namespace toc {
namespace {

// Digits, the letters I, V and X, and the full stop. A token made of these counts as a number only
// if it also holds a full stop.
constexpr std::string_view kNumberChars = "0123456789IVX.";

bool IsNumberChar(char c) {
    return kNumberChars.find(c) != std::string_view::npos;
}

// The text before the first space of a left-trimmed line when it is made of number characters
// and holds a full stop; empty otherwise. With `upper` the characters count as upper-cased.
std::string_view NumberToken(std::string_view trimmed, bool upper) {
    // A line with no space has no token: "1." alone is not numbered, "1. Общие" is.
    const std::size_t space = trimmed.find(' ');
    if (space == std::string_view::npos)
        return {};
    const std::string_view token = trimmed.substr(0, space);
    bool fullStop = false;
    for (char c : token) {
        // With upper, lower-case i, v and x pass as well, so "iv." is a token.
        const char u = upper ? ToUpper1251(c) : c;
        if (!IsNumberChar(u))
            return {};
        fullStop = fullStop || u == '.';
    }
    // "12" yields nothing; "1.2." and "IV." yield themselves.
    return fullStop ? token : std::string_view{};
}

bool IsNumberedUpper(std::string_view line) {
    return !NumberToken(TrimLeftView(line), true).empty();
}

bool IsStructuralKeyword(std::string_view trimmed) {
    // A line without a space is its own first word. The three keywords are compared case-folded,
    // and the paragraph sign only exactly.
    const std::string_view firstWord = trimmed.substr(0, trimmed.find(' '));
    return EqualsUpper(firstWord, "РАЗДЕЛ"_cp) || EqualsUpper(firstWord, "ГЛАВА"_cp) ||
           EqualsUpper(firstWord, "ЧАСТЬ"_cp) || firstWord == "§"_cp;
}

bool IsArticleWithFullStop(std::string_view trimmed) {
    // The full stop may stand anywhere in the line, not only after the number.
    return BeginsWithUpper(trimmed, "СТАТЬЯ "_cp) && trimmed.find('.') != std::string_view::npos;
}

TocItemKind ClassifyNumber(std::string_view token) {
    // Every character but the last must be I, V or X: "IV." is Roman, while "I.1." is not, because
    // of its inner dot.
    const bool roman = std::all_of(token.begin(), token.end() - 1, [](char c) {
        const char u = ToUpper1251(c);
        return u == 'I' || u == 'V' || u == 'X';
    });
    if (roman)
        return KindRoman;
    const auto fullStops = std::count(token.begin(), token.end(), '.');
    // "1." gives KindChapter + 1 and "1.2." gives KindChapter + 2. A token with six or more full
    // stops stays at KindChapter + 5.
    const auto dots = std::clamp<std::ptrdiff_t>(fullStops, 1, 5);
    return static_cast<TocItemKind>(KindChapter + dots);
}

}  // namespace

bool IsMarkerLine(std::string_view line) {
    // Only the length and the first byte are checked, not which marker the line carries.
    return line.size() == kMarkerLength && line[0] == '\x04';
}

bool IsFormatMarker(std::string_view line) {
    // The block-end marker is not in this list, so a closing line is no format marker.
    for (Marker m : {Marker::Title, Marker::Centred, Marker::Right, Marker::Left, Marker::Lip,
                     Marker::Nft, Marker::Table, Marker::Ttt})
        if (IsMarker(line, m))
            return true;
    return false;
}

bool IsNumberedHeading(std::string_view line) {
    // Unlike IsNumberedUpper, letters are not folded: "iv. Текст" fails here, while "IV. Текст"
    // passes.
    return !NumberToken(TrimLeftView(line), false).empty();
}

bool IsNumberedAfterKeyword(std::string_view line) {
    if (IsNumberedHeading(line))
        return true;
    const std::string_view trimmed = TrimView(line);
    const std::size_t space = trimmed.find(' ');
    if (space == std::string_view::npos)
        return false;
    // The second word may carry the number instead, as in "Глава 1. Общие". The first word itself
    // is not checked.
    return IsNumberedHeading(trimmed.substr(space + 1));
}

bool IsStructuralHeading(std::string_view line) {
    const std::string_view trimmed = TrimLeftView(line);
    return IsNumberedUpper(trimmed) || IsStructuralKeyword(trimmed);
}

bool IsNumberedText(std::string_view line) {
    const std::string_view trimmed = TrimLeftView(line);
    // Appendix lines are refused before the structural test, even those that would pass it.
    if (BeginsWithUpper(trimmed, "ПРИЛОЖЕНИЕ"_cp))
        return false;
    if (IsStructuralHeading(trimmed))
        return true;
    return IsArticleWithFullStop(trimmed);
}

bool IsConvertibleHeading(std::string_view line) {
    const std::string_view trimmed = TrimLeftView(line);
    // Only the appendix word directly followed by a full stop is refused; "Приложение 1" goes on
    // to the other tests.
    if (BeginsWithUpper(trimmed, "ПРИЛОЖЕНИЕ."_cp))
        return false;
    if (IsStructuralHeading(trimmed))
        return true;
    if (BeginsWithUpper(trimmed, "ТАБЛИЦА"_cp))
        return true;
    return IsArticleWithFullStop(trimmed);
}

// Keyword tests come before the number test, and each keyword needs its trailing space. The two
// part names must fill the left-trimmed line, in any case, with nothing after them.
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
    // A line opening with a number token is classified by that token. Otherwise an unindented line
    // becomes KindAnnex and an indented one KindOther.
    const std::string_view token = NumberToken(u, true);
    if (!token.empty())
        return ClassifyNumber(token);
    // Trimming changed nothing exactly when the line does not begin with white space.
    return u.size() == line.size() ? KindAnnex : KindOther;
}

TocItemKind ClassifyBlock(const Lines& lines) {
    // The first non-marker line decides. A block of marker lines only, or an empty one, is
    // KindOther.
    for (const std::string& line : lines)
        if (!IsMarkerLine(line))
            return ClassifyHeading(line);
    return KindOther;
}

// The keyword is matched in exact case.
bool IsArticleHeading(std::string_view line) {
    const std::string_view trimmed = TrimLeftView(line);
    constexpr std::string_view kArticle = "Статья "_cp;
    if (!trimmed.starts_with(kArticle))
        return false;
    const std::string_view rest = TrimView(trimmed.substr(kArticle.size()));
    const std::size_t space = rest.find(' ');
    // Nothing, or a single word, after the keyword is a heading: "Статья 5" and "Статья 12.1."
    // both pass.
    if (rest.empty() || space == std::string_view::npos)
        return true;
    const std::string_view token = rest.substr(0, space);
    // Otherwise the first word must be letters and digits closed by one full stop: "5а." passes,
    // but "12.1." and "5" do not.
    if (token.size() < 2 || token.back() != '.')
        return false;
    return std::all_of(token.begin(), token.end() - 1,
                       [](char c) { return IsLetter1251(c) || IsDigit(c); });
}

namespace {

constexpr std::string_view kArticleKeyword = "Статья "_cp;
constexpr std::string_view kArticleCapitals = "СТАТЬЯ "_cp;

// The article's number as ReadArticleNumber reads it from the first words after "Статья ",
// with the words it looked at; nothing for a line that is no article heading.
struct ArticleWords {
    std::array<std::string_view, 3> words;  // the most that a number takes ("12 - 1.")
    std::size_t count = 0;
    bool more = false;  // further words follow those looked at
};

// With anyCase the capitals keyword is compared case-folded. The rest is still cut at the
// mixed-case keyword's length, which equals the capitals keyword's length in single-byte code page
// 1251.
std::optional<ArticleWords> WordsAfterArticleKeyword(std::string_view line, bool anyCase) {
    const std::string_view trimmed = TrimLeftView(line);
    if (anyCase ? !BeginsWithUpper(trimmed, kArticleCapitals)
                : !trimmed.starts_with(kArticleKeyword))
        return std::nullopt;
    const std::string_view rest = TrimView(trimmed.substr(kArticleKeyword.size()));
    ArticleWords result;
    std::size_t i = 0;
    // Runs of spaces separate words. Scanning stops at a fourth word, which is only recorded as
    // more.
    while (i < rest.size()) {
        if (rest[i] == ' ') {
            ++i;
            continue;
        }
        if (result.count == result.words.size()) {
            result.more = true;
            break;
        }
        const std::size_t start = i;
        while (i < rest.size() && rest[i] != ' ') ++i;
        result.words[result.count++] = rest.substr(start, i - start);
    }
    return result;
}

}  // namespace

bool IsArticleHeading(std::string_view line, bool extended) {
    if (!extended)
        return IsArticleHeading(line);
    // Asked of every line that follows a gap: most fail at the keyword, which is looked for once.
    const std::string_view trimmed = TrimLeftView(line);
    if (!trimmed.starts_with(kArticleKeyword))
        return false;
    // Every line the standard test takes is taken here too.
    if (IsArticleHeading(trimmed))
        return true;
    // The keyword has already matched in exact case, so case is not folded here.
    const std::optional<ArticleWords> after = WordsAfterArticleKeyword(trimmed, false);
    if (!after)
        return false;
    const std::optional<ArticleNumber> number =
        ReadArticleNumber(std::span(after->words.data(), after->count));
    if (!number)
        return false;
    // "Статья 12.1. Права"; or the number alone, "Статья 12 - 1", as rule 2 takes "Статья 12".
    return number->fullStop || (number->words == after->count && !after->more);
}

// Returns the index within line of the full stop that closes the article number, or npos when the
// line is no article heading or its number has no closing full stop. Example: if ReadArticleNumber
// takes "Статья 34.1. Права" as the single word "34.1.", that word starts at 7, and the result is
// 7 + 5 - 1 = 11, its last dot.
std::size_t ArticleNumberStop(std::string_view line, bool anyCase) {
    const std::optional<ArticleWords> after = WordsAfterArticleKeyword(line, anyCase);
    if (!after)
        return std::string_view::npos;
    const std::optional<ArticleNumber> number =
        ReadArticleNumber(std::span(after->words.data(), after->count));
    if (!number || !number->fullStop)
        return std::string_view::npos;
    const std::string_view last = after->words[number->words - 1];
    // The words are views into line, so the pointer difference is the word's offset within it.
    return static_cast<std::size_t>(last.data() - line.data()) + last.size() - 1;
}

bool IsDigitsAndDashes(std::string_view word) {
    // True for the empty word as well.
    return word.find_first_not_of("0123456789-") == std::string_view::npos;
}

// Counts 1 for the item itself plus 1 for every later non-marker line that is a structural
// heading. Example: a marker, "ГЛАВА 1. А", "1. Б" and "текст" give three text lines, with one
// structural line after the first, so the result is 2.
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

// Returns the index just past the number: the first space after the first full stop, or the line
// length when no space follows, or 0 when the line has no full stop. Example: "1.2 Текст" has its
// dot at 1 and the space at 3, so the result is 3.
std::size_t NumberEnd(std::string_view line) {
    const std::size_t fullStop = line.find('.');
    if (fullStop == std::string_view::npos)
        return 0;
    const std::size_t space = line.find(' ', fullStop);
    return space == std::string_view::npos ? line.size() : space;
}

}  // namespace toc
