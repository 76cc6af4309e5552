/*
 * Checks in what order notifications reach their observers and what happens when a handler adds or
 * removes observers during a post. Handlers append to a log, and the tests compare that log or the
 * observer count afterwards. The centre is one shared object, so the tests rely on the base
 * fixture's director reset to start without observers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/events/NotificationCenter.h"

namespace {

using scenetest::DirectorTest;

class NotificationTest : public DirectorTest {
protected:
    engine::NotificationCenter* centre() { return engine::NotificationCenter::getInstance(); }
    std::vector<std::string> log;
    // Only the addresses matter: they serve as three distinct observer targets, and the values are
    // never read.
    int home = 0, shop = 0, fresh = 0;
};

TEST_F(NotificationTest, DeliveryIsSynchronousInRegistrationOrder) {
    centre()->addObserver(
        &shop, [&](engine::Ref*) { log.push_back("shop.boost"); }, "boost_item");
    centre()->addObserver(
        &home, [&](engine::Ref*) { log.push_back("home.boost"); }, "boost_item");
    centre()->addObserver(
        &shop, [&](engine::Ref*) { log.push_back("shop.money"); }, "update_game_money");
    centre()->postNotification("boost_item");
    log.push_back("between");
    centre()->postNotification("update_game_money");
    centre()->postNotification("nobody_listens");
    EXPECT_EQ(log, (std::vector<std::string>{"shop.boost", "home.boost", "between", "shop.money"}));
}

TEST_F(NotificationTest, ObserverListIsTakenWhenThePostStarts) {
    // The reincarnation handler builds a new scene (a new observer) and the old one goes away.
    centre()->addObserver(
        &home,
        [&](engine::Ref*) {
            log.push_back("home");
            centre()->removeAllObservers(&shop);
            centre()->addObserver(
                &fresh, [&](engine::Ref*) { log.push_back("fresh"); }, "reincarnation");
        },
        "reincarnation");
    // Registered when the post starts, but removed by the home handler before its turn, so it is
    // skipped.
    centre()->addObserver(
        &shop, [&](engine::Ref*) { log.push_back("shop"); }, "reincarnation");
    centre()->postNotification("reincarnation");
    EXPECT_EQ(log, (std::vector<std::string>{"home"}));
    // This post starts with home and fresh registered. Home adds fresh again under the same name,
    // yet fresh runs once.
    centre()->postNotification("reincarnation");
    EXPECT_EQ(log, (std::vector<std::string>{"home", "home", "fresh"}));
}

TEST_F(NotificationTest, RemovalCountsAndDuplicatesAreKeptOnce) {
    auto count = [&](engine::Ref*) { log.push_back("x"); };
    centre()->addObserver(&home, count, "interstitial_show");
    // Same target and name as the line above, so the four adds leave three observers.
    centre()->addObserver(&home, count, "interstitial_show");
    centre()->addObserver(&home, count, "interstitial_hide");
    centre()->addObserver(&shop, count, "interstitial_show");
    EXPECT_EQ(centre()->getObserverCount(), 3u);
    centre()->postNotification("interstitial_show");
    EXPECT_EQ(log.size(), 2u);
    centre()->removeObserver(&shop, "interstitial_show");
    // Shop's entry is already gone; home still has its show and hide entries, hence two.
    EXPECT_EQ(centre()->removeAllObservers(&home), 2);
    EXPECT_EQ(centre()->removeAllObservers(&home), 0);
    EXPECT_EQ(centre()->getObserverCount(), 0u);
}

TEST_F(NotificationTest, ObserverMayRemoveItselfWhileBeingCalled) {
    centre()->addObserver(
        &home,
        [&](engine::Ref* object) {
            // A post that gives only a name hands the handler a null object.
            log.push_back(object ? "object" : "none");
            centre()->removeObserver(&home, "movie_show");
        },
        "movie_show");
    centre()->postNotification("movie_show");
    centre()->postNotification("movie_show");
    EXPECT_EQ(log, (std::vector<std::string>{"none"}));
}

TEST_F(NotificationTest, DirectorResetClearsObservers) {
    centre()->addObserver(
        &home, [](engine::Ref*) {}, "tutorial_end");
    director()->reset();
    EXPECT_EQ(centre()->getObserverCount(), 0u);
}

}  // namespace
