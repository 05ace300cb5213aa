#pragma once
// Small documents of new-form TOC blocks, written in UTF-8 and held in code page 1251.
#include <string>
#include <vector>

#include "store/code_page.h"
#include "store/line_replacement.h"
#include "store/marker_line.h"
#include "tocpanel/content_filter.h"
#include "tocpanel/toc_panel_entry.h"

namespace toc::testing {

struct Block {
    int stars;                      // 0: an empty tag
    std::vector<std::string> text;  // UTF-8 text lines
};

// One body line ("Текст N") behind every block, so that the blocks never touch.
inline Lines MakeDocument(const std::vector<Block>& blocks) {
    Lines lines{Utf8ToCp1251("Начало")};
    int n = 0;
    for (const Block& block : blocks) {
        lines.push_back(MarkerLine(Marker::TocOpen));
        if (block.stars > 0)
            lines.emplace_back(static_cast<std::size_t>(block.stars), '*');
        for (const std::string& line : block.text) lines.push_back(Utf8ToCp1251(line));
        lines.push_back(MarkerLine(Marker::TocClose));
        lines.push_back(Utf8ToCp1251("Текст " + std::to_string(++n)));
    }
    return lines;
}

inline Lines MakeLevels(const std::vector<int>& stars) {
    std::vector<Block> blocks;
    int n = 0;
    for (int s : stars) blocks.push_back({s, {"Пункт " + std::to_string(++n)}});
    return MakeDocument(blocks);
}

inline TocList ListOf(const Lines& lines) {
    return RebuildTocList(lines, CContentFilter{});
}

// The number of asterisks of every listed block.
inline std::vector<int> StarsOf(const Lines& lines) {
    std::vector<int> stars;
    for (const TocListEntry& e : ListOf(lines))
        stars.push_back(e.text.empty() ? 0 : CountLevelMarks(e.text) + 1);
    return stars;
}

inline std::vector<std::string> TextsOf(const Lines& lines) {
    std::vector<std::string> texts;
    for (const TocListEntry& e : ListOf(lines)) texts.push_back(Cp1251ToUtf8(e.text));
    return texts;
}

}  // namespace toc::testing
