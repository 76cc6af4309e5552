#include <cstdint>
#include <limits>

#include "OfflineFixture.h"
#include "core/CountArithmetic.h"

namespace {

struct AwayCase {
    const char* name;
    int64_t awaySeconds;
    const char* total;
    const char* count;
    int flowerGuests;
    int guestSchedule;
};

// Rate 10 per second, total 5000, count 100, 3 flower guests waiting, the
// next guest due in 500 s. A tenth of the rate (0.1 in single precision) for
// at most ten hours; one flower guest per 5 s, at most 20.
const AwayCase AWAY_CASES[] = {
    {"NoTimeAway", 0, "5000.000000", "100.000000", 3, 500},
    {"OneMinute", 60, "5060.000001", "160.000001", 15, 440},
    {"OneHour", 3600, "8600.000054", "3700.000054", 20, -3100},
    {"TenHours", 36000, "41000.000536", "36100.000536", 20, -35500},
    {"ThirtyHoursCountsTen", 108000, "41000.000536", "36100.000536", 20, -35500},
};

// The harness starts every launch at the same wall-clock moment, so a
// relaunch "later" moves the saved backgrounding time back instead.
constexpr int64_t START_EPOCH = 1798761600;

void moveBackgroundTime(engine::UserDefault& store, int64_t epoch) {
    store.setInteger64ForKey("background_time", epoch);
    store.flush();
}

class OfflineProduction : public OfflineTest, public ::testing::WithParamInterface<AwayCase> {};

}  // namespace

TEST_P(OfflineProduction, GrantsATenthOfTheRateForAtMostTenHours) {
    const AwayCase& c = GetParam();
    awayFor(c.awaySeconds);
    EXPECT_EQ(text("total_count"), c.total);
    EXPECT_EQ(text("current_count"), c.count);
    EXPECT_EQ(integer("flower_guest_count"), c.flowerGuests);
    EXPECT_EQ(integer("guest_schedule_sec"), c.guestSchedule);
}

INSTANTIATE_TEST_SUITE_P(Away, OfflineProduction, ::testing::ValuesIn(AWAY_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfflineTest, ThreeHoursAtRateTenKeepTheSinglePrecisionFactor) {
    awayFor(3 * 3600);
    EXPECT_EQ(text("total_count"), "15800.000161");
}

TEST_F(OfflineTest, ARunningBoostItemIsTakenOutOfTheRate) {
    setInt("is_boost_key", 0);  // the sample table's boost 0 doubles production
    awayFor(3600);
    EXPECT_EQ(text("current_count"), "1900.000027");
    EXPECT_EQ(integer("is_boost_key"), 0) << "time away does not end the boost";
}

TEST_F(OfflineTest, AClockSetBackGrantsNothingAndTakesNothing) {
    setInt("flower_guest_count", 10);
    awayFor(-7200);
    EXPECT_EQ(text("total_count"), "5000");
    EXPECT_EQ(text("current_count"), "100");
    EXPECT_EQ(integer("flower_guest_count"), 10);
    EXPECT_EQ(integer("guest_schedule_sec"), 500);
    EXPECT_EQ(store().getIntegerForKey("raid_count", -1), -1);
    // Once the clock is right again, the absence is not granted after the fact.
    engine::Clock::advance(30000);
    moveBackgroundTime(store(), START_EPOCH - 30000);
    game.session().shutdown();
    game.restart();
    EXPECT_EQ(text("current_count"), "100");
}

TEST_F(OfflineTest, BackgroundTimeIsReadWithAllSixtyFourBits) {
    // A backgrounding after 2038 does not fit 32 bits.
    const int64_t later = int64_t{1} << 32;
    engine::Clock::setFixed(later);
    awayFor(3600);
    EXPECT_EQ(store().getInteger64ForKey("background_time", 0), later);
    EXPECT_EQ(text("current_count"), "3700.000054");
}

TEST_F(OfflineTest, AHugeRateStopsAtTheLargestCount) {
    setText("fecundity", "1e300");
    setText("current_count", "9223372036854775000");
    awayFor(36000);
    EXPECT_EQ(readCountInt64(store(), "current_count"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(readCountInt64(store(), "total_count"), std::numeric_limits<int64_t>::max());
}

TEST_F(OfflineTest, ADamagedOrNegativeRateProducesNothing) {
    for (const char* rate : {"nan", "-50", "abc"}) {
        SCOPED_TRACE(rate);
        setText("fecundity", rate);
        setText("current_count", "100");
        awayFor(3600);
        EXPECT_EQ(text("current_count"), "100.000000");
    }
}

TEST_F(OfflineTest, TheSameTimeAwayIsGrantedOnce) {
    awayFor(3600, {0, 0, 0, 0, 0});
    ASSERT_EQ(text("current_count"), "3700.000054");
    // The app ends in the foreground, without going to the background, and
    // is launched again at the moment it came back.
    moveBackgroundTime(store(), START_EPOCH - 3600);
    game.session().shutdown();
    game.restart();
    EXPECT_EQ(text("current_count"), "3700.000054");
    EXPECT_EQ(text("total_count"), "8600.000054");
}

TEST_F(OfflineTest, ALaunchWithoutAnyBackgroundingGrantsNothing) {
    game.session().shutdown();
    game.restart();
    EXPECT_EQ(text("current_count"), "100");
    EXPECT_EQ(integer("flower_guest_count"), 3);
}

TEST_F(OfflineTest, ALaunchAfterBackgroundingGrantsTheTimeAway) {
    engine::Random::queue({0, 0, 0, 0, 0});
    game.session().enterBackground();
    moveBackgroundTime(store(), START_EPOCH - 3600);
    game.restart();
    EXPECT_EQ(text("current_count"), "3700.000054");
}

TEST_F(OfflineTest, BeforeTheTutorialEndsTheReturnGrantsNothing) {
    setBool("tutorial_end", false);
    awayFor(3600);
    EXPECT_EQ(text("current_count"), "100");
    EXPECT_TRUE(notices.cancelled.empty());
}

TEST_F(OfflineTest, AVisitingGuestCountsDownOrHasGone) {
    setBool("guest_now", true);
    setInt("guest_gohome_sec", 4000);
    awayFor(3600);
    EXPECT_EQ(integer("guest_gohome_sec"), 400);
    EXPECT_TRUE(store().getBoolForKey("guest_now", false));

    setInt("guest_gohome_sec", 3000);
    awayFor(3600);
    EXPECT_FALSE(store().getBoolForKey("guest_now", true));
    EXPECT_EQ(integer("guest_schedule_sec"), 100);
    EXPECT_TRUE(store().getBoolForKey("will_enter_hide_guest", false));
}
