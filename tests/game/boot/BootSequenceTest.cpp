#include <gtest/gtest.h>

#include <algorithm>

#include "GameHarness.h"
#include "app/LoadingScene.h"
#include "app/SplashScene.h"
#include "common/Common.h"
#include "core/GameManager.h"
#include "engine/armature/Armature.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"

namespace {

Common* runningLayer() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene && !scene->getChildren().empty() ? dynamic_cast<Common*>(scene->getChildren().front())
                                                  : nullptr;
}

bool anyMusicPlayed() {
    const auto& record = engine::AudioEngine::getRecord();
    return std::any_of(record.begin(), record.end(), [](const engine::AudioCall& call) {
        return call.kind == engine::AudioCall::Kind::PlayMusic;
    });
}

}  // namespace

TEST(BootSequence, SplashThenLoadingWithoutHeaderOrMusic) {
    GameHarness game;
    game.launch();
    game.advance(1.9);
    ASSERT_NE(dynamic_cast<SplashScene*>(runningLayer()), nullptr);
    engine::Node* picture = game.find("splash");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(picture->getPosition(), engine::Vec2(0, 1136));
    EXPECT_EQ(picture->getContentSize(), engine::Size(640, 1136));
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Launch);

    game.advance(0.2);
    auto* loading = dynamic_cast<LoadingScene*>(runningLayer());
    ASSERT_NE(loading, nullptr);
    auto* armature = dynamic_cast<engine::Armature*>(game.find("Loading"));
    ASSERT_NE(armature, nullptr);
    EXPECT_TRUE(armature->hasData());
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
    EXPECT_EQ(armature->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(armature->getPosition(), engine::Vec2(320, 1136));
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Story);
    EXPECT_EQ(loading->header, nullptr);
    EXPECT_FALSE(loading->isScheduled("updateNaviBarLabel"));

    game.advance(2.3);
    EXPECT_EQ(runningLayer(), loading) << "the loading scene shows for 2.5 s";
    EXPECT_FALSE(anyMusicPlayed()) << "the boot scenes play no music";
}

TEST(BootSequence, FirstRunFadesToTheStoryPlace) {
    GameHarness game;
    game.launch();
    game.advance(4.6);
    EXPECT_TRUE(engine::Director::getInstance()->isTransitioning()) << "a one-second fade";
    game.advance(1.0);
    EXPECT_FALSE(engine::Director::getInstance()->isTransitioning());
    Common* layer = runningLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(dynamic_cast<LoadingScene*>(layer), nullptr);
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Story);
    EXPECT_EQ(layer->header, nullptr);
    EXPECT_EQ(game.store().getIntegerForKey("play_bgm_id", 0), 3);
}

TEST(BootSequence, ReturningPlayerGoesHomeWithTheHeaderTicking) {
    GameHarness game;
    game.launch();
    game.store().setBoolForKey("show_prologue", true);
    game.store().setBoolForKey("tutorial_end", true);
    game.store().setStringForKey("fecundity", "100");
    game.store().flush();
    game.restart();
    game.advance(5.6);
    Common* layer = runningLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Home);
    EXPECT_NE(game.find("layoutHeader"), nullptr);
    EXPECT_TRUE(layer->isScheduled("updateNaviBarLabel"));
    EXPECT_TRUE(layer->isScheduled("guestCountDown"));
    EXPECT_TRUE(layer->isScheduled("addGuestFlower"));
    const double count = std::stod(game.store().getStringForKey("current_count", "0"));
    EXPECT_GT(count, 0) << "the tick runs from the fade's start";
    game.advance(1.0);
    EXPECT_NEAR(std::stod(game.store().getStringForKey("current_count", "0")) - count, 100, 5 + 1e-6);
}
