/*
 * Sends synthetic touches straight to the event dispatcher and checks which listeners hear them
 * and in what order. The fixture runs an empty scene and hands out listeners that write their
 * phases to a shared log. Tests attach them to a fixed priority or to a node, send touches and
 * compare the log. The dispatcher does no hit testing of its own, so a tap's position matters just
 * to listeners that test it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/TransitionFade.h"

namespace {

using scenetest::DirectorTest;

class TouchTest : public DirectorTest {
protected:
    void SetUp() override {
        DirectorTest::SetUp();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
    }
    engine::EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

    // A listener that writes "<name>.<phase>" and claims when `claims` is true.
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener(const std::string& name, bool claims = true,
                                                                bool swallows = false) {
        // The RefPtr keeps the listener alive after the dispatcher drops it, so a test can still
        // ask whether it is registered. The callbacks write to the fixture's log, which therefore
        // has to outlive them.
        engine::RefPtr<engine::EventListenerTouchOneByOne> made(engine::EventListenerTouchOneByOne::create());
        made->setSwallowTouches(swallows);
        made->onTouchBegan = [this, name, claims](engine::Touch*, engine::Event*) {
            log.push_back(name + ".began");
            return claims;
        };
        made->onTouchMoved = [this, name](engine::Touch*, engine::Event*) { log.push_back(name + ".moved"); };
        made->onTouchEnded = [this, name](engine::Touch*, engine::Event*) { log.push_back(name + ".ended"); };
        made->onTouchCancelled = [this, name](engine::Touch*, engine::Event*) {
            log.push_back(name + ".cancelled");
        };
        return made;
    }
    void tap(engine::Vec2 at = {10, 10}) {
        dispatcher()->dispatchTouchBegan(0, at);
        dispatcher()->dispatchTouchEnded(0, at);
    }

    engine::Scene* scene = nullptr;
    std::vector<std::string> log;
};

TEST_F(TouchTest, FixedNegativeFirstThenTopmostSceneGraphThenFixedPositive) {
    engine::Node* lower = engine::Node::create();
    engine::Node* upper = engine::Node::create();
    scene->addChild(lower, 5);
    scene->addChild(upper, 10);
    auto late = listener("late");
    auto low = listener("low");
    auto up = listener("up");
    auto modal = listener("modal");
    auto first = listener("first");
    // Registered out of order, so the result has to come from the priorities: -200 and -100 run
    // first, then the nodes from the top down (z 10 before z 5), then 1. Nobody swallows, so one
    // listener's claim does not keep the touch from the next.
    dispatcher()->addEventListenerWithFixedPriority(late.get(), 1);
    dispatcher()->addEventListenerWithSceneGraphPriority(low.get(), lower);
    dispatcher()->addEventListenerWithSceneGraphPriority(up.get(), upper);
    dispatcher()->addEventListenerWithFixedPriority(modal.get(), -100);
    dispatcher()->addEventListenerWithFixedPriority(first.get(), -200);
    dispatcher()->dispatchTouchBegan(0, {1, 1});
    EXPECT_EQ(
        log, (std::vector<std::string>{"first.began", "modal.began", "up.began", "low.began", "late.began"}));
}

TEST_F(TouchTest, SwallowingClaimStopsLowerListenersAndOnlyClaimantsGetTheRest) {
    engine::Node* lower = engine::Node::create();
    engine::Node* upper = engine::Node::create();
    scene->addChild(lower);
    // Both nodes have the same z, so the one added later is on top.
    scene->addChild(upper);
    auto modal = listener("modal");  // not swallowing: the touch still reaches the buttons
    auto refuses = listener("refuses", false);
    auto button = listener("button", true, true);
    auto below = listener("below", true, true);
    dispatcher()->addEventListenerWithFixedPriority(modal.get(), -100);
    dispatcher()->addEventListenerWithSceneGraphPriority(below.get(), lower);
    dispatcher()->addEventListenerWithSceneGraphPriority(button.get(), upper);
    // This listener shares a node with button but was added later, so button swallows the touch
    // before it is asked. Otherwise refuses.began would be in the log, since a listener logs the
    // phase before it returns its answer.
    dispatcher()->addEventListenerWithSceneGraphPriority(refuses.get(), upper);
    dispatcher()->dispatchTouchBegan(0, {1, 1});
    dispatcher()->dispatchTouchMoved(0, {40, 1});
    dispatcher()->dispatchTouchEnded(0, {40, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"modal.began", "button.began", "modal.moved", "button.moved",
                                             "modal.ended", "button.ended"}));
}

TEST_F(TouchTest, HiddenAncestorOrNodeOutsideTheRunningSceneBlocksButOpacityDoesNot) {
    engine::Node* panel = engine::Node::create();
    engine::Node* button = engine::Node::create();
    panel->addChild(button);
    scene->addChild(panel);
    engine::Node* detached = engine::Node::create();
    // With no parent to own it, the node needs a reference of the test's own, released at the end.
    detached->retain();
    auto onButton = listener("button");
    auto onDetached = listener("detached");
    dispatcher()->addEventListenerWithSceneGraphPriority(onButton.get(), button);
    dispatcher()->addEventListenerWithSceneGraphPriority(onDetached.get(), detached);
    panel->setVisible(false);
    tap();
    EXPECT_TRUE(log.empty());
    panel->setVisible(true);
    button->setOpacity(0);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"button.began", "button.ended"}));
    detached->release();
}

TEST_F(TouchTest, RemovingAListenerTwiceOrOneNeverAddedIsHarmless) {
    auto modal = listener("modal");
    auto never = listener("never");
    dispatcher()->removeEventListener(never.get());
    dispatcher()->addEventListenerWithFixedPriority(modal.get(), -100);
    dispatcher()->removeEventListener(modal.get());
    dispatcher()->removeEventListener(modal.get());
    dispatcher()->removeEventListener(nullptr);
    tap();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
    EXPECT_FALSE(modal->isRegistered());
}

TEST_F(TouchTest, TouchThatBeganBeforeRegistrationIsNotSeen) {
    dispatcher()->dispatchTouchBegan(0, {5, 5});
    auto modal = listener("modal");
    dispatcher()->addEventListenerWithFixedPriority(modal.get(), -100);
    // An end goes to the listeners that claimed the touch when it began, and modal was not there
    // to claim it. The next tap reuses id 0 and starts afresh.
    dispatcher()->dispatchTouchEnded(0, {5, 5});
    EXPECT_TRUE(log.empty());
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"modal.began", "modal.ended"}));
}

TEST_F(TouchTest, ListenersChangedDuringDispatchAreSafe) {
    // The closing touch removes its own listener and opens a new one; neither sees more of this touch.
    auto fresh = listener("fresh");
    engine::RefPtr<engine::EventListenerTouchOneByOne> closing(engine::EventListenerTouchOneByOne::create());
    engine::Node* button = engine::Node::create();
    scene->addChild(button);
    auto below = listener("below");
    closing->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    // Captures by reference: a RefPtr to closing stored in its own callback would keep the
    // listener alive for good. The local RefPtr holds it while it removes itself.
    closing->onTouchEnded = [&](engine::Touch*, engine::Event*) {
        log.push_back("closing.ended");
        dispatcher()->removeEventListener(closing.get());
        dispatcher()->removeEventListener(below.get());
        dispatcher()->addEventListenerWithFixedPriority(fresh.get(), -100);
    };
    dispatcher()->addEventListenerWithFixedPriority(closing.get(), -100);
    dispatcher()->addEventListenerWithSceneGraphPriority(below.get(), button);
    tap();
    // The listener below had claimed the touch but is removed before its turn, so its end is not
    // delivered; fresh is added too late to have claimed it.
    EXPECT_EQ(log, (std::vector<std::string>{"below.began", "closing.ended"}));
    log.clear();
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"fresh.began", "fresh.ended"}));
}

TEST_F(TouchTest, SceneGraphListenerGoesWithItsNodesCleanup) {
    engine::Node* button = engine::Node::create();
    scene->addChild(button);
    auto onButton = listener("button");
    dispatcher()->addEventListenerWithSceneGraphPriority(onButton.get(), button);
    // Leaving the parent runs the node's cleanup, which takes the listener off the dispatcher even
    // though the test still holds a reference to it.
    button->removeFromParent();
    EXPECT_FALSE(onButton->isRegistered());
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
}

TEST_F(TouchTest, FixedListenerSurvivesSceneChangesAndTransitionsBlockTouches) {
    auto modal = listener("modal");
    dispatcher()->addEventListenerWithFixedPriority(modal.get(), -100);
    dispatcher()->dispatchTouchBegan(0, {1, 1});
    director()->replaceScene(engine::TransitionFade::create(0.5f, engine::Scene::create()));
    runFrames(1);
    // The touch in progress was cancelled when the fade started; touches during it are dropped.
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"modal.began", "modal.cancelled"}));
    // The 0.5 s fade needs 30 frames after the one that started it.
    runFrames(30);
    ASSERT_FALSE(director()->isTransitioning());
    tap();
    // Two entries from before plus a full began and ended: the fixed listener needs no new
    // registration after the scene change.
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(log.back(), "modal.ended");
}

TEST_F(TouchTest, CallbacksCanHitTestThroughTheirNode) {
    engine::Node* button = engine::Node::create();
    button->setContentSize({100, 40});
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(320, 200);
    button->setScale(2);
    scene->addChild(button);
    engine::RefPtr<engine::EventListenerTouchOneByOne> hit(engine::EventListenerTouchOneByOne::create());
    std::vector<engine::Vec2> starts;
    // Claims the touch when it lands on the node. The event names the node the listener is
    // attached to, and going through node space lets one unscaled rectangle test cover position,
    // anchor and scale.
    hit->onTouchBegan = [&](engine::Touch* touch, engine::Event* event) {
        engine::Node* target = event->getCurrentTarget();
        engine::Vec2 local = target->convertToNodeSpace(touch->getLocation());
        const engine::Size& size = target->getContentSize();
        return engine::Rect(0, 0, size.width, size.height).containsPoint(local);
    };
    hit->onTouchEnded = [&](engine::Touch* touch, engine::Event*) {
        starts.push_back(touch->getStartLocation());
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(hit.get(), button);
    // The button covers x 220 to 420 and y 160 to 240. (400, 230) becomes (90, 35) in its own
    // space, within 100 x 40.
    tap({400, 230});  // inside once scaled
    // (430, 200) becomes (105, 20), past the width of 100. A refused touch brings no end, so
    // starts keeps one entry.
    tap({430, 200});  // outside
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], engine::Vec2(400, 230));
}

}  // namespace
