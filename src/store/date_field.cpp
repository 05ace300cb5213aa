/*
 * Reads, writes and moves on the dd.mm.yyyy date values. ReadDateValue accepts only the fixed
 * layout that also names a real calendar day. FormatDateValue writes a date back in that layout.
 * NextDateValue picks the date a save stores.
 */
#include "store/date_field.h"

#include <cstdio>

namespace toc {
namespace {

// The decimal number of value[first, first + count), or -1 when a character is no digit.
int ReadNumber(std::string_view value, std::size_t first, std::size_t count) {
    int number = 0;
    for (std::size_t i = first; i < first + count; ++i) {
        const char c = value[i];
        if (c < '0' || c > '9')
            return -1;
        // At most four digits are read, which is no more than 9999, so the int cannot overflow.
        // For example, "07" gives 0 and then 7.
        number = number * 10 + (c - '0');
    }
    return number;
}

}  // namespace

std::optional<std::chrono::year_month_day> ReadDateValue(std::string_view value) {
    // The length is checked first, so every index read below lies inside the value.
    if (value.size() != 10 || value[2] != '.' || value[5] != '.')
        return std::nullopt;
    const int day = ReadNumber(value, 0, 2);
    const int month = ReadNumber(value, 3, 2);
    const int year = ReadNumber(value, 6, 4);
    if (day < 0 || month < 0 || year < 0)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // ok() turns away dates that are not on the calendar, such as 31.02.2003 or a month of 00.
    if (!date.ok())
        return std::nullopt;
    return date;
}

std::string FormatDateValue(std::chrono::year_month_day date) {
    char text[32];
    std::snprintf(text, sizeof text, "%02u.%02u.%d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    return text;
}

std::chrono::year_month_day NextDateValue(std::chrono::year_month_day stored,
                                          std::chrono::year_month_day today) {
    // If stored is 05.03.2003 and today is 10.03.2003, the result is 10.03.2003. If stored is
    // already 10.03.2003, the result is 11.03.2003.
    if (std::chrono::sys_days{stored} < std::chrono::sys_days{today})
        return today;
    return std::chrono::sys_days{stored} + std::chrono::days{1};
}

}  // namespace toc
