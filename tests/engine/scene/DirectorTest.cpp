/*
 * Drives the director through simulated frames and checks what scene changes, fades, pauses,
 * resets and a change of render backend do. Recording scenes and layers write their lifecycle
 * hooks to the fixture's journal, which tests clear before the step they watch and then compare
 * with the expected order. Time is measured with counters on a 0.05 s timer, which three default
 * frames reach. A replacement is requested first and carried out by the next frame, so a test has
 * to run one between asking and checking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/actions/Actions.h"
#include "engine/base/MainQueue.h"
#include "engine/scene/Application.h"
#include "engine/scene/GLView.h"
#include "engine/scene/NullRenderer.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TransitionFade.h"

namespace {

using scenetest::DirectorTest;
using scenetest::RecordingNode;
using scenetest::RecordingScene;

class SceneChangeTest : public DirectorTest {
protected:
    // A scene with one layer whose 0.05 s tick is counted.
    RecordingScene* makeScene(const std::string& name, int* ticks) {
        auto* scene = RecordingScene::create(name, &journal);
        auto* layer = RecordingNode::create(name + "Layer", &journal);
        scene->addChild(layer);
        // The lambda keeps the raw pointer, so the counter has to outlive the frames that are run.
        // Two scenes may share one counter when their separate totals do not matter.
        layer->schedule([ticks](float) { ++*ticks; }, "tick", 0.05f);
        return scene;
    }
};

TEST_F(SceneChangeTest, ReplacementWithoutTransitionSwapsAtTheEndOfTheFrame) {
    int oldTicks = 0;
    int newTicks = 0;
    director()->runWithScene(makeScene("old", &oldTicks));
    runFrames(3);
    journal.clear();
    engine::Scene* next = makeScene("new", &newTicks);
    director()->replaceScene(next);
    EXPECT_NE(director()->getRunningScene(), next);
    runFrames(1);
    EXPECT_EQ(director()->getRunningScene(), next);
    // The old scene leaves completely, down to its destruction, before the new one enters. The
    // earlier frames have drained its creation reference, so the swap drops the last one.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "old.onExitTransitionDidStart", "oldLayer.onExitTransitionDidStart", "old.onExit",
                           "oldLayer.onExit", "old.cleanup", "oldLayer.cleanup", "old.destroyed",
                           "oldLayer.destroyed", "new.onEnter", "newLayer.onEnter",
                           "new.onEnterTransitionDidFinish", "newLayer.onEnterTransitionDidFinish"}));
    // Each new scene restarts its own countdowns: the first tick comes 0.05 s after entry.
    EXPECT_EQ(newTicks, 0);
    // Three steps of 1/60 s make up the 0.05 s interval; the frame that did the swap does not
    // count towards it.
    runFrames(3);
    EXPECT_EQ(newTicks, 1);
}

TEST_F(SceneChangeTest, FadeKeepsTheOldSceneTickingAndFinishesEntryAfterIt) {
    int oldTicks = 0;
    int newTicks = 0;
    director()->runWithScene(makeScene("old", &oldTicks));
    runFrames(3);
    ASSERT_EQ(oldTicks, 1);
    journal.clear();
    engine::Scene* next = makeScene("new", &newTicks);
    director()->replaceScene(engine::TransitionFade::create(1.0f, next));
    runFrames(1);
    EXPECT_TRUE(director()->isTransitioning());
    EXPECT_EQ(director()->getRunningScene(), next);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"old.onExitTransitionDidStart", "oldLayer.onExitTransitionDidStart",
                                        "new.onEnter", "newLayer.onEnter"}));
    journal.clear();
    // The fade lasts 1 s, or 60 frames after the one that started it, so 59 more leave it one
    // frame short of its end.
    runFrames(59);
    EXPECT_TRUE(director()->isTransitioning());
    // Both scenes ticked through the fade.
    EXPECT_EQ(oldTicks, 1 + 20);
    // The new scene entered at the end of the starting frame and has had 59 steps: 59 / 3 gives 19
    // whole intervals. The old one was also stepped in that frame, so 60 / 3 gives its 20.
    EXPECT_EQ(newTicks, 19);
    EXPECT_TRUE(journal.empty());
    runFrames(1);
    EXPECT_FALSE(director()->isTransitioning());
    // The old scene's exit waits for the end of the fade. It is destroyed before the new scene's
    // finishing hook runs, so code in that hook can count on the old scene being gone.
    EXPECT_EQ(journal, (std::vector<std::string>{"old.onExit", "oldLayer.onExit", "old.cleanup",
                                                 "oldLayer.cleanup", "old.destroyed", "oldLayer.destroyed",
                                                 "new.onEnterTransitionDidFinish",
                                                 "newLayer.onEnterTransitionDidFinish"}));
    runFrames(30);
    EXPECT_EQ(oldTicks, 21);
}

TEST_F(SceneChangeTest, ReplacementAskedDuringAFadeEndsThatFadeFirst) {
    int ticks = 0;
    director()->runWithScene(makeScene("a", &ticks));
    director()->replaceScene(engine::TransitionFade::create(2.0f, makeScene("b", &ticks)));
    runFrames(10);
    journal.clear();
    // Ten frames into a 2 s fade, a is still on its way out and b on its way in. The next frame
    // completes that fade at once, so a exits and b gets its finishing hook, and then b is swapped
    // for c.
    director()->replaceScene(makeScene("c", &ticks));
    runFrames(1);
    EXPECT_EQ(journal.front(), "a.onExit");
    EXPECT_EQ(journal.back(), "cLayer.onEnterTransitionDidFinish");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "b.onEnterTransitionDidFinish"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "b.destroyed"), journal.end());
    EXPECT_FALSE(director()->isTransitioning());
}

TEST_F(SceneChangeTest, ASceneCallbackMayReplaceTheSceneThatRunsIt) {
    int ticks = 0;
    engine::Scene* first = makeScene("first", &ticks);
    director()->runWithScene(first);
    engine::Node* layer = first->getChildren().front();
    layer->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), engine::CallFunc::create([&] {
                                                  // The request comes from an action of the scene
                                                  // being replaced. Because the swap waits for the end
                                                  // of the frame, the layer and its running action are
                                                  // not destroyed beneath the callback.
                                                  director()->replaceScene(makeScene("second", &ticks));
                                              })));
    // A 0.1 s delay is six frames. The call follows in the frame where the delay ends, so the
    // sixth frame also does the swap.
    runFrames(6);
    EXPECT_EQ(journal.back(), "secondLayer.onEnterTransitionDidFinish");
}

TEST_F(DirectorTest, ReplacedSceneCreatedThisFrameIsDestroyedOnceThePoolDrains) {
    auto* first = RecordingScene::create("first", &journal);
    director()->runWithScene(first);
    auto* second = RecordingScene::create("second", &journal);
    director()->replaceScene(second);
    // The pool still holds the creator's reference to `first` when the swap happens.
    journal.clear();
    // The swap drops the director's reference and the pool drain drops the last one, so first is
    // destroyed after second's entry hooks rather than before them.
    runFrames(1);
    EXPECT_EQ(journal.back(), "first.destroyed");
    EXPECT_EQ(second->getReferenceCount(), 1u);
}

TEST_F(DirectorTest, PausedOrStoppedDirectorRunsNothingAndDoesNotCatchUp) {
    auto* scene = engine::Scene::create();
    director()->runWithScene(scene);
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, "tick", 0.05f);
    director()->pause();
    runFrames(60);
    director()->resume();
    runFrames(1, 10.0f);  // the first frame after resume steps by 0
    EXPECT_EQ(ticks, 0);
    director()->stopAnimation();
    runFrames(60);
    EXPECT_EQ(ticks, 0);
    director()->startAnimation();
    // Restarting behaves like resuming: the 10 s that passed are dropped, although they are far
    // longer than the 0.05 s interval.
    runFrames(1, 10.0f);
    EXPECT_EQ(ticks, 0);
    runFrames(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_FALSE(director()->isPaused());
}

TEST_F(DirectorTest, FrameDrainsTheMainQueueAndCountsFrames) {
    int delivered = 0;
    engine::MainQueue::post([&] { ++delivered; });
    director()->runWithScene(engine::Scene::create());
    runFrames(2);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(director()->getTotalFrames(), 2u);
}

// Counts the walks that reach it; draws one quad in its colour.
class WalkCounter : public engine::Node {
public:
    static WalkCounter* create() {
        auto* node = new WalkCounter();
        node->autorelease();
        return node;
    }
    void draw(engine::RenderBackend& backend, const engine::AffineTransform& toWorld,
              uint8_t opacity) override {
        ++walks;
        backend.drawRect(toWorld, {0, 0, 10, 10}, getColor(), opacity);
    }
    int walks = 0;
};

class PixelBackend : public engine::RenderBackend {
public:
    void beginFrame(const engine::Size&) override {}
    void drawQuad(const engine::Quad&) override { ++quads; }
    void endFrame() override { ++frames; }
    int frames = 0;
    int quads = 0;
};

TEST_F(DirectorTest, HeadlessFramesAreDrawnOnlyWhenTheirQuadsAreAskedFor) {
    auto* scene = engine::Scene::create();
    auto* node = WalkCounter::create();
    scene->addChild(node);
    director()->runWithScene(scene);
    engine::NullRenderer* headless = director()->getNullRenderer();
    runFrames(3);
    EXPECT_EQ(node->walks, 0);
    EXPECT_EQ(headless->getFrameCount(), 0u);

    // Asking draws the frame as it stands, once however often it is asked.
    node->setColor({7, 8, 9});
    // The colour was set after the last frame ran and still shows in the quad, so the tree is
    // walked at the time of asking.
    ASSERT_EQ(headless->getLastFrameQuads().size(), 1u);
    EXPECT_EQ(headless->getLastFrameQuads().front().color, engine::Color3B(7, 8, 9));
    EXPECT_EQ(headless->getLastWindowSize(), director()->getWinSize());
    EXPECT_EQ(node->walks, 1);
    EXPECT_EQ(headless->getFrameCount(), 1u);
    runFrames(1);
    node->setColor({1, 2, 3});
    EXPECT_EQ(headless->getLastFrameQuads().front().color, engine::Color3B(1, 2, 3));
    EXPECT_EQ(node->walks, 2);

    // A backend that keeps pixels is drawn through every frame.
    PixelBackend window;
    director()->setRenderBackend(&window);
    runFrames(4);
    EXPECT_EQ(window.frames, 4);
    EXPECT_EQ(window.quads, 4);
    EXPECT_EQ(node->walks, 6);
    // The backend is a local object, so it is detached before it goes out of scope.
    director()->setRenderBackend(nullptr);
}

TEST_F(DirectorTest, ResetEndsTheSceneAndForgetsEverything) {
    auto* scene = RecordingScene::create("scene", &journal);
    director()->runWithScene(scene);
    director()->setOpenGLView(engine::GLView::create("My Game"));
    scene->schedule([](float) {}, "tick", 1.0f);
    director()->pause();
    // No frame has run, so the pool still holds the scene's creation reference. Reset has to let
    // go of that one as well as the director's, or scene.destroyed would be missing from the
    // journal.
    director()->reset();
    EXPECT_EQ(journal, (std::vector<std::string>{"scene.onEnter", "scene.onEnterTransitionDidFinish",
                                                 "scene.onExit", "scene.cleanup", "scene.destroyed"}));
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getOpenGLView(), nullptr);
    EXPECT_FALSE(director()->isPaused());
    EXPECT_EQ(director()->getScheduler()->getTimerCount(), 0u);
}

struct ResolutionCase {
    const char* name;
    engine::Size frame;
    engine::ResolutionPolicy policy;
    engine::Size window;
};

class DesignResolutionTest : public DirectorTest, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(DesignResolutionTest, WindowSizeFollowsThePolicy) {
    const ResolutionCase& c = GetParam();
    auto* view = engine::GLView::createWithFrameSize("My Game", c.frame);
    director()->setOpenGLView(view);
    EXPECT_EQ(director()->getWinSize(), c.frame);  // before a design resolution
    view->setDesignResolutionSize(640, 1136, c.policy);
    EXPECT_FLOAT_EQ(director()->getWinSize().width, c.window.width);
    // The height needs a tolerance because the table rounds it: 1920 * 640 / 1080 is 1137.777...,
    // written as 1137.78.
    EXPECT_NEAR(director()->getWinSize().height, c.window.height, 0.01);
    EXPECT_EQ(director()->getVisibleSize(), director()->getWinSize());
    EXPECT_EQ(director()->getVisibleOrigin(), engine::Vec2(0, 0));
    // The frame's centre maps to the window's centre under both policies.
    engine::Vec2 centre = view->frameToDesign({c.frame.width / 2, c.frame.height / 2});
    EXPECT_NEAR(centre.x, c.window.width / 2, 0.01);
    EXPECT_NEAR(centre.y, c.window.height / 2, 0.01);
}

// FIXED_WIDTH keeps 640 and derives the height from the frame's shape, so 1200 x 1920 gives 1920 *
// 640 / 1200 = 1024. SHOW_ALL keeps the whole 640 x 1136 for both frames. The lambda turns the
// names into parts of test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Frames, DesignResolutionTest,
    ::testing::Values(
        ResolutionCase{
            "fixedWidth1080x1920", {1080, 1920}, engine::ResolutionPolicy::FIXED_WIDTH, {640, 1137.78f}},
        ResolutionCase{
            "fixedWidth1200x1920", {1200, 1920}, engine::ResolutionPolicy::FIXED_WIDTH, {640, 1024}},
        ResolutionCase{"showAll768x1024", {768, 1024}, engine::ResolutionPolicy::SHOW_ALL, {640, 1136}},
        ResolutionCase{"showAll740x1000", {740, 1000}, engine::ResolutionPolicy::SHOW_ALL, {640, 1136}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirectorTest, LetterBoxViewportIsCentredWithBorders) {
    auto* view = engine::GLView::createWithFrameSize("My Game", {768, 1024});
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::SHOW_ALL);
    // SHOW_ALL takes the smaller of two ratios, here 1024 / 1136, about 0.90, against 768 / 640 =
    // 1.2. The picture is then about 577 wide, which leaves a border of about 95.5 on either side.
    float scale = 1024.0f / 1136;
    EXPECT_FLOAT_EQ(view->getScaleX(), scale);
    EXPECT_FLOAT_EQ(view->getViewportRect().size.width, 640 * scale);
    EXPECT_FLOAT_EQ(view->getViewportRect().origin.x, (768 - 640 * scale) / 2);
    EXPECT_FLOAT_EQ(view->getViewportRect().origin.y, 0);
}

}  // namespace

namespace {

TEST_F(SceneChangeTest, ResetDuringAFadeEndsBothScenes) {
    int ticks = 0;
    director()->runWithScene(makeScene("old", &ticks));
    director()->replaceScene(
        engine::TransitionFade::create(1.0f, makeScene("new", &ticks), engine::Color3B::WHITE));
    runFrames(10);
    ASSERT_TRUE(director()->isTransitioning());
    // Ten of the fade's 60 frames have passed, so both scenes are alive and entered. The loop
    // looks for the destruction of both scenes and their layers without fixing an order.
    director()->reset();
    EXPECT_FALSE(director()->isTransitioning());
    for (const char* gone : {"old.destroyed", "oldLayer.destroyed", "new.destroyed", "newLayer.destroyed"}) {
        EXPECT_NE(std::find(journal.begin(), journal.end(), gone), journal.end()) << gone;
    }
}

class SampleApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST_F(DirectorTest, ApplicationRegistersItselfAndPassesTheAnimationInterval) {
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    {
        // Construction registers the instance and destruction at the end of the block removes it
        // again, which the check after the block depends on.
        SampleApp app;
        EXPECT_EQ(engine::Application::getInstance(), &app);
        app.setAnimationInterval(1.0f / 30);
        EXPECT_FLOAT_EQ(director()->getAnimationInterval(), 1.0f / 30);
        EXPECT_EQ(app.getCurrentLanguageCode(), "en");
    }
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

}  // namespace
