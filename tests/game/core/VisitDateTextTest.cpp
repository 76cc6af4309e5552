// The diary's date text of a visit: month name, two-digit day, a 12-hour
// clock and the half-day word.

#include <gtest/gtest.h>

#include "core/VisitDateText.h"

TEST(VisitDateText, MorningHoursReadAmAndTheRestPm) {
    struct Case {
        int month, day, hour, minute;
        const char* text;
    };
    const Case cases[] = {
        {1, 1, 0, 30, "Jan. 01,\n12:30 a.m."},   // midnight's hour shows as 12
        {1, 1, 9, 5, "Jan. 01,\n9:05 a.m."},     //
        {7, 4, 11, 59, "July 04,\n11:59 a.m."},  // the last morning minute
        {2, 29, 12, 0, "Feb. 29,\n12:00 p.m."},  // noon
        {2, 29, 13, 5, "Feb. 29,\n1:05 p.m."},   //
        {12, 31, 23, 59, "Dec. 31,\n11:59 p.m."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(visitDateText(c.month, c.day, c.hour, c.minute), c.text) << c.hour << ":" << c.minute;
    }
}
