/*
 * Implements the code page 1251 text helpers: case mapping, trimming, word splitting, splitting at
 * line feeds and joining. Every case function reads one set of tables built at compile time, so a
 * byte costs one lookup. The copying versions (UpperCase, TrimSpaces, CollapseSpaces and the like)
 * copy the text and call the in-place ones.
 */
#include "engine/text.h"

#include <algorithm>
#include <array>

namespace toc {
namespace {

// Three 256-entry tables indexed by the unsigned byte. upper and lower start as the identity, so
// any byte that is not a letter maps to itself. Pair sets both directions and marks both bytes as
// letters.
struct CaseTables {
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
    std::array<bool, 256> letter{};
    constexpr void Pair(int small, int capital) {
        upper[small] = static_cast<unsigned char>(capital);
        lower[capital] = static_cast<unsigned char>(small);
        letter[small] = letter[capital] = true;
    }
    constexpr CaseTables() {
        for (int i = 0; i < 256; ++i) upper[i] = lower[i] = static_cast<unsigned char>(i);
        for (int c = 'a'; c <= 'z'; ++c) Pair(c, c - 0x20);
        // Each small letter from 0xE0 to 0xFF pairs with the byte 0x20 below it, as the Latin
        // letters do above.
        for (int c = 0xE0; c <= 0xFF; ++c) Pair(c, c - 0x20);  // а..я / А..Я
        // The other Cyrillic letters of code page 1251 (ё, ђ, ѓ, є, ѕ, і, ї, ј, љ, њ, ћ, ќ,
        // ў, џ, ґ) and their capitals.
        constexpr int kPairs[][2] = {{0xB8, 0xA8}, {0x90, 0x80}, {0x83, 0x81}, {0xBA, 0xAA},
                                     {0xBE, 0xBD}, {0xB3, 0xB2}, {0xBF, 0xAF}, {0xBC, 0xA3},
                                     {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0x9D, 0x8D},
                                     {0xA2, 0xA1}, {0x9F, 0x8F}, {0xB4, 0xA5}};
        // None of these bytes lies in the two ranges paired above, so these pairs only add to the
        // tables.
        for (const auto& p : kPairs) Pair(p[0], p[1]);
    }
};
// Being constexpr, the tables are complete before any code runs, and no start-up order matters.
constexpr CaseTables kCase;

// Indexing with a plain char would give a negative index for bytes 0x80 and up where char is
// signed.
unsigned char Byte(char c) {
    return static_cast<unsigned char>(c);
}

}  // namespace

char ToUpper1251(char c) {
    return static_cast<char>(kCase.upper[Byte(c)]);
}
char ToLower1251(char c) {
    return static_cast<char>(kCase.lower[Byte(c)]);
}
bool IsLetter1251(char c) {
    return kCase.letter[Byte(c)];
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void UpperCaseInPlace(std::string& text) {
    for (char& c : text) c = ToUpper1251(c);
}
void LowerCaseInPlace(std::string& text) {
    for (char& c : text) c = ToLower1251(c);
}
std::string UpperCase(std::string_view text) {
    std::string out(text);
    UpperCaseInPlace(out);
    return out;
}
std::string LowerCase(std::string_view text) {
    std::string out(text);
    LowerCaseInPlace(out);
    return out;
}

bool IsTrimSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string TrimLeft(std::string_view text) {
    return std::string(TrimLeftView(text));
}

std::string TrimRight(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && IsTrimSpace(text[n - 1])) --n;
    return std::string(text.substr(0, n));
}

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}

std::string TrimSpaces(std::string_view text) {
    std::string out(text);
    TrimSpacesInPlace(out);
    return out;
}

void TrimSpacesInPlace(std::string& text) {
    const std::size_t last = text.find_last_not_of(' ');
    text.resize(last == std::string::npos ? 0 : last + 1);
    // Trailing spaces go first, so the erase at the front moves fewer bytes. For an all-space text
    // the resize leaves it empty, find_first_not_of gives npos, and min turns that into 0.
    text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
}

bool IsBlankLine(std::string_view line) {
    // Only the space character counts: a line holding a tab is not blank. An empty line gives npos
    // and so is blank.
    return line.find_first_not_of(' ') == std::string_view::npos;
}

bool BeginsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}
bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}
bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view TrimLeftView(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsTrimSpace(text[i])) ++i;
    return text.substr(i);
}

std::string_view TrimView(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && IsTrimSpace(text[n - 1])) --n;
    return TrimLeftView(text.substr(0, n));
}

bool BeginsWithUpper(std::string_view text, std::string_view capitals) {
    if (text.size() < capitals.size())
        return false;
    // Only the text side is upper-cased. A lower-case letter in capitals therefore never matches a
    // letter.
    for (std::size_t i = 0; i < capitals.size(); ++i)
        if (ToUpper1251(text[i]) != capitals[i])
            return false;
    return true;
}

bool EqualsUpper(std::string_view text, std::string_view capitals) {
    return text.size() == capitals.size() && BeginsWithUpper(text, capitals);
}

std::string CollapseSpaces(std::string_view text) {
    std::string out(text);
    CollapseSpacesInPlace(out);
    return out;
}

void CollapseSpacesInPlace(std::string& text) {
    // Most texts hold no two spaces in a row: they are left as they are after one search.
    const std::size_t first = text.find("  ");
    if (first == std::string::npos)
        return;
    // Everything before the first double space is already in place. Example "a  b": first is 1,
    // out starts at 2, the second space is skipped, and 'b' goes to index 2, giving "a b".
    std::size_t out = first + 1;
    for (std::size_t i = first + 1; i < text.size(); ++i) {
        if (text[i] == ' ' && out > 0 && text[out - 1] == ' ')
            continue;
        text[out++] = text[i];
    }
    text.resize(out);
}

namespace {
// Room for every word at once: there is at most one more than there are spaces.
std::size_t MostWords(std::string_view line) {
    return static_cast<std::size_t>(std::count(line.begin(), line.end(), ' ')) + 1;
}
}  // namespace

std::vector<WordPosition> WordsWithPositions(std::string_view line) {
    std::vector<WordPosition> words;
    words.reserve(MostWords(line));
    ForEachWord(line, [&](std::size_t start, std::size_t end) { words.push_back({start, end}); });
    return words;
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    words.reserve(MostWords(line));
    ForEachWord(line, [&](std::size_t start, std::size_t end) {
        words.push_back(line.substr(start, end - start));
    });
    return words;
}

Lines SplitAtLineFeeds(std::string_view text) {
    Lines lines;
    std::size_t start = 0;
    // "a\nb\n" gives "a" and "b". "\n" gives one empty line. An empty text gives no lines.
    for (std::size_t lf; (lf = text.find('\n', start)) != std::string_view::npos; start = lf + 1)
        lines.emplace_back(text.substr(start, lf - start));
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

std::string Join(Lines::const_iterator first, Lines::const_iterator last, char separator) {
    std::size_t size = 0;
    // Each line is counted with one separator, one more than needed, so the string is reserved
    // only once.
    for (auto it = first; it != last; ++it) size += it->size() + 1;
    std::string out;
    out.reserve(size);
    for (auto it = first; it != last; ++it) {
        // An empty range gives an empty string. The separator goes before every line but the
        // first.
        if (it != first)
            out += separator;
        out += *it;
    }
    return out;
}

std::string JoinWithLineFeeds(const Lines& lines) {
    return Join(lines.begin(), lines.end(), '\n');
}
std::string JoinWithSpaces(const Lines& lines) {
    return Join(lines.begin(), lines.end(), ' ');
}

}  // namespace toc
