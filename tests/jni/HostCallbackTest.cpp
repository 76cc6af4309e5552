// The host's native callbacks, fired from Java, reach the game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JavaVm.h"
#include "engine/events/NotificationCenter.h"

namespace {

// Observing all four notifications in every case lets a callback that posts the wrong name show
// up, not just one that posts nothing.
class HostCallbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        jnitest::env();
        for (const char* name : {"interstitial_show", "interstitial_hide", "movie_show", "share_callback"}) {
            // Each observer captures its own name by value, so posted_ records what arrived and in
            // which order.
            engine::NotificationCenter::getInstance()->addObserver(
                this, [this, name](engine::Ref*) { posted_.push_back(name); }, name);
        }
    }
    // The observers hold this fixture's pointer in a singleton that outlives it, so they must go
    // before the fixture does.
    void TearDown() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

    std::vector<std::string> posted_;
};

TEST_F(HostCallbackTest, EachCallbackPostsItsNotification) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"showInterstitial", "interstitial_show"},
        {"hideInterstitial", "interstitial_hide"},
        {"unityAdsCallBack", "movie_show"},
        {"postShareNotification", "share_callback"},
    };
    for (const auto& [callback, notification] : cases) {
        SCOPED_TRACE(callback);
        posted_.clear();
        jnitest::fireHostCallback(callback);
        // Comparing the whole vector also fails on a callback that posts twice or posts a second
        // observed name.
        EXPECT_EQ(posted_, std::vector<std::string>{notification});
    }
}

}  // namespace
