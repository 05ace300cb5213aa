#pragma once
// Word wrapping shared by the item layout and the number alignment of the output stage.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "store/lines.h"

namespace toc {

// How a line that holds a number ("Глава 1.", "IV.") hangs its number in front of the
// justified rest of the line.
enum class HangingNumber {
    // Only the first two lines, a full stop at index 1..20 with a non-digit before it.
    HeadingStart,
    // Every line with a full stop at index 0..20.
    Always,
};

struct WrapRules {
    int width = 0;
    int continuationShrink = 0;  // the width lost after the first line
    HangingNumber hanging = HangingNumber::HeadingStart;
};

// Fills lines word by word up to the width; every full line is justified, the last one is
// left as it stands.
Lines WrapWords(const std::vector<std::string_view>& words, WrapRules rules);

}  // namespace toc
