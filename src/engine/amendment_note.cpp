/*
 * Recognises amendment notes and takes them out of items' text. OpensAmendmentNote checks only a
 * line's opening parenthesis and first three words. DropAmendmentNotes uses it to find where a
 * note starts, counts parentheses to find the line where it ends, removes everything in between,
 * then drops items left with no text and re-runs ClassifyBlock on items whose note came before any
 * text.
 */
#include "engine/amendment_note.h"

#include <algorithm>
#include <vector>

#include "engine/heading_classifier.h"
#include "engine/item_cleanup.h"
#include "engine/text.h"
#include "store/cp1251_literal.h"

namespace toc {
namespace {

// A note's first or second word says what happened: "(введена ...", "(Статья утратила ...".
constexpr std::string_view kEventStems[] = {"ВВЕДЕН"_cp, "УТРАТИЛ"_cp, "ИСКЛЮЧЕН"_cp,
                                            "ДОПОЛНЕН"_cp};

// The stem and an ending of at most two letters ("введена", "Дополнение"), not a longer word
// ("(за исключением случаев ...)").
bool IsEvent(std::string_view word) {
    while (!word.empty() && !IsLetter1251(word.back())) word.remove_suffix(1);
    // Trailing punctuation is already stripped, so "введена," passes (stem plus one letter), while
    // "исключением" is four letters past its stem and fails.
    return std::any_of(std::begin(kEventStems), std::end(kEventStems), [&](std::string_view stem) {
        return BeginsWithUpper(word, stem) && word.size() <= stem.size() + 2;
    });
}

// "в ред.", "в редакции".
bool IsWording(std::string_view in, std::string_view word) {
    return (in == "в"_cp || in == "В"_cp) && BeginsWithUpper(word, "РЕД"_cp);
}

// The balance of the parentheses a line opens and closes.
int OpenParentheses(std::string_view line) {
    // "(в ред. (изм.)" gives 2 - 1 = 1: the note stays open onto the next line.
    return static_cast<int>(std::count(line.begin(), line.end(), '(')) -
           static_cast<int>(std::count(line.begin(), line.end(), ')'));
}

}  // namespace

bool OpensAmendmentNote(std::string_view line) {
    const std::string_view trimmed = TrimLeftView(line);
    if (trimmed.size() < 2 || trimmed.front() != '(')
        return false;
    const std::vector<std::string_view> words = Words(TrimLeftView(trimmed.substr(1)));
    const auto word = [&](std::size_t i) {
        return i < words.size() ? words[i] : std::string_view{};
    };
    // The word(1) checks cover a subject word ahead of the event, as in "(Статья утратила ...)".
    return IsEvent(word(0)) || BeginsWithUpper(word(0), "НАИМЕНОВАНИЕ"_cp) ||
           IsWording(word(0), word(1)) || IsEvent(word(1)) || IsWording(word(1), word(2));
}

void DropAmendmentNotes(TocItems& items) {
    const auto isText = [](const std::string& line) {
        return !IsBlankLine(line) && !IsMarkerLine(line);
    };
    // Flags for RemoveMarked, which deletes the marked items after the loop so that indices stay
    // valid while items are edited.
    std::vector<char> emptied(items.size(), 0);
    for (std::size_t k = 0; k < items.size(); ++k) {
        TocItem& item = items[k];
        if (std::none_of(item.text.begin(), item.text.end(),
                         [](const std::string& line) { return OpensAmendmentNote(line); }))
            continue;
        Lines kept;
        bool firstWent = false;
        int open = 0;  // parentheses of the note still open
        for (const std::string& line : item.text) {
            // Outside a note, only a line that opens one is dropped; inside, every line goes until
            // the count returns to 0.
            if (open <= 0 && !OpensAmendmentNote(line)) {
                kept.push_back(line);
                continue;
            }
            // The first line went when no text line was kept ahead of this note, blank and marker
            // lines not counting.
            if (open <= 0)
                firstWent = firstWent || std::none_of(kept.begin(), kept.end(), isText);
            // Clamping to 0 keeps a line with extra closing parentheses from carrying a negative
            // count into the next note.
            open = std::max(open, 0) + OpenParentheses(line);
        }
        item.text = std::move(kept);
        emptied[k] = std::none_of(item.text.begin(), item.text.end(), isText);
        if (firstWent)
            item.kind = ClassifyBlock(item.text);
    }
    RemoveMarked(items, emptied);
}

}  // namespace toc
