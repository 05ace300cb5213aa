#include "outline/outline.h"

#include "engine/text.h"
#include "engine/toc_extraction.h"
#include "engine/toc_recognizer.h"
#include "store/marker_line.h"

namespace toc {
namespace {

bool IsLevelLine(std::string_view line) {
    return !line.empty() && line.front() == '*';
}

int CountAsterisks(std::string_view line) {
    int count = 0;
    while (static_cast<std::size_t>(count) < line.size() && line[count] == '*') ++count;
    return count;
}

// The indices of the lines that the engine keeps when it takes the old-form blocks out of
// the text: every closed, non-empty "ОГЛ" .. "КОН" block goes; an unclosed or empty one
// stays.
std::vector<int> LinesKeptByEngine(const Lines& lines) {
    std::vector<int> kept;
    kept.reserve(lines.size());
    ForEachOldTocBlock(
        lines,
        [&](std::size_t from, std::size_t to) {
            for (std::size_t k = from; k < to; ++k) kept.push_back(static_cast<int>(k));
        },
        [](std::size_t, std::size_t) {});
    return kept;
}

}  // namespace

std::string JoinItemText(std::span<const std::string_view> lines) {
    // The layout justifies lines with runs of spaces; the words are what counts, one space
    // between each two.
    std::string text;
    for (const std::string_view line : lines) {
        std::size_t i = 0;
        const std::size_t end = line.size();
        std::size_t last = end;
        while (last > 0 && IsTrimSpace(line[last - 1])) --last;
        while (i < last && IsTrimSpace(line[i])) ++i;
        while (i < last) {
            const std::size_t word = i;
            while (i < last && line[i] != ' ') ++i;
            if (!text.empty())
                text += ' ';
            text.append(line, word, i - word);
            while (i < last && line[i] == ' ') ++i;
        }
    }
    return text;
}

Outline OutlineFromBlocks(std::span<const std::string_view> lines) {
    Outline outline;
    const std::size_t n = lines.size();
    std::vector<std::size_t> blockEnds;  // the line after each item's block
    std::size_t i = 0;
    while (i < n) {
        if (!BeginsWithMarker(lines[i], Marker::TocOpen) || i + 1 >= n ||
            !IsLevelLine(lines[i + 1])) {
            ++i;
            continue;
        }
        std::size_t close = i + 2;
        while (close < n && !BeginsWithMarker(lines[close], Marker::TocClose)) ++close;
        OutlineItem item;
        item.level = CountAsterisks(lines[i + 1]);
        item.blockLine = static_cast<int>(i);
        item.text = JoinItemText(lines.subspan(i + 2, close - (i + 2)));
        // An unclosed block runs to the end of the text and stands for no heading after it.
        item.line = static_cast<int>(close < n ? close + 1 : i);
        blockEnds.push_back(close < n ? close + 1 : n);
        outline.push_back(std::move(item));
        i = close + 1;
    }
    // Blocks written one after the other stand in front of the same heading.
    for (std::size_t k = outline.size(); k-- > 1;)
        if (blockEnds[k - 1] == static_cast<std::size_t>(outline[k].blockLine))
            outline[k - 1].line = outline[k].line;
    return outline;
}

Outline OutlineFromBlocks(const Lines& lines) {
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    return OutlineFromBlocks(views);
}

Outline RecognizedOutline(Lines lines, const CUpperCaseWordsDict& upperWords,
                          const DocumentKindDictionary& kinds, const EngineOptions& engine) {
    const std::vector<int> kept = LinesKeptByEngine(lines);
    const int lineCount = static_cast<int>(lines.size());
    TocRecognizer recognizer(upperWords, kinds, EngineVariant::Convert, nullptr, engine);
    recognizer.Run(lines);
    // The engine writes nothing for fewer than two items.
    if (recognizer.items.size() < 2)
        return {};
    Outline outline;
    outline.reserve(recognizer.items.size());
    for (const TocItem& item : recognizer.items) {
        if (item.line < 0 || static_cast<std::size_t>(item.line) > kept.size())
            continue;  // the write-back gives it no block either
        OutlineItem entry;
        entry.level = item.TocLevel();
        entry.line =
            static_cast<std::size_t>(item.line) < kept.size() ? kept[item.line] : lineCount;
        entry.blockLine = entry.line;
        // The laid-out text begins with the line of asterisks.
        const std::vector<std::string_view> text(item.text.begin() + (item.text.empty() ? 0 : 1),
                                                 item.text.end());
        entry.text = JoinItemText(text);
        outline.push_back(std::move(entry));
    }
    return outline;
}

Outline ScannedOutline(Lines lines, const CUpperCaseWordsDict& upperWords,
                       const DocumentKindDictionary& kinds, const EngineOptions& engine) {
    TocRecognizer recognizer(upperWords, kinds, EngineVariant::Scan, nullptr, engine);
    recognizer.Run(lines);
    Outline outline;
    outline.reserve(recognizer.items.size());
    for (const TocItem& item : recognizer.items) {
        OutlineItem entry;
        entry.level = item.TocLevel();
        entry.line = entry.blockLine = item.line;
        const std::vector<std::string_view> text(item.text.begin(), item.text.end());
        entry.text = JoinItemText(text);
        outline.push_back(std::move(entry));
    }
    return outline;
}

std::vector<OutlineNode> OutlineTree(const Outline& outline) {
    std::vector<OutlineNode> roots;
    // The open path from a root down to the last item placed.
    std::vector<OutlineNode*> path;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        while (!path.empty() && outline[path.back()->item].level >= outline[i].level)
            path.pop_back();
        std::vector<OutlineNode>& siblings = path.empty() ? roots : path.back()->children;
        siblings.push_back({i, {}});
        path.push_back(&siblings.back());
    }
    return roots;
}

}  // namespace toc
