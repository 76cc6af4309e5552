// The movie-reward kit stand-in: preparation, playback and the order of the
// delegate calls, driven by the kit's own time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BuildSettings.h"
#include "engine/base/MainQueue.h"
#include "engine/scene/Director.h"
#include "platform/AdManager.h"
#include "platform/AdfurikunStub.h"

namespace {

using Adfurikun::ADFMovieReward;

// Writes every call into one list as "name id", so a single comparison checks which calls came,
// how often and in what order. The second argument of startPlaying is left out.
class RecordingDelegate : public Adfurikun::ADFMovieRewardDelegate {
public:
    void prepareSuccess(const std::string& appId) override { calls.push_back("prepareSuccess " + appId); }
    void startPlaying(const std::string& appId, const std::string&) override {
        calls.push_back("startPlaying " + appId);
    }
    void finishedPlaying(const std::string& appId) override { calls.push_back("finishedPlaying " + appId); }
    void failedPlaying(const std::string& appId) override { calls.push_back("failedPlaying " + appId); }
    void adClose(const std::string& appId) override { calls.push_back("adClose " + appId); }
    std::vector<std::string> calls;
};

// The kit keeps its state in statics shared by all tests, so the fixture resets it on both sides
// of each test and leads the delegate calls into its own recorder.
class MovieRewardKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ADFMovieReward::reset();
        ADFMovieReward::setDelegate(APP, &delegate_);
    }
    void TearDown() override {
        // The recorder is a member and dies with the fixture, so the kit must let go of its
        // address first.
        ADFMovieReward::clearDelegate(&delegate_);
        ADFMovieReward::reset();
        // Repeats until a pass runs nothing, which also catches tasks queued by other tasks; none
        // may spill over into the next test.
        while (engine::MainQueue::drain() > 0) {
        }
    }
    // Sets how long the kit's steps take. The opening time is the same in all tests; the rest is
    // chosen per test, by default with a video that is available and plays to its end.
    void setSimulation(float prepareSeconds, float videoSeconds, bool fail = false, bool available = true) {
        ADFMovieReward::Simulation simulation;
        simulation.prepareSeconds = prepareSeconds;
        simulation.openSeconds = OPEN_SECONDS;
        simulation.videoSeconds = videoSeconds;
        simulation.failPlayback = fail;
        simulation.videosAvailable = available;
        ADFMovieReward::setSimulation(simulation);
    }

    static constexpr const char* APP = MOVIE_REWARD_APP_ID;
    static constexpr float OPEN_SECONDS = 0.25f;
    RecordingDelegate delegate_;
};

TEST_F(MovieRewardKitTest, AVideoIsPreparedAfterItsTimeAndOnlyForTheInitialisedId) {
    setSimulation(1.0f, 3.0f);
    EXPECT_FALSE(ADFMovieReward::isPrepared(APP));
    ADFMovieReward::initializeWithAppID(APP);
    // Stops just short of the 1.0 s of preparation; the 0.1 s that follows completes it.
    ADFMovieReward::advance(0.9f);
    EXPECT_FALSE(ADFMovieReward::isPrepared(APP));
    ADFMovieReward::advance(0.1f);
    EXPECT_TRUE(ADFMovieReward::isPrepared(APP));
    EXPECT_FALSE(ADFMovieReward::isPrepared("000000000000000000000000"));
    // Comparing the whole list also proves that the success was reported just once.
    EXPECT_EQ(delegate_.calls, std::vector<std::string>{"prepareSuccess " + std::string(APP)});
}

