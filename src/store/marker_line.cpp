/*
 * Builds the eleven marker lines once, on first use, and hands them out by tag.
 */
#include "store/marker_line.h"

#include <array>

#include "store/cp1251_literal.h"

namespace toc {
namespace {

std::string MakeMarker(std::string_view tag) {
    std::string line(2, '\x04');
    line += tag;
    // Pads with dashes up to kMarkerLength, so two 0x04 bytes and a three-byte tag get 61 dashes.
    line.append(kMarkerLength - line.size(), '-');
    return line;
}

const std::array<std::string, kMarkerCount>& Markers() {
    static const std::array<std::string, kMarkerCount> markers = {
        MakeMarker("ЗАГ"_cp), MakeMarker("ЦНТ"_cp), MakeMarker("ПРВ"_cp), MakeMarker("ЛЕВ"_cp),
        MakeMarker("ЛИП"_cp), MakeMarker("НФТ"_cp), MakeMarker("ТАБ"_cp), MakeMarker("ТТТ"_cp),
        MakeMarker("ОГЛ"_cp), MakeMarker("КОН"_cp), MakeMarker("!!!"),
    };
    return markers;
}

}  // namespace

// The array follows the enum's order, so the enum value indexes it directly.
const std::string& MarkerLine(Marker marker) { return Markers()[static_cast<int>(marker)]; }


}  // namespace toc
