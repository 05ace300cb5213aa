#pragma once
// String helpers over code page 1251 text. Every comparison is byte-exact and
// case-sensitive unless a function says otherwise.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "store/lines.h"

namespace toc {

// Letter case by the code page 1251 mapping (Latin and Cyrillic letters, Ё/ё included).
char ToUpper1251(char c);
char ToLower1251(char c);
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
void UpperCaseInPlace(std::string& text);
void LowerCaseInPlace(std::string& text);
bool IsLetter1251(char c);
bool IsDigit(char c);

// White space for trimming: space, tab, line feed, vertical tab, form feed, carriage return.
bool IsTrimSpace(char c);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
std::string Trim(std::string_view text);
// The same without a copy: views into the text.
std::string_view TrimLeftView(std::string_view text);
std::string_view TrimView(std::string_view text);
// Trims only the space character.
std::string TrimSpaces(std::string_view text);
void TrimSpacesInPlace(std::string& text);

// An empty line or a line of spaces only.
bool IsBlankLine(std::string_view line);

bool BeginsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);
// Compares as if the text were upper-cased, without upper-casing a copy; the expected text
// is in capitals already.
bool BeginsWithUpper(std::string_view text, std::string_view capitals);
// The same over the whole text: as long as the capitals and equal to them.
bool EqualsUpper(std::string_view text, std::string_view capitals);

// Every run of spaces reduced to one space.
std::string CollapseSpaces(std::string_view text);
void CollapseSpacesInPlace(std::string& text);

// Words: the line split at spaces. Leading spaces are skipped, each run of spaces separates
// two words, spaces after the last word give one further empty word, and a line without
// any space (the empty line included) is a single word.
// The words are views into the line, which must outlive them.
std::vector<std::string_view> Words(std::string_view line);

// Calls visit(start, end) for each word of the line as Words splits it: the index of its
// first character and of the space after it (or the line length). For callers that need
// no list of the words.
template <typename Visit>
void ForEachWord(std::string_view line, Visit visit) {
    std::size_t i = 0;
    while (i < line.size() && line[i] == ' ') ++i;
    while (true) {
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        visit(start, i);
        if (i == line.size())
            break;
        while (i < line.size() && line[i] == ' ') ++i;
    }
}

struct WordPosition {
    std::size_t start;  // index of the word's first character
    std::size_t end;    // index of the space after it, or the line length
};
std::vector<WordPosition> WordsWithPositions(std::string_view line);

// One line per line feed; a last piece after the final line feed only when it is not empty.
Lines SplitAtLineFeeds(std::string_view text);
// One line feed between consecutive lines.
std::string JoinWithLineFeeds(const Lines& lines);
std::string JoinWithSpaces(const Lines& lines);
// The lines from first to last with one separator between consecutive ones.
std::string Join(Lines::const_iterator first, Lines::const_iterator last, char separator);

}  // namespace toc
