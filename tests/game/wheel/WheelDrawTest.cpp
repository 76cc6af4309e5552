// The draw that decides a throw, and the day the free throw belongs to.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "WheelFixture.h"

namespace {

// Feeds known random values to the wheel's draw and checks the segment, multiplier and turn that
// come out. The first queued value is the percentage; the ones after it are steps, tried in order
// until one is allowed. Further tests check the multipliers by throw count and the countdown text,
// and ask a built home scene for the date and for the multiplier under an angle.
struct DrawCase {
    const char* what;
    int throwsToday;
    std::vector<uint32_t> draws;
    int segment;
    double multiplier;
    // Degrees the wheel is to turn: 3825 plus 45 for each step, so step 3 gives 3825 + 135 = 3960.
    int turn;
};

class WheelDrawCases : public ::testing::TestWithParam<DrawCase> {
protected:
    // The queue outlives a test, so a value left by a failed case would decide the next draw.
    void TearDown() override { engine::Random::clearQueue(); }
};

TEST_P(WheelDrawCases, GivesTheSegmentItsDrawsAllow) {
    const DrawCase& c = GetParam();
    engine::Random::queue(c.draws);
    const RouletteDraw draw = drawRouletteResult(c.throwsToday);
    EXPECT_EQ(draw.segment, c.segment) << c.what;
    EXPECT_DOUBLE_EQ(draw.multiplier, c.multiplier) << c.what;
    EXPECT_EQ(draw.turn, c.turn) << c.what;
    EXPECT_EQ(engine::Random::queued(), 0u) << c.what << ": every queued draw is used";
}

// A step lands on segment (step + 5) mod 8. In the third row 95 is high, so step 1 (segment 6, x1)
// and step 5 (segment 2, x0.5) are passed over and step 6 gives segment 3. 0xFFFFFFFF leaves 95 as
// an unsigned remainder of 100; read as signed it would be -1 and count as low.
INSTANTIATE_TEST_SUITE_P(
    Wheel, WheelDrawCases,
    ::testing::Values(
        DrawCase{"step 0 is segment 5", 1, {5, 0}, 5, 3, 3825},
        DrawCase{"free throw, low percentage rejects x3 and takes x2", 0, {5, 0, 3}, 0, 2, 3960},
        DrawCase{"free throw, high percentage rejects x1 and x0.5", 0, {95, 1, 5, 6}, 3, 5, 4095},
        DrawCase{"free throw, middle percentage takes any", 0, {65, 1}, 6, 1, 3870},
        DrawCase{"the percentage is an unsigned remainder", 0, {0xFFFFFFFFu, 0}, 5, 3, 3825},
        DrawCase{"only the low three bits pick the step", 1, {0, 0xFFFFFFF8u}, 5, 3, 3825},
        DrawCase{"second throw is not steered", 1, {5, 5}, 2, 3, 4050},
        DrawCase{"third throw uses the kindest table", 2, {5, 1}, 6, 5, 3870},
        DrawCase{"a damaged negative count is not the free throw's table", -4, {65, 5}, 2, 4, 4050}));

TEST(WheelDraw, FreeThrowWithLowPercentageNeverGivesMoreThanDouble) {
    std::set<int> segments;
    for (uint32_t step = 0; step < 8; ++step) {
        // Each rejected step is followed by step 3 (segment 0), which always stands.
        engine::Random::queue({5, step, 3});
        const RouletteDraw draw = drawRouletteResult(0);
        segments.insert(draw.segment);
        EXPECT_LE(draw.multiplier, 2);
        // An accepted step leaves the trailing 3 unused; if it stayed, the next round would read
        // it as its percentage.
        engine::Random::clearQueue();
    }
    EXPECT_EQ(segments, (std::set<int>{0, 2, 4, 6}));
}

TEST(WheelDraw, LaterThrowsGiveAtLeastDouble) {
    for (int count : {1, 2, 7}) {
        for (int segment = 0; segment < 8; ++segment) {
            EXPECT_GE(rouletteMultiplier(count, segment), 2) << count << "/" << segment;
        }
    }
    EXPECT_EQ(rouletteMultiplier(2, 2), 4);
    EXPECT_EQ(rouletteMultiplier(2, 6), 5);
}

TEST(WheelCountdownText, PadsEachField) {
    EXPECT_EQ(countdownText(2), "00:00:02");
    EXPECT_EQ(countdownText(86399), "23:59:59");
    EXPECT_EQ(countdownText(3661), "01:01:01");
}

struct DateCase {
    const char* what;
    int64_t utcEpoch;
    const char* date;
};

class WheelDateCases : public WheelTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(WheelDateCases, NamesTheDayInUtcPlus9) {
    const DateCase& c = GetParam();
    enterHome();
    engine::Clock::setFixed(c.utcEpoch);
    EXPECT_EQ(home->getTodayDate(), c.date) << c.what;
}

// The last row is one second before local midnight, where a division that rounds towards zero
// would still name 1 January 1970.
INSTANTIATE_TEST_SUITE_P(
    Wheel, WheelDateCases,
    ::testing::Values(
        DateCase{"23:59 on 31 December", JAN_1_2027_UTC - UTC_PLUS_9 - 60, "2026-12-31"},
        DateCase{"00:00 on 1 January", JAN_1_2027_UTC - UTC_PLUS_9, "2027-01-01"},
        DateCase{"leap day", JAN_1_2027_UTC + (365 + 31 + 28) * 86400LL - UTC_PLUS_9, "2028-02-29"},
        DateCase{"the day after a leap day", JAN_1_2027_UTC + (365 + 31 + 29) * 86400LL - UTC_PLUS_9,
                 "2028-03-01"},
        DateCase{"2100 is no leap year", 4102444800LL + (31 + 28) * 86400LL - UTC_PLUS_9, "2100-03-01"},
        DateCase{"the epoch itself is already 1 January 09:00", 0, "1970-01-01"},
        DateCase{"before 1970", -UTC_PLUS_9 - 1, "1969-12-31"}));

TEST_F(WheelTest, MagnificationReadsTheTableOfTodaysCount) {
    enterHome();
    store().setIntegerForKey("daily_roulette_count", 0);
    // A segment spans 45 degrees: 100 / 45 is 2.2, so segment 2.
    EXPECT_DOUBLE_EQ(home->getMagnification(100), 0.5);    // segment 2
    EXPECT_DOUBLE_EQ(home->getMagnification(365), 2);      // 8 wraps to 0
    EXPECT_DOUBLE_EQ(home->getMagnification(-50), 1.0);    // a negative segment
    EXPECT_DOUBLE_EQ(home->getMagnification(1e30f), 1.0);  // beyond any segment number
    store().setIntegerForKey("daily_roulette_count", 2);
    EXPECT_DOUBLE_EQ(home->getMagnification(100), 4);
}

}  // namespace
