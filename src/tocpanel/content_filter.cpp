/*
 * Writes the kLevels flags as 32-bit integers in level order, and reads them back in the same
 * order.
 */
#include "tocpanel/content_filter.h"

namespace toc {

void CContentFilter::Serialize(ArchiveWriter& archive) const {
    for (std::int32_t value : shown) archive.WriteInt32(value);
}

void CContentFilter::Deserialize(ArchiveReader& archive) {
    std::array<std::int32_t, kLevels> read{};
    for (std::int32_t& value : read) value = archive.ReadInt32();
    shown = read;
}

}  // namespace toc
