#include "text/page_layout.h"

#include <algorithm>
#include <string>

namespace toc {
namespace {

// Where the row that starts at start ends (its text is start .. end - 1) and where the next
// one starts, for a line of cells wider than the row.
struct Break {
    std::size_t end;
    std::size_t next;
};

Break BreakRow(std::string_view cells, std::size_t start, std::size_t width) {
    // After the last word that fits: the spaces after it stay at the end of the row, unseen.
    for (std::size_t i = start + width; i > start; --i) {
        if (cells[i] == ' ' && cells[i - 1] != ' ') {
            std::size_t next = i;
            while (next < cells.size() && cells[next] == ' ') ++next;
            return {i, next};
        }
    }
    // A word wider than the row (or indentation in front of it) breaks at the edge.
    return {start + width, start + width};
}

template <typename LineAt>
std::vector<PrintPage> LayOut(std::size_t count, LineAt lineAt, PageSize size) {
    const auto width = static_cast<std::size_t>(std::max(size.columns, 1));
    const auto height = static_cast<std::size_t>(std::max(size.rows, 1));
    std::vector<PrintPage> pages(1);
    const auto add = [&](std::size_t line, std::size_t start, std::size_t length) {
        if (pages.back().size() == height)
            pages.emplace_back();
        pages.back().push_back({static_cast<std::int32_t>(line), static_cast<std::int32_t>(start),
                                static_cast<std::int32_t>(length)});
    };
    for (std::size_t line = 0; line < count; ++line) {
        const std::string_view text = lineAt(line);
        std::string expanded;
        std::string_view cells = text;
        if (text.find('\t') != std::string_view::npos) {
            expanded = ExpandTabs(text, size.tabStop);
            cells = expanded;
        }
        std::size_t start = 0;
        while (cells.size() - start > width) {
            const Break b = BreakRow(cells, start, width);
            add(line, start, b.end - start);
            start = b.next;
        }
        // A line that only had spaces left after its last break ends with that break.
        if (start < cells.size() || start == 0)
            add(line, start, cells.size() - start);
    }
    return pages;
}

}  // namespace

std::string ExpandTabs(std::string_view line, int tabStop) {
    const auto stop = static_cast<std::size_t>(std::max(tabStop, 1));
    std::string cells;
    cells.reserve(line.size());
    for (const char c : line) {
        if (c != '\t') {
            cells += c;
            continue;
        }
        cells.append(stop - cells.size() % stop, ' ');
    }
    return cells;
}

std::vector<PrintPage> LayOutPages(const PackedLines& lines, PageSize size) {
    return LayOut(
        lines.size(), [&](std::size_t i) { return lines[i]; }, size);
}

std::vector<PrintPage> LayOutPages(const Lines& lines, PageSize size) {
    return LayOut(
        lines.size(), [&](std::size_t i) { return std::string_view(lines[i]); }, size);
}

}  // namespace toc
