#include "tocvert/toc_list.h"

namespace tocvert {
namespace {

std::string_view WithoutTrailingCr(std::string_view line) {
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

toc::Lines SplitEditorText(std::string_view text) {
    toc::Lines lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t lf = text.find('\n', start);
        if (lf == std::string_view::npos) {
            if (start < text.size())
                lines.emplace_back(WithoutTrailingCr(text.substr(start)));
            break;
        }
        lines.emplace_back(WithoutTrailingCr(text.substr(start, lf - start)));
        start = lf + 1;
    }
    return lines;
}

}  // namespace tocvert