// Runs the same timeline twice, once with a finished and once with a failing video. The two differ
// in a single call, and both must close the player and prepare another video.
TEST_F(MovieRewardKitTest, PlaybackCallsTheDelegateInOrderAndPreparesTheNextVideo) {
    const std::string id = APP;
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "failing video" : "finished video");
        // The delegate set in SetUp stays registered across this reset, as the calls expected
        // below show.
        ADFMovieReward::reset();
        setSimulation(0.5f, 2.0f, fail);
        ADFMovieReward::initializeWithAppID(APP);
        ADFMovieReward::advance(0.5f);
        // Drops the prepareSuccess of the first video, so that the list begins with playback.
        delegate_.calls.clear();

        ADFMovieReward::play(APP);
        EXPECT_TRUE(ADFMovieReward::isPlaying());
        // Starting playback uses up the prepared video at once.
        EXPECT_FALSE(ADFMovieReward::isPrepared(APP));
        EXPECT_TRUE(delegate_.calls.empty()) << "the start comes once the player is open, not inside play";
        // The opening takes 0.25 s: 0.20 s here brings no call, and the 0.05 s after it brings the
        // start.
        ADFMovieReward::advance(OPEN_SECONDS - 0.05f);
        EXPECT_TRUE(delegate_.calls.empty());
        ADFMovieReward::advance(0.05f);
        EXPECT_EQ(delegate_.calls, std::vector<std::string>{"startPlaying " + id});
        // 1.9 s of the 2.0 s video: still playing, and nothing new is reported.
        ADFMovieReward::advance(1.9f);
        EXPECT_EQ(delegate_.calls, std::vector<std::string>{"startPlaying " + id});
        ADFMovieReward::advance(0.1f);
        EXPECT_EQ(
            delegate_.calls,
            (std::vector<std::string>{"startPlaying " + id,
                                      (fail ? "failedPlaying " : "finishedPlaying ") + id, "adClose " + id}));
        // The next preparation begins by itself after the close; initializeWithAppID is not called
        // again.
        ADFMovieReward::advance(0.5f);
        EXPECT_TRUE(ADFMovieReward::isPrepared(APP));
    }
}

TEST_F(MovieRewardKitTest, PlayWithoutAPreparedVideoDoesNothing) {
    setSimulation(1.0f, 1.0f, false, /*available=*/false);
    ADFMovieReward::initializeWithAppID(APP);
    // Five times the preparation time, so it is the lack of a video and not the wait that keeps
    // the kit unprepared.
    ADFMovieReward::advance(5.0f);
    ADFMovieReward::play(APP);
    EXPECT_FALSE(ADFMovieReward::isPlaying());
    // Not even failedPlaying is reported: a play that never began leaves no trace with the
    // delegate.
    EXPECT_TRUE(delegate_.calls.empty());
}

// The video plays over a paused game: the kit's time runs on frames even
// while the director is paused.
TEST_F(MovieRewardKitTest, FramesMoveTheKitOnWhileTheDirectorIsPaused) {
    // Time is moved by draining the main queue here, never by advance(), since the link between
    // frames and the kit is what is being tested.
    setSimulation(0.1f, 0.5f);
    ADFMovieReward::initializeWithAppID(APP);
    auto* director = engine::Director::getInstance();
    const float interval = director->getAnimationInterval();
    for (int frame = 0; frame < 10; ++frame) {
        engine::MainQueue::drain();
    }
    // Stands before pause(), so that leaving the test early cannot keep the shared director paused
    // for later tests.
    ASSERT_TRUE(ADFMovieReward::isPrepared(APP));
    director->pause();
    ADFMovieReward::play(APP);
    // The frames needed to open and play 0.5 s of video. The cast cuts off a fraction of a frame,
    // and the two extra frames make up for it. With an interval of 1/60 s that is 45 + 2 = 47.
    const int framesOfVideo = static_cast<int>((OPEN_SECONDS + 0.5f) / interval) + 2;
    for (int frame = 0; frame < framesOfVideo; ++frame) {
        engine::MainQueue::drain();
    }
    director->resume();
    EXPECT_FALSE(ADFMovieReward::isPlaying());
    EXPECT_EQ(delegate_.calls.back(), "adClose " + std::string(APP));
}

// The facade offers a video as soon as the kit has one, though the host has none. Asked to show
// one before that, it must do nothing.
TEST_F(MovieRewardKitTest, TheFacadePlaysTheKitsVideoWhenTheHostHasNone) {
    setSimulation(0.5f, 1.0f);
    EXPECT_FALSE(Ads::AdManager::canShowVideo());
    Ads::AdManager::showVideo();
    EXPECT_TRUE(delegate_.calls.empty());

    ADFMovieReward::initializeWithAppID(APP);
    ADFMovieReward::advance(0.5f);
    EXPECT_TRUE(Ads::AdManager::canShowVideo());
    Ads::AdManager::showVideo();
    EXPECT_TRUE(ADFMovieReward::isPlaying());
    // The one prepared video is now playing, so there is none to offer.
    EXPECT_FALSE(Ads::AdManager::canShowVideo());
}

}  // namespace
