#include "engine/heading_rank.h"

#include <array>
#include <vector>

#include "engine/heading_classifier.h"
#include "engine/text.h"
#include "store/cp1251_literal.h"

namespace toc {
namespace {

bool EqualsUpper(std::string_view text, std::string_view capitals) {
    return text.size() == capitals.size() && BeginsWithUpper(text, capitals);
}

// "ОБЩАЯ ЧАСТЬ" stands alone, with or without the full stop the clean-up may give it.
bool IsNamedPart(std::string_view trimmed) {
    if (trimmed.ends_with('.'))
        trimmed.remove_suffix(1);
    return EqualsUpper(trimmed, "ОБЩАЯ ЧАСТЬ"_cp) || EqualsUpper(trimmed, "ОСОБЕННАЯ ЧАСТЬ"_cp);
}

// "§ 1.", "§1.": the sign and then a digit, directly or after spaces.
bool IsParagraphHeading(std::string_view trimmed) {
    if (trimmed.empty() || !IsParagraphSign(trimmed.front()))
        return false;
    const std::size_t digit = trimmed.find_first_not_of(' ', 1);
    return digit != std::string_view::npos && IsDigit(trimmed[digit]);
}

TocItemKind KindOfRank(HeadingRank rank) {
    switch (rank) {
        case HeadingRank::Part:
        case HeadingRank::Section:
        case HeadingRank::Subsection:
            return KindSection;
        case HeadingRank::Chapter:
        case HeadingRank::Paragraph:
            return KindChapter;
        case HeadingRank::Article:
            return KindArticle;
        case HeadingRank::None:
            break;
    }
    return KindOther;
}

const std::string* FirstTextLine(const TocItem& item) {
    for (const std::string& line : item.text)
        if (!IsBlankLine(line) && !IsMarkerLine(line))
            return &line;
    return nullptr;
}

}  // namespace

bool IsParagraphSign(char c) {
    return c == '\xA7' || c == '\x15';
}

HeadingRank RankOf(std::string_view line) {
    const std::string_view trimmed = TrimLeftView(line);
    if (BeginsWithUpper(trimmed, "СТАТЬЯ "_cp))
        return HeadingRank::Article;
    if (BeginsWithUpper(trimmed, "ГЛАВА "_cp))
        return HeadingRank::Chapter;
    if (BeginsWithUpper(trimmed, "РАЗДЕЛ "_cp))
        return HeadingRank::Section;
    if (BeginsWithUpper(trimmed, "ПОДРАЗДЕЛ "_cp))
        return HeadingRank::Subsection;
    if (BeginsWithUpper(trimmed, "ЧАСТЬ "_cp) || IsNamedPart(trimmed))
        return HeadingRank::Part;
    if (IsParagraphHeading(trimmed))
        return HeadingRank::Paragraph;
    return HeadingRank::None;
}

TocItemKind ClassifyRankedHeading(std::string_view line) {
    const HeadingRank rank = RankOf(line);
    return rank == HeadingRank::None ? ClassifyHeading(line) : KindOfRank(rank);
}

void ClassifyRanks(TocItems& items) {
    for (TocItem& item : items)
        if (const std::string* line = FirstTextLine(item)) {
            const HeadingRank rank = RankOf(*line);
            if (rank != HeadingRank::None)
                item.kind = KindOfRank(rank);
        }
}

void AssignRankLevels(TocItems& items) {
    constexpr std::size_t kRanks = static_cast<std::size_t>(HeadingRank::Article) + 1;
    std::array<bool, kRanks> used{};
    std::vector<HeadingRank> ranks;
    ranks.reserve(items.size());
    for (const TocItem& item : items) {
        const HeadingRank rank =
            item.text.empty() ? HeadingRank::None : RankOf(item.text.front());
        ranks.push_back(rank);
        used[static_cast<std::size_t>(rank)] = true;
    }
    // A rank the document does not use takes no level.
    std::array<int, kRanks> levelOfRank{};
    // Under the document's title, which the output stage keeps or drops as it does today.
    const bool underTitle = !items.empty() && items.front().kind == KindTitle &&
                            ranks.front() == HeadingRank::None;
    int next = underTitle ? 1 : 0;
    for (std::size_t r = 1; r < kRanks; ++r)
        if (used[r])
            levelOfRank[r] = next++;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (ranks[i] != HeadingRank::None && items[i].level < 0)
            items[i].level = levelOfRank[static_cast<std::size_t>(ranks[i])];
}

}  // namespace toc
