/*
 * Turns text into document lines and rebuilds a line list from replacements. SplitAtEveryLineFeed
 * keeps every piece, and SplitEditorText drops an empty last piece and strips carriage returns.
 * ApplyReplacements copies the untouched stretches and the new lines into a fresh list in one
 * pass.
 */
#include "store/line_replacement.h"

#include <algorithm>

namespace toc {

Lines SplitAtEveryLineFeed(std::string_view text) {
    Lines lines;
    std::size_t start = 0;
    for (std::size_t lf; (lf = text.find('\n', start)) != std::string_view::npos; start = lf + 1)
        lines.emplace_back(text.substr(start, lf - start));
    // The piece after the last line feed is always added, so "a\n" gives "a" and "", and an empty
    // text gives one empty line.
    lines.emplace_back(text.substr(start));
    return lines;
}

Lines SplitEditorText(std::string_view text) {
    Lines lines;
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t start = 0;
    for (std::size_t lf; (lf = text.find('\n', start)) != std::string_view::npos; start = lf + 1)
        lines.emplace_back(DocumentLine(text.substr(start, lf - start)));
    // "a\r\n" gives only "a", and an empty text gives no lines at all.
    if (start < text.size())
        lines.emplace_back(DocumentLine(text.substr(start)));
    return lines;
}

Lines ApplyReplacements(const Lines& lines, const LineReplacements& replacements) {
    Lines out;
    out.reserve(lines.size());
    std::size_t next = 0;
    for (const LineReplacement& r : replacements) {
        const std::size_t first =
            std::clamp(static_cast<std::size_t>(std::max(r.first, 0)), next, lines.size());
        out.insert(out.end(), lines.begin() + next, lines.begin() + first);
        out.insert(out.end(), r.lines.begin(), r.lines.end());
        // The count is capped at the list's end, so a range running past it only drops the
        // remaining lines.
        next = std::min(first + static_cast<std::size_t>(r.count), lines.size());
    }
    out.insert(out.end(), lines.begin() + next, lines.end());
    return out;
}

}  // namespace toc
