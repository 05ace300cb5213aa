#pragma once
// Which nesting levels the TOC panel lists. Lasts as long as the program runs; the archive
// form exists but no file holds it.
#include <array>
#include <cstdint>

#include "store/archive.h"

namespace toc {

class CContentFilter {
public:
    static constexpr int kLevels = 8;

    // A level without a flag (more than eight asterisks) is always shown.
    bool Shows(int level) const { return level < 0 || level >= kLevels || shown[level] != 0; }

    void Serialize(ArchiveWriter& archive) const;
    void Deserialize(ArchiveReader& archive);

    // Element L is non-zero when blocks with L + 1 asterisks are listed.
    std::array<std::int32_t, kLevels> shown{1, 1, 1, 1, 1, 1, 1, 1};

    friend bool operator==(const CContentFilter&, const CContentFilter&) = default;
};

}  // namespace toc
