// The ad facade and the ad-settings request with a host that answers.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "JavaVm.h"
#include "core/BuildSettings.h"
#include "engine/base/MainQueue.h"
#include "engine/network/HttpClient.h"
#include "platform/AdManager.h"
#include "platform/AdfurikunStub.h"
#include "platform/Plexon.h"

namespace {

using Adfurikun::ADFMovieReward;

// Checks how the ad facade chooses between the Java host and the reward-video kit, and what the
// ad-settings request sends. The host's answers are set by method name and its calls are recorded
// as text, so a test can see both who was asked and in what order. The request test runs a local
// HTTP server on a second thread and drains the main queue itself until the answer arrives.
class AdFacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        jnitest::clearHost();
        ADFMovieReward::reset();
    }
    void TearDown() override {
        ADFMovieReward::reset();
        // Drained until nothing is left, since a task that runs may queue another one that would
        // otherwise reach the next test.
        while (engine::MainQueue::drain() > 0) {
        }
    }
    // Advances the kit's own clock by its preparation time, so a video is ready without waiting.
    static void prepareKitVideo() {
        ADFMovieReward::initializeWithAppID(MOVIE_REWARD_APP_ID);
        ADFMovieReward::advance(ADFMovieReward::getSimulation().prepareSeconds);
        ASSERT_TRUE(ADFMovieReward::isPrepared(MOVIE_REWARD_APP_ID));
    }
};

TEST_F(AdFacadeTest, TheHostsVideoComesFirstAndTheKitIsNotAsked) {
    prepareKitVideo();
    jnitest::setHostAnswer("canShowVideo", "true");
    EXPECT_TRUE(Ads::AdManager::canShowVideo());
    Ads::AdManager::showVideo();
    EXPECT_FALSE(ADFMovieReward::isPlaying());
    // canShowVideo appears twice because showVideo asks the host again instead of relying on the
    // earlier answer.
    EXPECT_EQ(jnitest::hostCalls(), "canShowVideo()\ncanShowVideo()\nshowVideo()");
}

TEST_F(AdFacadeTest, TheKitPlaysWhenTheHostHasNoVideo) {
    prepareKitVideo();
    jnitest::setHostAnswer("canShowVideo", "false");
    EXPECT_TRUE(Ads::AdManager::canShowVideo());
    Ads::AdManager::showVideo();
    EXPECT_TRUE(ADFMovieReward::isPlaying());
    EXPECT_EQ(jnitest::hostCalls(), "canShowVideo()\ncanShowVideo()");
}

// The kit was reset and not prepared, so neither source has a video and showVideo must return
// without starting one.
TEST_F(AdFacadeTest, NoVideoAnywhereMeansNothingHappens) {
    jnitest::setHostAnswer("canShowVideo", "false");
    EXPECT_FALSE(Ads::AdManager::canShowVideo());
    Ads::AdManager::showVideo();
    EXPECT_FALSE(ADFMovieReward::isPlaying());
    EXPECT_EQ(jnitest::hostCalls(), "canShowVideo()\ncanShowVideo()");
}

TEST_F(AdFacadeTest, HideInterstitialCallsTheHost) {
    Ads::AdManager::hideInterstitialAd();
    Ads::AdManager::showInterstitialAd(3);
    // The argument 3 does not reach the host: the recorded call has no arguments.
    EXPECT_EQ(jnitest::hostCalls(), "hideIntersAdMob()\nshowIntersAdMob()");
}

// Texts from the host reach the server as query values only.
TEST(AdSettingsRequestTest, HostTextsArriveAsTheirOwnQueryValues) {
    jnitest::clearHost();
    // Put into the address unescaped, this would add a second platform_id and end the query at the
    // #.
    jnitest::setHostAnswer("getUniqueId", "id&platform_id=9#x");
    jnitest::setHostAnswer("getVersionNo", "1.2 beta/\xE2\x98\x83");

    httplib::Server server;
    std::mutex mutex;
    std::optional<httplib::Request> seen;
    server.Get("/plexon/Applications/getInfo",
               [&](const httplib::Request& request, httplib::Response& response) {
                   std::lock_guard<std::mutex> lock(mutex);
                   seen = request;
                   response.set_content(R"({"status":201})", "application/json");
               });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    // The port is bound already, but stop only ends a server that is running, so the test waits
    // for that first.
    while (!server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    int result = -1;
    Plexon::loadPlexonFrom("http://127.0.0.1:" + std::to_string(port),
                           "Y3JlZA==", [&](int code) { result = code; });
    // The time limit turns a lost answer into a failed check instead of an endless loop.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (result == -1 && std::chrono::steady_clock::now() < until) {
        engine::MainQueue::drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    engine::HttpClient::destroyInstance();
    server.stop();
    // After the join the server thread can no longer write seen, so it is read below without the
    // lock. The join also comes before the fatal check, because leaving with a joinable thread
    // would end the program.
    thread.join();

    // 201 is the status in the JSON body; the handler leaves the HTTP status at its default.
    EXPECT_EQ(result, 201);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->get_param_value("unique_id"), "id&platform_id=9#x");
    EXPECT_EQ(seen->get_param_value("platform_id"), "2");
    EXPECT_EQ(seen->get_param_value_count("platform_id"), 1u);
    EXPECT_EQ(seen->get_param_value("version_no"), "1.2 beta/\xE2\x98\x83");
    EXPECT_EQ(jnitest::hostCalls(), "getVersionNo()\ngetUniqueId()");
    Plexon::resetForTests();
}

}  // namespace
