#include "engine/text.h"
#include "engine/write_toc.h"

namespace toc {

// Spaces are added one at a time after word 0, word 1, ... up to the second-to-last word
// and round again; that gives every gap the same share and the first gaps one more.
std::string Justify(std::string_view text, std::size_t width) {
    // Two walks over the words (there is always one): their count and length, then the line.
    std::size_t count = 0, letters = 0;
    ForEachWord(text, [&](std::size_t start, std::size_t end) {
        ++count;
        letters += end - start;
    });
    const std::size_t gaps = count - 1;
    const std::size_t length = letters + gaps;
    const std::size_t extra = gaps > 0 && length < width ? width - length : 0;
    std::string out;
    out.reserve(length + extra);
    std::size_t word = 0;
    ForEachWord(text, [&](std::size_t start, std::size_t end) {
        if (word > 0) {
            const std::size_t gap = word - 1;
            out.append(1 + extra / gaps + (gap < extra % gaps ? 1 : 0), ' ');
        }
        ++word;
        out.append(text.substr(start, end - start));
    });
    return out;
}

}  // namespace toc
