#pragma once
// Block marker lines: two bytes 0x04, a three-letter tag and 61 dashes, 66 bytes in all.
#include <string>
#include <string_view>

namespace toc {

inline constexpr std::size_t kMarkerLength = 66;

// The eleven tags, in the order of the engine's table.
enum class Marker {
    Title,     // "ЗАГ" title block
    Centred,   // "ЦНТ" centred block
    Right,     // "ПРВ" right-aligned block
    Left,      // "ЛЕВ"
    Lip,       // "ЛИП"
    Nft,       // "НФТ"
    Table,     // "ТАБ"
    Ttt,       // "ТТТ"
    TocOpen,   // "ОГЛ" opens a table-of-contents block
    TocClose,  // "КОН" closes it
    BlockEnd,  // "!!!" closes a formatted block
};

inline constexpr int kMarkerCount = 11;

// The full 66-byte marker line of a tag.
const std::string& MarkerLine(Marker marker);

// The whole line equals the marker. Inline, with the first byte looked at before the
// marker is fetched: the passes ask this of nearly every line, and nearly none is a marker.
inline bool IsMarker(std::string_view line, Marker marker) {
    return line.size() == kMarkerLength && line.front() == '\x04' && line == MarkerLine(marker);
}
// The first 66 bytes of the line equal the marker.
inline bool BeginsWithMarker(std::string_view line, Marker marker) {
    return line.size() >= kMarkerLength && line.front() == '\x04' &&
           line.substr(0, kMarkerLength) == MarkerLine(marker);
}

}  // namespace toc
