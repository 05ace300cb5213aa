#include <vector>

#include "engine/text.h"
#include "engine/write_toc.h"

namespace toc {

// Spaces are added one at a time after word 0, word 1, ... up to the second-to-last word
// and round again; that gives every gap the same share and the first gaps one more.
std::string Justify(std::string_view text, std::size_t width) {
    const std::vector<std::string_view> words = Words(text);  // never empty
    const std::size_t gaps = words.size() - 1;
    std::size_t length = gaps;
    for (const std::string_view word : words) length += word.size();
    const std::size_t extra = gaps > 0 && length < width ? width - length : 0;
    std::string out;
    out.reserve(length + extra);
    out += words[0];
    for (std::size_t gap = 0; gap < gaps; ++gap) {
        const std::size_t spaces = 1 + extra / gaps + (gap < extra % gaps ? 1 : 0);
        out.append(spaces, ' ');
        out += words[gap + 1];
    }
    return out;
}

}  // namespace toc
