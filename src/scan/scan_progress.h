#pragma once
// The arithmetic of the scan's progress window: the percentage on the bar, the time gone
// and the estimate of the time left.
#include <cstdint>
#include <string>

namespace toc {

// Whole percent, truncated; 0 for an empty range.
int ProgressPercent(std::uint64_t position, std::uint64_t total);
// "MM:SS" of the minutes within the hour, so it starts again at "00:00" after an hour.
std::string ElapsedText(std::int64_t elapsedSeconds);
// The estimate from the rate so far; "00:00" before the first unit is done. The minutes
// are not limited to two digits.
std::string RemainingText(std::uint64_t total, std::uint64_t position, std::int64_t elapsedSeconds);

}  // namespace toc
