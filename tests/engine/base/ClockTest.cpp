// The set clock at the ends of its range: it stops at the edge of the years
// it names instead of overflowing, and local time is read from there.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/base/Clock.h"

namespace {

using engine::Clock;

// The clock is set through static calls, so a fixed time would outlast the test that set it. Every
// test here sets one, and TearDown hands back the system clock.
class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::useSystem(); }
};

constexpr int64_t MOST = std::numeric_limits<int64_t>::max();
constexpr int64_t LEAST = std::numeric_limits<int64_t>::min();

}  // namespace

TEST_F(ClockTest, SetAndMovedEpochsStopAtTheEdgesOfTheYears) {
    struct Case {
        const char* what;
        int64_t start;
        int64_t move;
        int64_t after;
    };
    // The two rows with a move of 0 check the stop in setFixed itself. The others start within the
    // years and check advance: LATEST_EPOCH - 10 moved by 10 lands exactly on the edge, and
    // 1798761600 - 3600 gives 1798758000 unclamped.
    const Case cases[] = {
        {"set past the end", MOST, 0, Clock::LATEST_EPOCH},
        {"set before the start", LEAST, 0, Clock::EARLIEST_EPOCH},
        {"a second past the end", Clock::LATEST_EPOCH, 1, Clock::LATEST_EPOCH},
        {"a second before the start", Clock::EARLIEST_EPOCH, -1, Clock::EARLIEST_EPOCH},
        {"the most forward", 0, MOST, Clock::LATEST_EPOCH},
        {"the most back", 0, LEAST, Clock::EARLIEST_EPOCH},
        {"to the last second", Clock::LATEST_EPOCH - 10, 10, Clock::LATEST_EPOCH},
        {"an ordinary move", 1798761600, -3600, 1798758000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clock::setFixed(c.start);
        Clock::advance(c.move);
        EXPECT_EQ(Clock::now(), c.after);
    }
}

TEST_F(ClockTest, LocalTimeOfAnyEpochIsADateWithinTheYears) {
    Clock::setFixed(0);
    Clock::setLocalOffset(MOST);
    // Epoch and offset are both at the int64_t maximum here, so a plain sum of the two would
    // overflow; each has to be limited before they are added.
    const std::tm last = Clock::localTime(MOST);
    EXPECT_EQ(last.tm_year + 1900, 10000) << "a day after the last second of 9999, at most";
    Clock::setLocalOffset(LEAST);
    const std::tm first = Clock::localTime(LEAST);
    EXPECT_EQ(first.tm_year + 1900, 0) << "a day before the first second of year 1, at most";
    Clock::setLocalOffset(0);
    const std::tm end = Clock::localTime(MOST);
    EXPECT_EQ(end.tm_year + 1900, 9999);
    // tm_mon counts from 0, so 11 is December.
    EXPECT_EQ(end.tm_mon, 11);
    EXPECT_EQ(end.tm_mday, 31);
    EXPECT_EQ(end.tm_hour, 23);
}
