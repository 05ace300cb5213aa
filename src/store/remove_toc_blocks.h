#pragma once
// Table-of-contents blocks: the lines from an "ОГЛ" marker line through the next "КОН"
// marker line. Blocks do not nest, and an "ОГЛ" without its "КОН" runs to the end.
#include <string_view>

#include "store/lines.h"

namespace toc {

// Decides line by line, in order, whether a line lies outside every TOC block.
class TocBlockFilter {
public:
    bool Keeps(std::string_view line);

private:
    bool insideBlock_ = false;
};

// Removes every TOC block in place.
void RemoveTocBlocks(Lines& lines);

}  // namespace toc
