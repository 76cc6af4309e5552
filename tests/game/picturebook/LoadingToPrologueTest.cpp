// The first run's way through the Prologue, from a fresh launch to the home
// scene, and every later launch going straight home.

#include "PictureBookFixture.h"
#include "scenes/MainScene.h"

namespace {

TEST(LoadingToPrologue, AFreshLaunchShowsThePrologueWithoutSkipThenGoesHomeForGood) {
    GameHarness game;
    game.launch();
    game.advance(2.0 + 2.5 + 1.1);
    auto* prologue = dynamic_cast<Prologue*>(runningLayer());
    ASSERT_NE(prologue, nullptr);
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Story);
    EXPECT_EQ(game.find(PictureBook::SKIP_BUTTON), nullptr);
    EXPECT_NE(game.find("img00"), nullptr);
    EXPECT_EQ(game.store().getIntegerForKey("play_bgm_id", 0), 3);

    game.advance(0.4);
    for (int tap = 0; tap < 21; ++tap) {
        game.touch(320, 300);
        game.advance(1.0 / 60);
    }
    game.advance(1.1);
    EXPECT_NE(dynamic_cast<MainScene*>(runningLayer()), nullptr);
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Home);
    EXPECT_EQ(game.saved("show_prologue"), "1");

    game.restart();
    game.advance(2.0 + 2.5 + 1.1);
    EXPECT_NE(dynamic_cast<MainScene*>(runningLayer()), nullptr);
}

}  // namespace
