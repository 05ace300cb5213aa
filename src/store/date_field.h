#pragma once
// The date values of the header fields "$100" and "$101": "dd.mm.yyyy".
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace toc {

// A value of exactly 10 characters with dots at the third and sixth, digits elsewhere, that
// names a calendar date; anything else gives nothing.
std::optional<std::chrono::year_month_day> ReadDateValue(std::string_view value);

// Two-digit day and month, the year as a plain number: 05.03.2003.
std::string FormatDateValue(std::chrono::year_month_day date);

// A rewritten date always moves forward: a stored date before today becomes today, any
// other the day after it.
std::chrono::year_month_day NextDateValue(std::chrono::year_month_day stored,
                                          std::chrono::year_month_day today);

}  // namespace toc
