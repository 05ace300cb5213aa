#pragma once
// The dictionaries read from the settings archive keep a string of 32 bytes for each title
// or word whatever its length: only keys shorter than 3 bytes make an entry take more than 8
// times its stored form, and an archive of millions of them would take dozens of times its
// size. There are 65,793 such keys, so a dictionary reads each of them once; the engine
// finds a repeated entry no differently.
#include <cstddef>
#include <string_view>
#include <vector>

namespace toc {

class ShortKeysSeen {
public:
    // False for a key shorter than 3 bytes met before; true otherwise.
    bool FirstTime(std::string_view key) {
        if (key.size() > 2)
            return true;
        // "" is 0, one byte b is 1 + b, two bytes a b are 257 + 256 a + b.
        std::size_t at = 0;
        for (const char c : key) at = at * 256 + static_cast<unsigned char>(c) + 1;
        if (seen_[at])
            return false;
        seen_[at] = true;
        return true;
    }

private:
    std::vector<bool> seen_ = std::vector<bool>(1 + 256 + 256 * 256, false);
};

}  // namespace toc
