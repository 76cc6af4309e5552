// A reward video of the kit in the running game: the game is paused once its
// player is open, and its close ends in "movie_show" 0.3 s later, failed or
// not.

#include <gtest/gtest.h>

#include "GameHarness.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "platform/AdManager.h"
#include "platform/AdfurikunStub.h"

namespace {

using Adfurikun::ADFMovieReward;

class RewardVideoFlowTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ADFMovieReward::reset();
        ADFMovieReward::Simulation simulation;
        // Short enough for the whole video to end while the splash layer, the
        // kit's delegate, still runs its 0.3 s delay.
        simulation.prepareSeconds = 0.5f;
        simulation.openSeconds = 0.3f;
        simulation.videoSeconds = 3.0f;
        simulation.failPlayback = GetParam();
        ADFMovieReward::setSimulation(simulation);
        game_.launch();
        engine::NotificationCenter::getInstance()->addObserver(
            this, [this](engine::Ref*) { ++movieShows_; }, "movie_show");
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        game_.stop();
        ADFMovieReward::reset();
    }

    GameHarness game_;
    int movieShows_ = 0;
};

TEST_P(RewardVideoFlowTest, TheCloseOfAKitVideoPostsMovieShowAfterItsDelay) {
    game_.advance(0.6);
    ASSERT_TRUE(Ads::AdManager::canShowVideo());
    Ads::AdManager::showVideo();
    auto* director = engine::Director::getInstance();
    EXPECT_FALSE(director->isPaused()) << "the game goes on while the kit opens its player";
    game_.advance(0.35);
    EXPECT_TRUE(director->isPaused());
    game_.advance(2.85);
    EXPECT_TRUE(ADFMovieReward::isPlaying());
    EXPECT_TRUE(director->isPaused());
    game_.advance(0.15);  // the video ends: the game runs again, the delay starts
    EXPECT_FALSE(ADFMovieReward::isPlaying());
    EXPECT_FALSE(director->isPaused());
    EXPECT_EQ(movieShows_, 0);
    game_.advance(0.4);
    EXPECT_EQ(movieShows_, 1);
}

INSTANTIATE_TEST_SUITE_P(FinishedOrFailed, RewardVideoFlowTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Failed" : "Finished"; });

}  // namespace
