// The shop's share, all the way through the Java host: the share dialog's
// button reaches the host's share sheet, and the host's report that the sheet
// has closed (its native callback) starts the share boost.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "GameHarness.h"
#include "JavaVm.h"
#include "app/LoadingScene.h"
#include "core/GameManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "scenes/ShopScene.h"

namespace {

TEST(ShareRoundTripTest, TheHostsShareSheetReturnStartsTheShareBoost) {
    jnitest::env();
    // CTest tells the game tests where the sample assets are; this program is told here.
    setenv("TAPSTAGE_ASSETS", TAPSTAGE_SAMPLE_ASSETS, 0);
    GameHarness game;
    game.launch();
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(LoadingScene::SHEET);
    engine::UserDefault& store = game.store();
    store.setBoolForKey("tutorial_end", true);
    store.setBoolForKey("show_opening_talk", true);
    store.setBoolForKey("show_twitter_dialog", true);
    store.flush();
    GameManager::getInstance()->sceneId = SceneId::Shop;
    engine::Director::getInstance()->replaceScene(ShopScene::createScene());
    game.advance(0.5);

    ASSERT_TRUE(game.tap("shopHead/btnShare"));
    game.advance(0.5);
    jnitest::clearHost();
    ASSERT_TRUE(game.tap("dialogShare/imgDialog/btnFacebook"));
    const std::string calls = jnitest::hostCalls();
    EXPECT_EQ(calls.rfind("showShareDialogJava(", 0), 0u) << calls;
    EXPECT_NE(calls.find("|facebook.katana|share/650x317.jpg)"), std::string::npos) << calls;
    EXPECT_EQ(store.getIntegerForKey("is_boost_key", -1), -1);

    jnitest::fireHostCallback("postShareNotification");
    EXPECT_EQ(store.getIntegerForKey("is_boost_key", -1), SHARE_BOOST_KEY);
    EXPECT_GT(store.getIntegerForKey("boost_time", 0), 0);
}

}  // namespace
