#include "engine/heading_rank.h"

#include <algorithm>
#include <array>

#include "engine/heading_classifier.h"
#include "engine/text.h"
#include "store/cp1251_literal.h"

namespace toc {
namespace {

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

HeadingRank RankOf(std::string_view line) {
    const std::string_view trimmed = TrimLeftView(line);
    // Every keyword opens with one of these letters (either case) or with the sign.
    constexpr std::string_view kFirstLetters = "СГРПЧОсгрпчо"_cp;
    if (trimmed.empty() || (kFirstLetters.find(trimmed.front()) == std::string_view::npos &&
                            !IsParagraphSign(trimmed.front())))
        return HeadingRank::None;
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
    for (TocItem& item : items) {
        // An article ("СТАТЬЯ ") has the kind of its rank already.
        const std::string* line = item.kind == KindArticle ? nullptr : FirstTextLine(item);
        const HeadingRank rank = line ? RankOf(*line) : HeadingRank::None;
        if (rank != HeadingRank::None)
            item.kind = KindOfRank(rank);
    }
}

void AssignRankLevels(TocItems& items) {
    // Under the document's title, which the output stage keeps or drops as it does today.
    const bool underTitle = !items.empty() && items.front().kind == KindTitle &&
                            !items.front().text.empty() &&
                            RankOf(items.front().text.front()) == HeadingRank::None;
    const int top = underTitle ? 1 : 0;
    // The level of the last heading of each rank since a heading of a higher rank; -1 for
    // none. A heading lies one level below the nearest one of a higher rank, so a rank the
    // code does not use takes no level, and a chapter without paragraphs holds its articles
    // one level down.
    constexpr std::size_t kRanks = static_cast<std::size_t>(HeadingRank::Article) + 1;
    std::array<int, kRanks> open;
    open.fill(-1);
    for (TocItem& item : items) {
        const HeadingRank rank = item.kind == KindArticle ? HeadingRank::Article
                                 : item.text.empty()      ? HeadingRank::None
                                                          : RankOf(item.text.front());
        if (rank == HeadingRank::None || item.level >= 0)
            continue;
        const auto r = static_cast<std::size_t>(rank);
        int parent = top - 1;
        for (std::size_t higher = 1; higher < r; ++higher) parent = std::max(parent, open[higher]);
        item.level = parent + 1;
        open[r] = item.level;
        for (std::size_t deeper = r + 1; deeper < kRanks; ++deeper) open[deeper] = -1;
    }
}

}  // namespace toc
