/*
 * Drives the game from launch through the splash and loading scenes to the first real place, by
 * moving the harness's clock and looking at the state between steps. The tests share one timeline:
 * the splash gives way at about 2 s, loading at about 4.5 s, and a fade of one second follows. The
 * saved keys decide where it ends, the story for a first run and home for a returning player. A
 * change to any of these durations therefore moves the advance calls in several tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "app/LoadingScene.h"
#include "app/SplashScene.h"
#include "common/Common.h"
#include "core/GameManager.h"
#include "engine/armature/Armature.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"

namespace {

// Looks only at the scene's first child and gives null when there is no scene, no child, or a
// child of another type. Casting that null further stays null, so callers can test for a
// particular scene in one step.
Common* runningLayer() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene && !scene->getChildren().empty() ? dynamic_cast<Common*>(scene->getChildren().front())
                                                  : nullptr;
}

// Searches the recorded calls rather than what sounds at the moment, so music started earlier in
// the boot is found too.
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
    // The anchor is the picture's top left corner. Placed at y = 1136 with a height of 1136, it
    // reaches down to 0 and fills the screen.
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(picture->getPosition(), engine::Vec2(0, 1136));
    EXPECT_EQ(picture->getContentSize(), engine::Size(640, 1136));
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Launch);

    // 1.9 + 0.2 = 2.1 s, just past the change to the loading scene.
    game.advance(0.2);
    auto* loading = dynamic_cast<LoadingScene*>(runningLayer());
    ASSERT_NE(loading, nullptr);
    auto* armature = dynamic_cast<engine::Armature*>(game.find("Loading"));
    ASSERT_NE(armature, nullptr);
    EXPECT_TRUE(armature->hasData());
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
    // Here the anchor is the middle of the top edge, so x is half of 640.
    EXPECT_EQ(armature->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(armature->getPosition(), engine::Vec2(320, 1136));
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Story);
    EXPECT_EQ(loading->header, nullptr);
    EXPECT_FALSE(loading->isScheduled("updateNaviBarLabel"));

    // 4.4 s since launch, shortly before loading ends. Comparing the pointer shows that it is
    // still the same layer and not a second one.
    game.advance(2.3);
    EXPECT_EQ(runningLayer(), loading) << "the loading scene shows for 2.5 s";
    EXPECT_FALSE(anyMusicPlayed()) << "the boot scenes play no music";
}

TEST(BootSequence, FirstRunFadesToTheStoryPlace) {
    GameHarness game;
    game.launch();
    // 0.1 s into the fade; the next second carries the clock to 5.6 s, past its end.
    game.advance(4.6);
    EXPECT_TRUE(engine::Director::getInstance()->isTransitioning()) << "a one-second fade";
    game.advance(1.0);
    EXPECT_FALSE(engine::Director::getInstance()->isTransitioning());
    Common* layer = runningLayer();
    ASSERT_NE(layer, nullptr);
    // The scene id cannot show the change alone, because it is already Story while loading runs.
    // The layer's type has to differ as well.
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
    // The keys must be flushed before the restart, so that the second boot finds them in the
    // store.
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
    // At a rate of 100 a second, one second should add 100. The slack of 5 is what 0.05 s
    // produces, and the tiny extra absorbs rounding when the difference is exactly 5.
    EXPECT_NEAR(std::stod(game.store().getStringForKey("current_count", "0")) - count, 100, 5 + 1e-6);
}

// The loading animation covers the screen as the splash did: its colour over
// the whole window and the spinner in the middle, at either frame size.
TEST(BootSequence, LoadingFillsTheScreenAndSpinsInItsMiddle) {
    // The second frame is exactly half the first in both directions. The same coordinates are
    // expected for both, so the quads have to be in the 640 x 1136 space, not in frame pixels.
    for (const engine::Size frame : {engine::Size(640, 1136), engine::Size(320, 568)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(frame.width)) + "x" +
                     std::to_string(static_cast<int>(frame.height)));
        GameHarness::Setup setup;
        setup.frame = frame;
        GameHarness game(setup);
        game.launch();
        // About half a second into the loading scene.
        game.advance(2.5);
        ASSERT_NE(dynamic_cast<LoadingScene*>(runningLayer()), nullptr);
        const std::vector<engine::Quad>& quads =
            engine::Director::getInstance()->getNullRenderer()->getLastFrameQuads();
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // test for the prefix.
        auto spinner = std::find_if(quads.begin(), quads.end(),
                                    [](const engine::Quad& q) { return q.image.rfind("loading_", 0) == 0; });
        ASSERT_NE(spinner, quads.end());
        // Corners 0 and 2 lie opposite each other, so their mean is the middle: x = 220 and 420
        // give 320, and their difference is the width of 200.
        const engine::Vec2 middle = (spinner->corners[0] + spinner->corners[2]) * 0.5f;
        EXPECT_NEAR(middle.x, 320, 1);
        EXPECT_NEAR(middle.y, 568, 1) << "the middle of the 1136 high screen";
        EXPECT_NEAR(spinner->corners[2].x - spinner->corners[0].x, 200, 1) << "drawn at its own size";
        // The search stops at the spinner, so a fill drawn after it, and so over it, does not
        // count. Getting the spinner back means that none was found.
        auto fill = std::find_if(quads.begin(), spinner, [](const engine::Quad& q) {
            return q.image.empty() && q.corners[0] == engine::Vec2(0, 0) &&
                   q.corners[2] == engine::Vec2(640, 1136);
        });
        ASSERT_NE(fill, spinner) << "a fill of the whole screen under the spinner";
        EXPECT_NE(fill->color, engine::Color3B::BLACK)
            << "the scene's own backdrop, not the bare clear colour";
    }
}
