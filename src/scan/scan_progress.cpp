/*
 * Formats the numbers shown in the scan's progress window: a truncated percentage, the elapsed
 * time and an estimate of the time left.
 */
#include "scan/scan_progress.h"

#include <cmath>
#include <cstdio>

namespace toc {

int ProgressPercent(std::uint64_t position, std::uint64_t total) {
    if (total == 0)
        return 0;
    // Example: 1 of 3 gives 100 / 3 = 33.
    return static_cast<int>(position * 100 / total);
}

std::string ElapsedText(std::int64_t elapsedSeconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(elapsedSeconds % 3600 / 60),
                  static_cast<int>(elapsedSeconds % 60));
    return text;
}

std::string RemainingText(std::uint64_t total, std::uint64_t position,
                          std::int64_t elapsedSeconds) {
    // The quotient is infinite before the first unit.
    if (position == 0)
        return "00:00";
    const double elapsed = static_cast<double>(elapsedSeconds);
    const double wholeHours = static_cast<double>(elapsedSeconds / 3600) * 3600;
    // Example: 25 of 100 done in 60 s gives trunc(4 * 60 - 1) = 239 s in all, so 239 - 60 = 179 s
    // remain, shown as 02:59.
    const double estimate =
        std::trunc(static_cast<double>(total) / static_cast<double>(position) * elapsed - 1);
    const double remaining = std::max(0.0, estimate + wholeHours - elapsed);
    const auto seconds = static_cast<long long>(remaining);
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60, seconds % 60);
    return text;
}

}  // namespace toc
