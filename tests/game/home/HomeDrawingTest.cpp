/*
 * Plays the same three minutes of the home scene twice, once through a backend that takes every
 * frame and once without one, and checks that the saved counts and the walkers agree. playAtHome
 * starts its own game, prepares the save, feeds in walkers and returns an Outcome for the
 * comparison. The director is shared, so the backend is set before the scene runs and removed at
 * the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "HomeFixture.h"
#include "app/LoadingScene.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/NullRenderer.h"
#include "engine/scene/RenderBackend.h"

namespace {

// Stands in for a window: keeps its pixels, so the director draws every frame through it.
class EveryFrameBackend : public engine::RenderBackend {
public:
    void beginFrame(const engine::Size&) override {}
    void drawQuad(const engine::Quad&) override { ++quads; }
    void endFrame() override { ++frames; }
    long frames = 0;
    long quads = 0;
};

// The counts stay in their saved text form, so the comparison is exact and needs no rounding.
struct Outcome {
    std::string currentCount;
    std::string totalCount;
    long walkers = 0;
};

constexpr int PLAYED_SECONDS = 180;

// Minutes of home play on a fresh save with ten released classes and a new
// walker every five seconds, drawn through `backend` (null: the headless one).
Outcome playAtHome(engine::RenderBackend* backend) {
    GameHarness game;
    game.launch();
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(LoadingScene::SHEET);
    engine::UserDefault& store = game.store();
    store.setBoolForKey("tutorial_end", true);
    store.setBoolForKey("show_opening_talk", true);
    for (int n = 1; n <= 10; ++n) {
        store.setBoolForKey(indexedName("class%d_release", n).c_str(), true);
        store.setIntegerForKey(indexedName("class%02d_count", n).c_str(), 3);
    }
    store.setStringForKey("fecundity", "1234.5");
    store.flush();
    engine::Director* director = engine::Director::getInstance();
    director->setRenderBackend(backend);
    GameManager::getInstance()->sceneId = SceneId::Home;
    engine::Scene* scene = MainScene::createScene();
    auto* home = dynamic_cast<MainScene*>(scene->getChildren().front());
    director->replaceScene(scene);
    for (int second = 0; second < PLAYED_SECONDS; ++second) {
        // True at seconds 1, 6, 11 and so on up to 176, which makes 36 calls in 180 seconds.
        if (second % 5 == 1) {
            home->addSquareAnimation();
        }
        game.advance(1);
    }
    Outcome outcome{game.saved("current_count").value_or(""), game.saved("total_count").value_or("")};
    for (engine::Node* child : home->square->getChildren()) {
        // Walkers are tagged with the base plus a serial starting at 1, so a tag equal to the base
        // is no walker.
        outcome.walkers += child->getTag() > TAG_WALKER_BASE ? 1 : 0;
    }
    // The backend belongs to the caller, so the director must not keep pointing to it after the
    // run.
    director->setRenderBackend(nullptr);
    return outcome;
}

TEST(HomeDrawingTest, PlayWithoutDrawingCountsAsPlayThatDrawsEveryFrame) {
    EveryFrameBackend window;
    const Outcome drawn = playAtHome(&window);
    // 180 seconds at 60 frames each make 10800 frames.
    EXPECT_EQ(window.frames, PLAYED_SECONDS * 60);
    EXPECT_GT(window.quads, window.frames * 50) << "the home scene was really drawn";

    const Outcome skipped = playAtHome(nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getNullRenderer()->getFrameCount(), 0u)
        << "nothing asked for a picture";
    // A missing count is returned as an empty string, and two empty strings would compare as
    // equal.
    ASSERT_FALSE(drawn.currentCount.empty());
    EXPECT_EQ(skipped.currentCount, drawn.currentCount);
    EXPECT_EQ(skipped.totalCount, drawn.totalCount);
    EXPECT_EQ(skipped.walkers, drawn.walkers);
    EXPECT_GT(skipped.walkers, 0);
}

}  // namespace
