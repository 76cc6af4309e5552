// The time-out notice: its countdown to local midnight and its video button.

#include <gtest/gtest.h>

#include "WheelFixture.h"
#include "engine/render/Label.h"

namespace {

class RouletteTimeOutTest : public WheelTest {
protected:
    engine::Label* timeLabel() {
        engine::Node* root = home->getChildByTag(TAG_ROULETTE_TIMEOUT_DIALOG);
        if (root == nullptr) {
            return nullptr;
        }
        return dynamic_cast<engine::Label*>(child(root, "imgDialog")->getChildByTag(TAG_TIME_LABEL));
    }
};

TEST_F(RouletteTimeOutTest, CountsDownToLocalMidnightAndThenOpensTheWheel) {
    engine::Clock::setLocalOffset(-5 * 3600);  // a zone west of UTC: midnight is 05:00 UTC
    engine::Clock::setFixed(JAN_1_2027_UTC + 5 * 3600 - 2);
    store().setIntegerForKey("daily_roulette_count", 1);
    store().flush();
    enterHome();
    home->createRouletteTimeOutDialog();
    ASSERT_NE(timeLabel(), nullptr);
    EXPECT_EQ(timeLabel()->getString(), "00:00:02");
    passSeconds(1);
    EXPECT_EQ(timeLabel()->getString(), "00:00:01");
    passSeconds(1);
    EXPECT_EQ(home->getChildByTag(TAG_ROULETTE_TIMEOUT_DIALOG), nullptr);
    EXPECT_NE(dialog("dialogRoulette"), nullptr);
    EXPECT_EQ(store().getIntegerForKey("daily_roulette_count", -1), 1) << "the count is left as stored";
}

TEST_F(RouletteTimeOutTest, MidnightPassedWhileTicksWereMissedStillOpensTheWheel) {
    engine::Clock::setFixed(JAN_1_2027_UTC - 10);
    enterHome();
    home->createRouletteTimeOutDialog();
    game.advance(0.2);
    engine::Clock::advance(30);  // the app was away across midnight
    game.advance(1.0);
    EXPECT_EQ(home->getChildByTag(TAG_ROULETTE_TIMEOUT_DIALOG), nullptr);
    EXPECT_NE(dialog("dialogRoulette"), nullptr);
}

TEST_F(RouletteTimeOutTest, TomorrowSecondsFollowTheLocalZone) {
    engine::Clock::setLocalOffset(9 * 3600);
    engine::Clock::setFixed(JAN_1_2027_UTC);  // 09:00 local
    enterHome();
    EXPECT_EQ(home->getTomorrowSec(), 15 * 3600);
}

TEST_F(RouletteTimeOutTest, WithoutAVideoTheNoticeStaysAndSaysSo) {
    engine::Clock::setFixed(JAN_1_2027_UTC + 12 * 3600);
    enterHome();
    home->createRouletteTimeOutDialog();
    game.advance(0.5);
    ASSERT_TRUE(game.tap("dialogRouletteTime/imgDialog/btnMovie"));
    game.advance(0.5);
    EXPECT_NE(home->getChildByTag(TAG_ROULETTE_TIMEOUT_DIALOG), nullptr);
    EXPECT_TRUE(home->modalOpen);
    EXPECT_FALSE(home->rouletteMoviePending);
}

TEST_F(RouletteTimeOutTest, AVideoClosesTheNoticeAndItsEndReopensTheWheel) {
    Adfurikun::ADFMovieReward::Simulation simulation;
    simulation.videosAvailable = true;
    simulation.prepareSeconds = 0.5f;
    simulation.videoSeconds = 3.0f;
    Adfurikun::ADFMovieReward::setSimulation(simulation);
    Adfurikun::ADFMovieReward::initializeWithAppID(MOVIE_REWARD_APP_ID);
    engine::Clock::setFixed(JAN_1_2027_UTC + 12 * 3600);
    store().setIntegerForKey("daily_roulette_count", 1);
    store().flush();
    enterHome();
    game.advance(1.0);
    home->createRouletteTimeOutDialog();
    game.advance(0.5);
    ASSERT_TRUE(game.tap("dialogRouletteTime/imgDialog/btnMovie"));
    EXPECT_TRUE(home->rouletteMoviePending);
    EXPECT_TRUE(home->bgmRestorePending);
    EXPECT_FALSE(home->isScheduled("updateRouletteTimeOutDialog"));
    game.advance(5.0);
    EXPECT_EQ(dialog("dialogRouletteTime"), nullptr);
    EXPECT_NE(dialog("dialogRoulette"), nullptr) << "the end of the video reopens the wheel";
}

}  // namespace
