#pragma once
// The text laid out on printed pages: a line wider than the page goes on over as many rows as
// it needs, broken after a word where it can and inside a word only when the word alone is
// wider than the page, as a word-wrapping view prints it. Tabs reach the next tab stop.
#include <cstdint>
#include <vector>

#include "store/lines.h"
#include "store/packed_lines.h"

namespace toc {

struct PageSize {
    int columns = 80;  // cells across the printable width (at least 1 is used)
    int rows = 60;     // rows down the printable height (at least 1 is used)
    int tabStop = 8;
};

// One printed row: the cells start .. start + length - 1 of a line with its tabs expanded.
struct PrintRow {
    std::int32_t line = 0;
    std::int32_t start = 0;
    std::int32_t length = 0;
    friend bool operator==(const PrintRow&, const PrintRow&) = default;
};

using PrintPage = std::vector<PrintRow>;

// Every page of the lines, in order; one empty page for a text without lines.
std::vector<PrintPage> LayOutPages(const PackedLines& lines, PageSize size);
std::vector<PrintPage> LayOutPages(const Lines& lines, PageSize size);

// The line with its tabs as spaces up to the next tab stop: the cells a row counts.
std::string ExpandTabs(std::string_view line, int tabStop);

}  // namespace toc
