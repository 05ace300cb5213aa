// The per-item passes: each repairs the text of one item at a time and does nothing for an
// item without text.
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/heading_classifier.h"
#include "engine/item_cleanup.h"
#include "engine/text.h"
#include "store/cp1251_literal.h"

namespace toc {
namespace {

bool AllDigits(std::string_view text) {
    return std::ranges::all_of(text, IsDigit);
}

// A line broken after a word part: longer than two bytes, ends with "-", and the dash is
// not a free-standing one ("Раздел 1 -").
bool EndsWithWordBreak(const std::string& line) {
    return line.size() > 2 && line.back() == '-' && line[line.size() - 2] != ' ';
}

// Every "-" of a number range gets a space on either side.
void AppendSpacedDashes(std::string& out, std::string_view word) {
    for (char c : word) {
        if (c == '-')
            out += " - ";
        else
            out += c;
    }
}

// Only a dash can change a line: a range of digits without one is copied as it stands.
void SpaceNumberRangesInLine(std::string& line) {
    if (line.find('-') == std::string::npos)
        return;
    std::string out;
    out.reserve(line.size() + 8);
    std::size_t copied = 0;
    for (const WordPosition& w : WordsWithPositions(line)) {
        const std::string_view word(line.data() + w.start, w.end - w.start);
        if (!IsDigitsAndDashes(word))
            continue;
        out.append(line, copied, w.start - copied);
        AppendSpacedDashes(out, word);
        copied = w.end;
    }
    if (copied == 0)
        return;
    out.append(line, copied);
    line = std::move(out);
}

}  // namespace

void CutArticleReferences(TocItems& items) {
    constexpr std::string_view kReference = " ст. "_cp;
    for (TocItem& item : items) {
        if (item.text.empty())
            continue;
        std::string& last = item.text.back();
        const std::size_t at = last.find(kReference);
        if (at == std::string::npos)
            continue;
        // A range ("ст. 5-9") is always cut; a single reference only when it is a plain
        // number, so that "ст. 12а" stays part of the heading.
        const bool range = last.find('-', at) != std::string::npos;
        if (!range && !AllDigits(Trim(std::string_view(last).substr(at + kReference.size() - 1))))
            continue;
        last.resize(at);
    }
}

void JoinHyphenatedLines(TocItems& items) {
    for (TocItem& item : items) {
        if (item.text.size() < 2)
            continue;
        Lines joined;
        joined.reserve(item.text.size());
        for (std::string& line : item.text) {
            if (!joined.empty() && EndsWithWordBreak(joined.back())) {
                joined.back().pop_back();
                joined.back() += TrimLeft(line);
                continue;
            }
            joined.push_back(std::move(line));
        }
        item.text = std::move(joined);
    }
}

void DropMarkerLines(TocItems& items) {
    for (TocItem& item : items)
        std::erase_if(item.text, [](const std::string& line) { return IsMarkerLine(line); });
}

void BlankControlCharacters(TocItems& items) {
    for (TocItem& item : items)
        for (std::string& line : item.text)
            for (char& c : line)
                if (c == '\x01' || c == '\x02' || c == '\x03')
                    c = ' ';
}

void AddFullStopToKeywordHeadings(TocItems& items) {
    for (TocItem& item : items) {
        if (item.text.empty())
            continue;
        std::string& first = item.text.front();
        // Upper-casing leaves white space and full stops alone: the trimmed line is looked
        // at as if in capitals.
        const std::string_view trimmed = TrimLeftView(first);
        if (trimmed.size() >= 40 || Contains(trimmed, "."))
            continue;
        if (!BeginsWithUpper(trimmed, "РАЗДЕЛ"_cp) && !BeginsWithUpper(trimmed, "ЧАСТЬ"_cp) &&
            !BeginsWithUpper(trimmed, "ГЛАВА"_cp))
            continue;
        first = TrimLeft(first) + ".";
    }
}

void TrimAnnexNumber(TocItems& items) {
    for (TocItem& item : items) {
        if (item.text.empty())
            continue;
        std::string& first = item.text.front();
        const std::size_t stop = first.find('.');
        if (stop == std::string::npos)
            continue;
        // The first word, after any spaces, must begin with the keyword.
        const std::size_t start = std::min(first.find_first_not_of(' '), first.size());
        if (!BeginsWith(std::string_view(first).substr(start), "Приложение"_cp))
            continue;
        const std::vector<std::string_view> words = Words(first);
        // "Приложение 1." and "Приложение N 1." are bare numbers; anything longer is a title.
        const bool bareNumber = words.size() <= 2 || (words.size() == 3 && words[1] == "N");
        if (bareNumber)
            first.erase(stop, 1);
    }
}

void SpaceNumberRanges(TocItems& items) {
    for (TocItem& item : items)
        for (std::string& line : item.text) SpaceNumberRangesInLine(line);
}

}  // namespace toc
