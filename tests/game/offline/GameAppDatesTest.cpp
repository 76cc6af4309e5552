/*
 * Checks the game's date arithmetic, which runs on a calendar nine hours ahead of UTC: date texts,
 * leap years, hours and the year. Each test starts with the engine's clock fixed at one instant,
 * so nothing depends on when the tests run. That clock is shared by the whole process, so the
 * tear-down has to hand it back to the system, also after the last test has moved it to its
 * extremes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "app/GameApp.h"
#include "core/VisitDateText.h"
#include "engine/base/Clock.h"

namespace {

class GameAppDatesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Clock::setFixed(1798761600); }  // 2027-01-01 00:00 UTC
    void TearDown() override { engine::Clock::useSystem(); }
    GameApp app;
};

}  // namespace

TEST_F(GameAppDatesTest, DateTextIsOnTheGameCalendar) {
    struct Case {
        int64_t epoch;
        int month, day, hour, minute;
    };
    // The two 2028 rows are one minute apart and step from 29 February to 1 March. The two 2100
    // rows are 5097600 s apart, which is 59 days or 31 + 28, so that year goes to March without a
    // 29th.
    const Case cases[] = {
        {1798731000, 1, 1, 0, 30},    // 2026-12-31 15:30 UTC is 1 January 00:30 UTC+9
        {1798761600, 1, 1, 9, 0},     //
        {1835449140, 2, 29, 23, 59},  // 2028 is a leap year
        {1835449200, 3, 1, 0, 0},     //
        {4102412400, 1, 1, 0, 0},     // 2100 is not a leap year: still a valid date past 2038
        {4107510000, 3, 1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app.getDateFormatString(c.epoch), visitDateText(c.month, c.day, c.hour, c.minute))
            << c.epoch;
    }
    // The loop compares against visitDateText, so this literal is what pins the wording itself,
    // with half past midnight written as 12:30.
    EXPECT_EQ(app.getDateFormatString(1798731000), "Jan. 01,\n12:30 a.m.");
}

TEST_F(GameAppDatesTest, LeapYearsFollowTheGregorianRule) {
    EXPECT_TRUE(app.isLeapYear(2028));
    EXPECT_TRUE(app.isLeapYear(2000));
    EXPECT_FALSE(app.isLeapYear(2100));
    EXPECT_FALSE(app.isLeapYear(2027));
}

TEST_F(GameAppDatesTest, HoursAreCountedOnTheGameClock) {
    // The argument is seconds from the fixed clock, which reads 09:00: 15 hours on is 24:00, so
    // hour 0, and 28800 s is 8 hours on, so 17.
    EXPECT_EQ(app.getDateHour(0), 9);
    EXPECT_EQ(app.getDateHour(15 * 3600), 0);
    EXPECT_EQ(app.getDateHour(28800), 17);
    EXPECT_EQ(app.getHourTime(10), 3600);
    EXPECT_EQ(app.getHourTime(9), 86400) << "the current hour means tomorrow's";
    EXPECT_EQ(app.getYear(), 2027);
}

// Saved times and clocks at the ends of the 64-bit range: each date sum stays
// on the calendar (no overflow) and a time before 1970 reads as its start.
TEST_F(GameAppDatesTest, TimesAtTheEndsOfTheRangeStayOnTheCalendar) {
    constexpr int64_t MOST = std::numeric_limits<int64_t>::max();
    constexpr int64_t LEAST = std::numeric_limits<int64_t>::min();
    EXPECT_EQ(app.getDateFormatString(MOST), app.getDateFormatString(engine::Clock::LATEST_EPOCH));
    // Times before 1970 are held at second 0, which is 09:00 on 1 January on this calendar.
    EXPECT_EQ(app.getDateFormatString(LEAST), visitDateText(1, 1, 9, 0));
    EXPECT_EQ(app.getDateFormatString(-100000), visitDateText(1, 1, 9, 0));
    for (int64_t clock : {MOST, LEAST}) {
        SCOPED_TRACE(clock);
        engine::Clock::setFixed(clock);
        // The largest offset goes on top of a clock already at its limit, where a plain sum would
        // overflow; only the range of the result is fixed, not its value.
        const int hour = app.getDateHour(std::numeric_limits<int>::max());
        EXPECT_TRUE(hour >= -23 && hour <= 23) << hour;
        const int until = app.getHourTime(8);
        EXPECT_TRUE(until >= -86400 && until <= 2 * 86400) << until;
    }
    engine::Clock::setFixed(MOST);
    EXPECT_EQ(app.getYear(), 9999);
}
