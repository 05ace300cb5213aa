// Reduces every item to one text line, then removes the items that merely echo an appendix
// or table heading just above them, and the items that repeat their predecessor.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/item_cleanup.h"
#include "engine/text.h"
#include "store/cp1251_literal.h"

namespace toc {
namespace {

// An echo stands at most this many body lines away from the heading it repeats.
constexpr std::int64_t kEchoDistance = 30;

// Every " - " becomes "-", scanning left to right without overlaps; in place, as the text
// only gets shorter.
void JoinDashes(std::string& text) {
    const std::size_t first = text.find(" - ");
    if (first == std::string::npos)
        return;
    const auto dashAt = [&](std::size_t i) {
        return i + 2 < text.size() && text[i] == ' ' && text[i + 1] == '-' && text[i + 2] == ' ';
    };
    std::size_t out = first;
    for (std::size_t i = first; i < text.size();) {
        if (dashAt(i)) {
            text[out++] = '-';
            i += 3;
        } else {
            text[out++] = text[i++];
        }
    }
    text.resize(out);
}

// The lines joined by spaces (a line feed inside a line counts as a space too), trimmed,
// spaces collapsed and dashes joined in place.
std::string OneLine(const Lines& text) {
    std::string line = Trim(JoinWithLineFeeds(text));
    std::ranges::replace(line, '\n', ' ');
    CollapseSpacesInPlace(line);
    JoinDashes(line);
    return line;
}

// The words of an item's single text line, as views into it.
class ItemWords {
public:
    struct Position {
        std::uint32_t start;  // index of the word's first character
        std::uint32_t end;    // index of the space after it, or the line length
    };
    ItemWords(std::string_view line, const Position* words, std::size_t count)
        : line_(line), words_(words), count_(count) {}

    std::string_view Line() const { return line_; }
    std::size_t Count() const { return count_; }
    std::string_view Word(std::size_t i) const {
        return line_.substr(words_[i].start, words_[i].end - words_[i].start);
    }

private:
    std::string_view line_;
    const Position* words_;
    std::size_t count_;
};

// The words of every item's line, their positions side by side in one list: a large
// document's items cost eight bytes a word here, not sixteen and a list of their own each.
class ItemWordList {
public:
    explicit ItemWordList(const TocItems& items) : items_(items) {
        std::size_t most = 0;  // at most one word more than there are spaces
        for (const TocItem& item : items)
            most += static_cast<std::size_t>(std::ranges::count(item.text.front(), ' ')) + 1;
        positions_.reserve(most);
        firsts_.reserve(items.size() + 1);
        firsts_.push_back(0);
        for (const TocItem& item : items) {
            for (const WordPosition& w : WordsWithPositions(item.text.front()))
                positions_.push_back(
                    {static_cast<std::uint32_t>(w.start), static_cast<std::uint32_t>(w.end)});
            firsts_.push_back(static_cast<std::uint32_t>(positions_.size()));
        }
    }

    std::size_t size() const { return items_.size(); }
    ItemWords operator[](std::size_t i) const {
        return {items_[i].text.front(), positions_.data() + firsts_[i],
                firsts_[i + 1] - firsts_[i]};
    }

private:
    const TocItems& items_;
    std::vector<ItemWords::Position> positions_;
    std::vector<std::uint32_t> firsts_;  // where each item's words begin, and one past the last
};

// The words of a from index fromA on equal those of b from index fromB on; the caller has
// made sure that both tails have the same length.
bool TailsEqual(const ItemWords& a, std::size_t fromA, const ItemWords& b, std::size_t fromB) {
    for (std::size_t i = 0; fromA + i < a.Count(); ++i)
        if (a.Word(fromA + i) != b.Word(fromB + i))
            return false;
    return true;
}

bool SameWordsIgnoringCase(const ItemWords& a, const ItemWords& b) {
    if (a.Count() != b.Count())
        return false;
    for (std::size_t i = 0; i < a.Count(); ++i) {
        const std::string_view x = a.Word(i), y = b.Word(i);
        if (!std::ranges::equal(x, y, {}, ToUpper1251, ToUpper1251))
            return false;
    }
    return true;
}

// What an appendix or table heading A says about the later items it may be echoed by.
struct EchoSource {
    ItemWords words;
    bool hasKeyword;          // the line contains the keyword
    bool hasKeywordAndSpace;  // ... followed by a space
    bool hasNumberSign;       // ... and " N " as well

    // The number sign is only ever asked about together with the keyword, so a line without
    // the keyword, as most are, costs one search.
    EchoSource(ItemWords words, std::string_view keyword, std::string_view keywordSpace)
        : words(words),
          hasKeyword(Contains(words.Line(), keyword)),
          hasKeywordAndSpace(hasKeyword && Contains(words.Line(), keywordSpace)),
          hasNumberSign(hasKeyword && Contains(words.Line(), " N ")) {}

    // B repeats A without A's leading keyword, number sign or number, or repeats it whole.
    bool IsEchoedBy(const ItemWords& b) const {
        const std::size_t na = words.Count(), nb = b.Count();
        if (na == nb + 1 && hasKeyword && TailsEqual(words, 1, b, 0))
            return true;
        if (na == nb + 2 && hasKeywordAndSpace && TailsEqual(words, 2, b, 0))
            return true;
        if (na == nb + 1 && hasKeyword && hasNumberSign && TailsEqual(words, 2, b, 1))
            return true;
        if (na == nb + 3 && hasKeyword && hasNumberSign && TailsEqual(words, 3, b, 0))
            return true;
        return na == nb && TailsEqual(words, 0, b, 0);
    }
};

std::int64_t Distance(const TocItem& a, const TocItem& b) {
    return std::int64_t{b.line} - std::int64_t{a.line};
}

// Marks, for each item A, the first later item within the echo distance that echoes it.
// On a list sorted by line the walk stops at the first item beyond the distance; the items
// after it are farther still.
void MarkEchoes(const TocItems& items, const ItemWordList& words, std::string_view keyword,
                std::vector<char>& removed) {
    const std::string keywordSpace = std::string(keyword) + ' ';
    const bool sorted = std::ranges::is_sorted(items, {}, &TocItem::line);
    for (std::size_t a = 0; a < items.size(); ++a) {
        if (removed[a])
            continue;
        const EchoSource source(words[a], keyword, keywordSpace);
        for (std::size_t b = a + 1; b < items.size(); ++b) {
            if (removed[b])
                continue;
            const std::int64_t distance = Distance(items[a], items[b]);
            if (sorted && distance > kEchoDistance)
                break;
            if (distance > kEchoDistance || distance < -kEchoDistance)
                continue;
            if (!source.IsEchoedBy(words[b]))
                continue;
            removed[b] = 1;
            break;
        }
    }
}

// A run of items with the same words, letter case aside, keeps only its first.
void MarkRepeats(const ItemWordList& words, std::vector<char>& removed) {
    std::size_t kept = words.size();
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (removed[i])
            continue;
        if (kept != words.size() && SameWordsIgnoringCase(words[kept], words[i])) {
            removed[i] = 1;
            continue;
        }
        kept = i;
    }
}

}  // namespace

void MergeItemText(TocItems& items) {
    for (TocItem& item : items) item.text = Lines{OneLine(item.text)};

    const ItemWordList words(items);

    std::vector<char> removed(items.size(), 0);
    MarkEchoes(items, words, "Приложение"_cp, removed);
    MarkEchoes(items, words, "Таблица"_cp, removed);
    MarkRepeats(words, removed);
    RemoveMarked(items, removed);
}

}  // namespace toc
