#include <algorithm>

#include "engine/heading_classifier.h"
#include "engine/heading_recognizers.h"
#include "engine/text.h"
#include "store/cp1251_literal.h"

namespace toc {
namespace {

// Laws, codes and similar acts name their kind in one of their first four lines.
bool IsLawLike(const Lines& lines) {
    constexpr std::string_view kWords[] = {"ЗАКОН"_cp,     "КОДЕКС"_cp,   "УСТАВ"_cp,
                                           "ПРОГРАММА"_cp, "УКАЗ"_cp,     "СОГЛАШЕНИЕ"_cp,
                                           "ДОГОВОР"_cp,   "РЕГЛАМЕНТ"_cp};
    const std::size_t count = std::min<std::size_t>(lines.size(), 4);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string line = Trim(lines[i]);
        for (std::string_view word : kWords) {
            const std::string text(word);
            if (line == word || Contains(line, " " + text) || Contains(line, text + " "))
                return true;
        }
    }
    return false;
}

bool IsGap(const std::string& line) {
    return IsBlankLine(line) || IsMarkerLine(line);
}

// The article's text ends at a blank line, an amendment note or a marker named with "Г".
bool EndsArticle(const std::string& line) {
    constexpr char kG = "Г"_cp[0];
    return IsBlankLine(line) || line.starts_with("(в ред."_cp) ||
           (line.size() >= 3 && line[0] == '\x04' && line[1] == '\x04' && line[2] == kG);
}

// A title that ends like a sentence is not a heading: only its number is kept.
bool EndsSentence(const std::string& line) {
    const std::string trimmed = TrimRight(line);
    return trimmed.ends_with('.') || trimmed.ends_with(':') || trimmed.ends_with('-');
}

std::string NumberOnly(const std::string& line) {
    const std::size_t fullStop = line.find('.');
    if (fullStop == std::string::npos)
        return {};
    return CollapseSpaces(Trim(std::string_view(line).substr(0, fullStop)));
}

}  // namespace

void FindArticles(const Lines& lines, TocItems& items) {
    if (!IsLawLike(lines))
        return;
    const std::size_t n = lines.size();
    bool afterGap = false;
    std::size_t i = 1;
    while (i < n) {
        const bool gap = IsGap(lines[i]);
        if (gap || !afterGap || !IsArticleHeading(lines[i])) {
            afterGap = gap;
            ++i;
            continue;
        }
        // The markers that stand right above the heading belong to it.
        std::size_t position = i;
        while (position > 0 && IsMarkerLine(lines[position - 1])) --position;
        Lines text;
        std::size_t end = i;
        for (; end < n && !EndsArticle(lines[end]); ++end)
            if (!IsMarkerLine(lines[end]))
                text.push_back(lines[end]);
        if (!text.empty() && EndsSentence(text.back()))
            text = {NumberOnly(text.front())};
        if (text.size() < 10)
            items.push_back(
                {KindArticle, static_cast<std::int32_t>(position), -1, std::move(text)});
        // The line that ended the article is passed over and counts as a gap.
        afterGap = true;
        i = end + 1;
    }
}

}  // namespace toc
