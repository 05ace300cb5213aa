/*
 * Checks the date field helpers. ReadDateValue accepts only DD.MM.YYYY strings that name a real
 * calendar date, NextDateValue picks the next value to store, and FormatDateValue pads day and
 * month to two digits.
 */
#include "store/date_field.h"

#include <gtest/gtest.h>

namespace toc {
namespace {

using namespace std::chrono;

TEST(DateField, ReadsOnlyTheFullPatternOfACalendarDate) {
    struct Case {
        const char* value;
        bool accepted;
    } cases[] = {
        {"05.03.2003", true},  {"29.02.2004", true},  {"5.3.2003", false},   {"05.03.03", false},
        {"05-03-2003", false}, {" 5.03.2003", false}, {"0a.03.2003", false}, {"31.02.2003", false},
        {"29.02.2100", false}, {"00.01.2003", false}, {"01.13.2003", false}, {"05.03.2003 ", false},
    };
    // Rejected values include missing zero padding, two-digit years, other separators, surrounding
    // spaces and impossible dates. 2100 is no leap year, so 29.02.2100 fails while 29.02.2004
    // passes.
    for (const Case& c : cases)
        EXPECT_EQ(ReadDateValue(c.value).has_value(), c.accepted) << c.value;
    EXPECT_EQ(ReadDateValue("05.03.2003"), year{2003} / March / 5);
}

TEST(DateField, NextValueIsTodayOrTheDayAfterTheStoredDate) {
    const year_month_day today = year{2024} / May / 15;
    struct Case {
        year_month_day stored, expected;
    } cases[] = {
        {year{2024} / May / 1, today},
        {year{1999} / December / 31, today},
        {today, year{2024} / May / 16},
        {year{2025} / December / 31, year{2026} / January / 1},
        {year{2028} / February / 28, year{2028} / February / 29},
        {year{2100} / February / 28, year{2100} / March / 1},
        {year{2400} / February / 28, year{2400} / February / 29},
    };
    // A stored date before today becomes today. Today or later moves one day on, crossing month
    // and year ends under the leap rules: 28 February 2100 is followed by 1 March.
    for (const Case& c : cases)
        EXPECT_EQ(NextDateValue(c.stored, today), c.expected) << FormatDateValue(c.stored);
}

TEST(DateField, FormatsWithTwoDigitDayAndMonth) {
    EXPECT_EQ(FormatDateValue(year{2003} / March / 5), "05.03.2003");
    EXPECT_EQ(FormatDateValue(year{2026} / December / 31), "31.12.2026");
}

}  // namespace
}  // namespace toc
