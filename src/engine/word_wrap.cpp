/*
 * Fills lines greedily with words up to a width and justifies every full line, setting a short
 * heading number apart from the rest where the rules allow it.
 */
#include "engine/word_wrap.h"

#include <algorithm>

#include "engine/text.h"
#include "engine/write_toc.h"

namespace toc {
namespace {

constexpr std::size_t kMaxNumberStop = 20;

std::size_t ClampWidth(int width) {
    return static_cast<std::size_t>(std::max(width, 0));
}

// The index of the full stop that ends a hanging number, or npos.
std::size_t HangingStop(const std::string& buffer, HangingNumber hanging, std::size_t emitted) {
    const std::size_t stop = buffer.find('.');
    if (stop == std::string::npos || stop > kMaxNumberStop)
        return std::string::npos;
    if (hanging == HangingNumber::Always)
        return stop;
    // Otherwise, only the first two lines get a hanging number, and only a non-digit one: "IV.
    // Заключение" hangs at stop 2, while "12. Права" does not.
    if (emitted >= 2 || stop < 1)
        return std::string::npos;
    const bool digitsOnly = std::all_of(buffer.begin(), buffer.begin() + static_cast<long>(stop),
                                        [](char c) { return IsDigit(c); });
    return digitsOnly ? std::string::npos : stop;
}

std::string EmittedLine(const std::string& buffer, int width, HangingNumber hanging,
                        std::size_t emitted) {
    const std::size_t stop = HangingStop(buffer, hanging, emitted);
    if (stop == std::string::npos)
        return Justify(buffer, ClampWidth(width));
    const std::string_view text(buffer);
    // For width 60 and "IV." (stop 2), the rest is justified into 60 − 3 − 1 = 56 columns.
    const int restWidth = width - static_cast<int>(stop + 1) - 1;
    return std::string(text.substr(0, stop + 1)) + " " +
           Justify(text.substr(stop + 1), ClampWidth(restWidth));
}

}  // namespace

Lines WrapWords(const std::vector<std::string_view>& words, WrapRules rules) {
    Lines out;
    int width = rules.width;
    std::string buffer;
    for (const std::string_view word : words) {
        const std::size_t fitted = buffer.empty() ? word.size() : buffer.size() + 1 + word.size();
        if (fitted <= ClampWidth(width)) {
            if (!buffer.empty())
                buffer += ' ';
            buffer += word;
            continue;
        }
        // An over-long first word flushes the still empty buffer as an empty line.
        out.push_back(EmittedLine(buffer, width, rules.hanging, out.size()));
        // Only the first emission narrows the width; a width shrunk below zero clamps to 0, so
        // from then on every word gets a line of its own.
        if (out.size() == 1)
            width -= rules.continuationShrink;
        buffer = word;
    }
    // The last line is pushed as it stands, neither justified nor given a hanging number; an empty
    // word list gives no lines.
    if (!buffer.empty())
        out.push_back(std::move(buffer));
    return out;
}

}  // namespace toc
