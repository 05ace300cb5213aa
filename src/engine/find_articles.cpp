#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/engine_options.h"
#include "engine/heading_classifier.h"
#include "engine/heading_recognizers.h"
#include "engine/heading_text.h"
#include "engine/text.h"
#include "store/cp1251_literal.h"
#include "store/marker_line.h"

namespace toc {
namespace {

constexpr std::string_view kLawWords[] = {"ЗАКОН"_cp,     "КОДЕКС"_cp,   "УСТАВ"_cp,
                                          "ПРОГРАММА"_cp, "УКАЗ"_cp,     "СОГЛАШЕНИЕ"_cp,
                                          "ДОГОВОР"_cp,   "РЕГЛАМЕНТ"_cp};

// The line, trimmed, is the word, or holds it after or before a space.
bool HoldsLawWord(std::string_view line, std::string_view word) {
    const std::string_view trimmed = TrimView(line);
    if (word.empty() || trimmed.size() < word.size())
        return false;
    if (trimmed == word)
        return true;
    for (std::size_t at = trimmed.find(word); at != std::string_view::npos;
         at = trimmed.find(word, at + 1))
        if ((at > 0 && trimmed[at - 1] == ' ') ||
            (at + word.size() < trimmed.size() && trimmed[at + word.size()] == ' '))
            return true;
    return false;
}

// Laws, codes and similar acts name their kind in one of their first four lines.
bool IsLawLike(LinesView lines) {
    const std::size_t count = std::min<std::size_t>(lines.size(), 4);
    for (std::size_t i = 0; i < count; ++i)
        for (std::string_view word : kLawWords)
            if (HoldsLawWord(lines[i], word))
                return true;
    return false;
}

// The extended gate's words: the eight and the user's.
class LawWords {
public:
    explicit LawWords(const Lines& userWords) {
        for (std::string_view word : kLawWords) words_.push_back(word);
        for (const std::string& word : userWords) {
            const std::string_view trimmed = TrimView(word);
            if (!trimmed.empty())
                words_.push_back(trimmed);
        }
    }
    bool In(std::string_view line) const {
        return std::any_of(words_.begin(), words_.end(),
                           [&](std::string_view word) { return HoldsLawWord(line, word); });
    }

private:
    std::vector<std::string_view> words_;
};

// The extended gate also reads the title, which a right-aligned block ("Утратил силу",
// "в редакции ...") may push below the first four lines: the lines of the first title
// block, and the first text lines up to the first article heading.
constexpr std::size_t kTitleLines = 40;

bool IsLawLikeExtended(LinesView lines, const EngineOptions& options) {
    const LawWords words(options.lawWords);
    const std::size_t first = std::min<std::size_t>(lines.size(), 4);
    for (std::size_t i = 0; i < first; ++i)
        if (words.In(lines[i]))
            return true;
    const auto titleBlock = std::find_if(lines.begin(), lines.end(), [](std::string_view line) {
        return BeginsWithMarker(line, Marker::Title);
    });
    if (titleBlock != lines.end())
        for (auto it = titleBlock + 1;
             it != lines.end() && !BeginsWithMarker(*it, Marker::BlockEnd); ++it)
            if (words.In(*it))
                return true;
    std::size_t seen = 0;
    for (std::size_t i = 0; i < lines.size() && seen < kTitleLines; ++i) {
        const std::string_view line = lines[i];
        if (IsBlankLine(line) || IsMarkerLine(line))
            continue;
        if (IsArticleHeading(line, true))
            break;
        if (words.In(line))
            return true;
        ++seen;
    }
    return false;
}

// The cut is at the full stop that ends the number, so that the item names the article it
// points at: the dots inside "34.1" are no ends of sentences.
std::string NumberOnly(const std::string& line) {
    std::size_t fullStop = ArticleNumberStop(line);
    if (fullStop == std::string::npos)
        fullStop = line.find('.');
    if (fullStop == std::string::npos)
        return {};
    return CollapseSpaces(Trim(std::string_view(line).substr(0, fullStop)));
}

}  // namespace

void FindArticles(LinesView lines, TocItems& items, const EngineOptions& options) {
    const bool extended = options.extended;
    // The extended gate reads the first four lines with the eight words too.
    if (!(extended ? IsLawLikeExtended(lines, options) : IsLawLike(lines)))
        return;
    ScanHeadingsAfterGaps(
        lines, [&](std::string_view line) { return IsArticleHeading(line, extended); },
        [&](std::size_t i, std::size_t position) {
            CollectedHeading heading = CollectHeading(lines, i, extended);
            Lines& text = heading.text;
            if (!text.empty() && EndsSentence(text.back()))
                text = {NumberOnly(text.front())};
            if (text.size() <= MaxHeadingLines(extended))
                items.push_back(
                    {KindArticle, static_cast<std::int32_t>(position), -1, std::move(text)});
            return heading.end;
        });
}

}  // namespace toc
