#pragma once
// Lines as a text-mode reader cuts them: CR LF or a lone LF ends a line, a CR elsewhere
// stays in it.
#include <cstddef>
#include <string_view>

namespace toc {

// The next line of text from pos; pos moves past its end.
inline std::string_view NextTextModeLine(std::string_view text, std::size_t& pos) {
    const std::size_t lineFeed = text.find('\n', pos);
    if (lineFeed == std::string_view::npos) {
        const std::string_view line = text.substr(pos);
        pos = text.size();
        return line;
    }
    std::string_view line = text.substr(pos, lineFeed - pos);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    pos = lineFeed + 1;
    return line;
}

}  // namespace toc
