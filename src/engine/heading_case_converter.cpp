/*
 * Recases the lines of one TOC item, where element 0 is the asterisk line, element 1 the first
 * text line and the rest continuation lines. For sentence case, a copy of the incoming lines is
 * kept. Continuation lines are lowered, and the first line is lowered only after its number when
 * it is numbered. RestoreWords then writes back dictionary words, quoted words and words after a
 * sentence end, at their original offsets. The capitals conversion follows the same line roles but
 * never consults the dictionary. Both text entry points leave the split lines in parts.
 */
#include "engine/heading_case_converter.h"

#include "engine/heading_classifier.h"
#include "engine/text.h"
#include "store/cp1251_literal.h"

namespace toc {
namespace {

// The first text line is converted from its number on when it carries one.
bool HasNumberedFirstLine(std::string_view line) {
    // The appendix word counts anywhere in the line, not only at its start.
    return IsConvertibleHeading(line) || Contains(line, "Приложение"_cp);
}

bool IsArticleLine(std::string_view line) {
    return Contains(line, "Статья "_cp);
}

void UpperFirstNonSpace(std::string& line, std::size_t from) {
    const std::size_t i = line.find_first_not_of(' ', from);
    if (i != std::string::npos)
        line[i] = ToUpper1251(line[i]);
}

// "ГЛАВА 1. ОБЩИЕ ПОЛОЖЕНИЯ" -> "ГЛАВА 1. Общие положения"; without a full stop the whole
// line is lowered and its first letter raised.
void SentenceCaseAfterNumber(std::string& line) {
    const std::size_t stop = line.find('.');
    const std::size_t from = stop == std::string::npos ? 0 : stop + 1;
    for (std::size_t i = from; i < line.size(); ++i) line[i] = ToLower1251(line[i]);
    UpperFirstNonSpace(line, from);
}

std::string Capitalised(std::string_view word) {
    std::string out = LowerCase(word);
    if (!out.empty())
        out[0] = ToUpper1251(out[0]);
    return out;
}

// A dictionary word takes the entry's form, a quoted word and a word after a sentence end
// get a capital initial; any other word keeps what the conversion made of it.
void RestoreWords(std::string_view incoming, std::string& converted,
                  const CUpperCaseWordsDict& upperWords) {
    // Word positions come from the unconverted line and are applied at the same offsets in
    // converted. The length check skips any word that would run past its end.
    const std::vector<WordPosition> words = WordsWithPositions(incoming);
    for (std::size_t n = 0; n < words.size(); ++n) {
        const std::string_view word =
            incoming.substr(words[n].start, words[n].end - words[n].start);
        std::string restored;
        if (const CUpperCaseWordsRec* entry = upperWords.Lookup(word)) {
            restored = entry->allCapitals ? UpperCase(word) : Capitalised(word);
        } else if (word.size() > 1 && word[0] == '"') {
            restored = '"';
            restored += Capitalised(word.substr(1));
        } else if (n > 0) {
            const std::string_view previous =
                incoming.substr(words[n - 1].start, words[n - 1].end - words[n - 1].start);
            // The previous word must be longer than three characters and end in a full stop:
            // "положения." counts, but "ст." or "1." does not.
            if (previous.size() > 3 && previous.back() == '.')
                restored = Capitalised(word);
        }
        if (restored.empty() || words[n].start + restored.size() > converted.size())
            continue;
        converted.replace(words[n].start, restored.size(), restored);
    }
}

}  // namespace

std::string HeadingCaseConverter::ToSentenceCaseText(std::string_view text) {
    parts = SplitAtLineFeeds(text);
    ToSentenceCaseLines(parts);
    return JoinWithLineFeeds(parts);
}

void HeadingCaseConverter::ToSentenceCaseLines(Lines& lines) {
    // The untouched copy that RestoreWords reads original words and their case from.
    const Lines incoming = lines;
    // Only continuation lines are lowered wholly; element 0 is never lowered here, though
    // RestoreWords still visits it.
    for (std::size_t k = 2; k < lines.size(); ++k) LowerCaseInPlace(lines[k]);
    if (lines.size() >= 2) {
        std::string& first = lines[1];
        if (HasNumberedFirstLine(first)) {
            SentenceCaseAfterNumber(first);
        } else if (!IsArticleLine(first)) {
            LowerCaseInPlace(first);
            UpperFirstNonSpace(first, 0);
        }
    }
    // Runs on every element, so dictionary and quoted words are restored on the asterisk line too.
    for (std::size_t k = 0; k < lines.size(); ++k) RestoreWords(incoming[k], lines[k], upperWords);
}

std::string HeadingCaseConverter::ToUpperCaseText(std::string_view text) {
    parts = SplitAtLineFeeds(text);
    // Continuation lines go to capitals; the dictionary plays no part in this direction.
    for (std::size_t k = 2; k < parts.size(); ++k) UpperCaseInPlace(parts[k]);
    if (parts.size() >= 2) {
        std::string& first = parts[1];
        if (HasNumberedFirstLine(first)) {
            // A numbered first line is raised only after its first full stop, so "Глава 1. общие"
            // becomes "Глава 1. ОБЩИЕ".
            const std::size_t stop = first.find('.');
            const std::size_t from = stop == std::string::npos ? 0 : stop + 1;
            for (std::size_t i = from; i < first.size(); ++i) first[i] = ToUpper1251(first[i]);
        } else if (!IsArticleLine(first)) {
            UpperCaseInPlace(first);
        }
    }
    return JoinWithLineFeeds(parts);
}

}  // namespace toc
