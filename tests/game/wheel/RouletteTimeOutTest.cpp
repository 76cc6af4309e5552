// The time-out notice: its countdown to local midnight, the game's own
// midnight that ends it, and its video button.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "WheelFixture.h"
#include "engine/render/Label.h"

namespace {

// Adds to the wheel fixture the notice's countdown label and the player's way to the notice. Tests
// set the clock before opening it, because the stored throw date is taken from the clock.
class RouletteTimeOutTest : public WheelTest {
protected:
    // Looks the label up afresh on each call and gives null once the notice is gone, so no pointer
    // is held across a tick that may close it.
    engine::Label* timeLabel() {
        engine::Node* root = home->getChildByTag(TAG_ROULETTE_TIMEOUT_DIALOG);
        if (root == nullptr) {
            return nullptr;
        }
        return dynamic_cast<engine::Label*>(child(root, "imgDialog")->getChildByTag(TAG_TIME_LABEL));
    }

    // The home scene with today's throw made (on the clock as set), and the
    // notice opened by the wheel button as a player opens it.
    void openNoticeFromTheButton(int throwsToday) {
        // The scene comes first because getTodayDate is called on it.
        enterHome();
        store().setBoolForKey("release_roulette", true);
        // A date stored beforehand is kept, which lets the set-back cases choose their own; only
        // an empty one becomes today.
        if (store().getStringForKey("daily_free_roulette_date", "").empty()) {
            store().setStringForKey("daily_free_roulette_date", home->getTodayDate());
        }
        store().setIntegerForKey("daily_roulette_count", throwsToday);
        store().flush();
        // The press opens the notice only while the stored date is today's; with an earlier date
        // it would open the wheel and the next check would fail.
        ASSERT_TRUE(game.tap("btnHomeRoulette"));
        ASSERT_NE(home->getChildByTag(TAG_ROULETTE_TIMEOUT_DIALOG), nullptr);
        game.advance(0.5);
    }
};

// 2027-01-02 00:00 in UTC+9.
constexpr int64_t JAN_2_2027_UTC_PLUS_9 = JAN_1_2027_UTC + 15 * 3600;

// The countdown runs to the device's midnight; in a zone other than the
// game's that is not the end of the game's day, so the notice stays and
// counts down to the next one.
TEST_F(RouletteTimeOutTest, CountsDownToLocalMidnightAndStartsAgainThere) {
    engine::Clock::setLocalOffset(-5 * 3600);  // a zone west of UTC: midnight is 05:00 UTC
    // This is 04:59:58 UTC, so 23:59:58 in the local zone and 13:59:58 in UTC+9: two seconds to
    // local midnight, ten hours to the game's.
    engine::Clock::setFixed(JAN_1_2027_UTC + 5 * 3600 - 2);
    openNoticeFromTheButton(1);
    ASSERT_NE(timeLabel(), nullptr);
    EXPECT_EQ(timeLabel()->getString(), "00:00:02");
    passSeconds(1);
    EXPECT_EQ(timeLabel()->getString(), "00:00:01");
    passSeconds(1);
    ASSERT_NE(timeLabel(), nullptr) << "14:00 in UTC+9: today's throw is still made";
    // At midnight itself the countdown shows a full day, not 00:00:00.
    EXPECT_EQ(timeLabel()->getString(), "24:00:00");
    passSeconds(1);
    EXPECT_EQ(timeLabel()->getString(), "23:59:59");
    EXPECT_EQ(dialog("dialogRoulette"), nullptr);
}

TEST_F(RouletteTimeOutTest, MidnightPassedWhileTicksWereMissedStillOpensTheWheel) {
    // The jump below goes from 10 seconds before the game's midnight to 20 seconds after it, so no
    // tick falls on midnight. The notice must react to the day having changed, not to a countdown
    // of exactly zero.
    engine::Clock::setFixed(JAN_2_2027_UTC_PLUS_9 - 10);
    openNoticeFromTheButton(1);
    engine::Clock::advance(30);  // the app was away across midnight
    game.advance(1.0);
    EXPECT_EQ(home->getChildByTag(TAG_ROULETTE_TIMEOUT_DIALOG), nullptr);
    EXPECT_NE(dialog("dialogRoulette"), nullptr);
}

struct MidnightCase {
    const char* what;
    // Seconds east of UTC, negative to the west.
    int64_t localOffset;
};

class RouletteMidnightCases : public RouletteTimeOutTest,
                              public ::testing::WithParamInterface<MidnightCase> {};

// Whatever the device's zone, the game's day ends at 00:00 UTC+9: the notice
// gives way to the wheel then, with the count as the last throw stored it.
TEST_P(RouletteMidnightCases, TheGamesMidnightOpensTheWheel) {
    engine::Clock::setLocalOffset(GetParam().localOffset);
    // The instant is the same for every zone, but the countdown is not: it stands at 3 seconds in
    // UTC+9, 9 hours and 3 seconds in UTC, and 14 hours and 3 seconds at UTC-5. The notice
    // therefore has to close with hours still showing.
    engine::Clock::setFixed(JAN_2_2027_UTC_PLUS_9 - 3);
    openNoticeFromTheButton(1);
    passSeconds(2);
    // One second before the game's midnight nothing may have changed yet.
    EXPECT_NE(home->getChildByTag(TAG_ROULETTE_TIMEOUT_DIALOG), nullptr);
    EXPECT_EQ(dialog("dialogRoulette"), nullptr);
    passSeconds(1);
    EXPECT_EQ(home->getChildByTag(TAG_ROULETTE_TIMEOUT_DIALOG), nullptr);
    EXPECT_NE(dialog("dialogRoulette"), nullptr);
    // A press of the wheel button on a new day resets the count to 0; this way to the wheel does
    // not.
    EXPECT_EQ(store().getIntegerForKey("daily_roulette_count", -1), 1) << "the count is left as stored";
}

INSTANTIATE_TEST_SUITE_P(Wheel, RouletteMidnightCases,
                         ::testing::Values(MidnightCase{"the game's zone", 9 * 3600}, MidnightCase{"UTC", 0},
                                           MidnightCase{"west of UTC", -5 * 3600}),
                         [](const ::testing::TestParamInfo<MidnightCase>& info) {
                             std::string name = info.param.what;
                             // GoogleTest takes no spaces or apostrophes in a test name, so "the
                             // game's zone" becomes "thegameszone". The cast is needed because
                             // std::isalnum is undefined for negative char values.
                             std::erase_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

struct SetBackCase {
    const char* what;
    int64_t start;
    const char* lastThrowDate;
    int setBacks;
    int secondsEach;
};

class RouletteSetBackCases : public RouletteTimeOutTest, public ::testing::WithParamInterface<SetBackCase> {};

// A clock set back makes the countdown longer, never a new day: no throw.
TEST_P(RouletteSetBackCases, SettingTheClockBackOpensNoWheel) {
    const SetBackCase& c = GetParam();
    // Local and game midnight coincide here, so the clock's step back is the only thing under
    // test.
    engine::Clock::setLocalOffset(9 * 3600);
    engine::Clock::setFixed(c.start);
    // Stored before the notice opens, so that the helper does not fill in a date of its own.
    store().setStringForKey("daily_free_roulette_date", c.lastThrowDate);
    openNoticeFromTheButton(2);
    for (int i = 0; i < c.setBacks; ++i) {
        SCOPED_TRACE(i);
        // In the second case the clock goes from 00:00:05 on 2 January back to about 23:00 on 1
        // January. Today then differs from the stored date but lies before it, so a mere test for
        // a different date would wrongly open the wheel.
        engine::Clock::advance(-c.secondsEach);
        game.advance(1.0);
        EXPECT_NE(home->getChildByTag(TAG_ROULETTE_TIMEOUT_DIALOG), nullptr) << c.what;
        EXPECT_EQ(dialog("dialogRoulette"), nullptr) << c.what;
    }
    EXPECT_EQ(store().getIntegerForKey("daily_roulette_count", -1), 2);
    EXPECT_EQ(store().getStringForKey("daily_free_roulette_date", ""), c.lastThrowDate);
}

INSTANTIATE_TEST_SUITE_P(Wheel, RouletteSetBackCases,
                         ::testing::Values(SetBackCase{"a second, five times, mid-day", JAN_1_2027_UTC + 3600,
                                                       "2027-01-01", 5, 1},
                                           SetBackCase{"an hour, just after the game's midnight",
                                                       JAN_2_2027_UTC_PLUS_9 + 5, "2027-01-02", 3, 3600}),
                         [](const ::testing::TestParamInfo<SetBackCase>& info) {
                             // The name depends only on secondsEach, 1 or anything else. A third
                             // case would repeat one of the two, and GoogleTest needs them unique.
                             return info.param.secondsEach == 1 ? std::string("OneSecondFiveTimes")
                                                                : std::string("BackIntoYesterday");
                         });

TEST_F(RouletteTimeOutTest, TomorrowSecondsFollowTheLocalZone) {
    engine::Clock::setLocalOffset(9 * 3600);
    engine::Clock::setFixed(JAN_1_2027_UTC);  // 09:00 local
    enterHome();
    // From 09:00 to local midnight is 15 hours, or 54000 seconds.
    EXPECT_EQ(home->getTomorrowSec(), 15 * 3600);
}

TEST_F(RouletteTimeOutTest, WithoutAVideoTheNoticeStaysAndSaysSo) {
    engine::Clock::setFixed(JAN_1_2027_UTC + 12 * 3600);
    enterHome();
    // Opened directly, so neither the button nor a stored throw plays a part.
    home->createRouletteTimeOutDialog();
    game.advance(0.5);
    ASSERT_TRUE(game.tap("dialogRouletteTime/imgDialog/btnMovie"));
    game.advance(0.5);
    EXPECT_NE(home->getChildByTag(TAG_ROULETTE_TIMEOUT_DIALOG), nullptr);
    // The notice is still up, so the scene stays modal, and with no video started none is left
    // pending.
    EXPECT_TRUE(home->modalOpen);
    EXPECT_FALSE(home->rouletteMoviePending);
}

TEST_F(RouletteTimeOutTest, AVideoClosesTheNoticeAndItsEndReopensTheWheel) {
    Adfurikun::ADFMovieReward::Simulation simulation;
    simulation.videosAvailable = true;
    simulation.prepareSeconds = 0.5f;
    simulation.videoSeconds = 3.0f;
    // Set before the start-up call below, so the module starts with a video available.
    Adfurikun::ADFMovieReward::setSimulation(simulation);
    Adfurikun::ADFMovieReward::initializeWithAppID(MOVIE_REWARD_APP_ID);
    // Noon UTC is 21:00 in UTC+9, three hours before the game's midnight, so the wheel seen at the
    // end can't come from a change of day.
    engine::Clock::setFixed(JAN_1_2027_UTC + 12 * 3600);
    store().setIntegerForKey("daily_roulette_count", 1);
    store().flush();
    enterHome();
    // Longer than the half second of preparation, so the video is ready when the button is tapped.
    game.advance(1.0);
    home->createRouletteTimeOutDialog();
    game.advance(0.5);
    ASSERT_TRUE(game.tap("dialogRouletteTime/imgDialog/btnMovie"));
    EXPECT_TRUE(home->rouletteMoviePending);
    EXPECT_TRUE(home->bgmRestorePending);
    // The countdown's tick stops with the tap, before the video has ended.
    EXPECT_FALSE(home->isScheduled("updateRouletteTimeOutDialog"));
    // Covers the three seconds of video with time left for the wheel to open.
    game.advance(5.0);
    EXPECT_EQ(dialog("dialogRouletteTime"), nullptr);
    EXPECT_NE(dialog("dialogRoulette"), nullptr) << "the end of the video reopens the wheel";
}

}  // namespace
