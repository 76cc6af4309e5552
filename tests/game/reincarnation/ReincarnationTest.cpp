#include <string>

#include "../common/CommonFixture.h"
#include "app/PlayScene.h"
#include "engine/scene/TransitionFade.h"
#include "scenes/MainScene.h"

namespace {

class ReincarnationTest : public CommonTest {
protected:
    void SetUp() override {
        CommonTest::SetUp();
        setBool("tutorial_end", true);
        setBool("show_opening_talk", true);
        setBool("show_prologue", true);
        for (int n = 1; n <= CLASS_COUNT; ++n) {
            setBool(("class" + std::to_string(n) + "_release").c_str(), true);
            setInt(indexed("class%02d_count", n).c_str(), 40 + n);
        }
        setText("current_count", "123456789");
        setText("total_count", "987654321");
        setText("highest_count", "555555555");
        setText("tap_count", "777");
        setInt("fecundity_level", 3);
        setBool("class04_item", true);
        setBool("guest_now", true);
        setInt("guest_gohome_sec", 30);
        setInt("guest_schedule_sec", 50);
        setBool("tab_batch_class", true);
        setBool("tab_batch_record", true);
        setBool("reincarnation_possible", true);
        setInt("raid_count", 2);
    }
    static std::string indexed(const char* pattern, int n) {
        char key[32];
        std::snprintf(key, sizeof key, pattern, n);
        return key;
    }
    void confirm() { engine::NotificationCenter::getInstance()->postNotification("reincarnation"); }
    int integer(const char* key) { return store().getIntegerForKey(key, -12345); }
    Common* running() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene ? dynamic_cast<Common*>(scene->getChildren().front()) : nullptr;
    }
};

}  // namespace

TEST_F(ReincarnationTest, StartsOverWithTheBonusAndFadesHome) {
    Common* record = enter(SceneId::Record);
    ASSERT_TRUE(record->isScheduled("updateNaviBarLabel"));
    confirm();

    EXPECT_EQ(integer("reincarnation"), 1);
    EXPECT_FALSE(store().getBoolForKey("reincarnation_possible", true));
    EXPECT_EQ(integer("class01_count"), 1);
    EXPECT_TRUE(store().getBoolForKey("class1_release", false)) << "class 1 stays released";
    for (int n = 2; n <= CLASS_COUNT; ++n) {
        EXPECT_EQ(integer(indexed("class%02d_count", n).c_str()), 0) << n;
        EXPECT_FALSE(store().getBoolForKey(indexed("class%d_release", n).c_str(), true)) << n;
    }
    for (const char* badge :
         {"tab_batch_home", "tab_batch_flower", "tab_batch_class", "tab_batch_shop", "tab_batch_record"}) {
        EXPECT_FALSE(store().getBoolForKey(badge, true)) << badge;
    }
    EXPECT_FALSE(store().getBoolForKey("guest_now", true));
    EXPECT_EQ(integer("guest_gohome_sec"), 0);
    EXPECT_EQ(integer("guest_schedule_sec"), 0);
    // What was earned over all lives is kept.
    EXPECT_EQ(text("total_count"), "987654321");
    EXPECT_EQ(text("highest_count"), "555555555");
    EXPECT_EQ(text("tap_count"), "777");
    EXPECT_EQ(integer("fecundity_level"), 3);
    EXPECT_TRUE(store().getBoolForKey("class04_item", false));
    EXPECT_EQ(integer("raid_count"), 2);

    // The count tick and guest timers stop at once, so the old scene adds
    // nothing to the fresh count during the fade.
    EXPECT_FALSE(record->isScheduled("updateNaviBarLabel"));
    EXPECT_FALSE(record->isScheduled("guestCountDown"));
    EXPECT_FALSE(record->isScheduled("guestGoHomeCountDown"));
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Home);

    // The rate is class 1's one member at the kept lamp level, with 10 % more.
    const std::string rate = text("fecundity");
    store().setIntegerForKey("reincarnation", 0);
    record->updateFecundity();
    const double withoutBonus = std::stod(text("fecundity"));
    store().setIntegerForKey("reincarnation", 1);
    store().setStringForKey("fecundity", rate);
    store().flush();
    EXPECT_NEAR(std::stod(rate), withoutBonus * (1 + static_cast<double>(0.1f)), 1e-6);

    game.advance(2.1);
    EXPECT_NE(dynamic_cast<MainScene*>(running()), nullptr);
    EXPECT_LT(std::stod(text("current_count")), 1.0) << "the count starts over from 0 plus a few ticks";
}

TEST_F(ReincarnationTest, OneConfirmCountsOnceWhileTwoScenesLive) {
    enter(SceneId::Record);
    // A tab change fades to the class scene: both layers observe the notification.
    GameManager::getInstance()->sceneId = SceneId::Class;
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(1.0f, PlayScene::createScene(), engine::Color3B::BLACK));
    game.advance(0.5);
    confirm();
    EXPECT_EQ(integer("reincarnation"), 1);
    game.advance(2.5);
    EXPECT_EQ(integer("reincarnation"), 1);
    EXPECT_NE(dynamic_cast<MainScene*>(running()), nullptr);
    confirm();
    EXPECT_EQ(integer("reincarnation"), 2) << "a later confirm counts again";
}

TEST_F(ReincarnationTest, TheCountIsSavedForTheNextLaunch) {
    enter(SceneId::Record);
    confirm();
    game.advance(2.1);
    game.restart();
    EXPECT_EQ(integer("reincarnation"), 1);
    EXPECT_EQ(integer("class02_count"), 0);
    EXPECT_EQ(integer("class01_count"), 1);
}

// During the 2 s fade both the outgoing record scene and the new home scene
// live; only one of them may count a running boost and wheel boost down.
TEST_F(ReincarnationTest, TheFadeCountsRunningBoostsDownOncePerSecond) {
    setInt("is_boost_key", 0);
    setInt("boost_time", 100);
    setBool("is_roulette_boost", true);
    setInt("roulette_sec", 50);
    Common* record = enter(SceneId::Record);
    // Half-way between two of the record scene's boost seconds; its wheel
    // countdown has had its first step.
    game.advance(0.5);
    ASSERT_TRUE(record->isScheduled("boostItemTimeCount"));
    ASSERT_EQ(integer("boost_time"), 100);
    ASSERT_EQ(integer("roulette_sec"), 49);

    confirm();
    game.advance(REINCARNATION_FADE_SECONDS + 0.5);
    // The new scene's own countdowns: the boost's steps at 1 s and 2 s, the
    // wheel's at 0.1 s, 1.1 s and 2.1 s.
    EXPECT_EQ(integer("boost_time"), 98);
    EXPECT_EQ(integer("roulette_sec"), 46);
}
