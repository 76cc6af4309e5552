/*
 * Runs actions on nodes of a small scene and steps the director frame by frame, checking when each
 * effect lands and what is left running. One frame is 1/60 s unless runFrames() is given another
 * step, so 6 frames make 0.1 s. The timing tests pin down exact frames and the handing on of
 * left-over time. The others remove nodes, stop actions or start new ones in the middle of an
 * update, and then ask the action manager's count whether anything stayed behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OnRelease.h"
#include "SceneTestSupport.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace {

using scenetest::NodeOnSceneTest;

class ActionTest : public NodeOnSceneTest {
protected:
    uint64_t frame() { return director()->getTotalFrames(); }
};

TEST_F(ActionTest, DelayThenCallFiresInTheFrameTheDelayIsReached) {
    struct Case {
        float delay;
        uint64_t expectedFrame;
    };
    // A delay of 0.1 s is reached in the sixth step, and frames count from 0, so the callback sees
    // frame 5. In the same way 0.3 s gives 18 - 1 = 17 and 2.5 s gives 150 - 1 = 149. A delay of 0
    // fires in the very first frame.
    for (Case c : {Case{0.1f, 5}, Case{0.3f, 17}, Case{2.5f, 149}, Case{0.0f, 0}}) {
        // The frame count has to start at 0 for each case. SetUp() is then run by hand, because
        // gtest calls it just once per test.
        engine::Director::getInstance()->reset();
        SetUp();
        // Out of reach of the 200 frames run below, so a callback that never fires cannot look
        // like a valid answer.
        uint64_t firedAt = 999;
        node->runAction(engine::Sequence::create(engine::DelayTime::create(c.delay),
                                                 engine::CallFunc::create([&] { firedAt = frame(); })));
        runFrames(200);
        EXPECT_EQ(firedAt, c.expectedFrame) << "delay " << c.delay;
    }
}

TEST_F(ActionTest, SequenceHandsLeftOverTimeToTheNextStep) {
    node->runAction(engine::Sequence::create(engine::MoveBy::create(0.1f, {10, 0}),
                                             engine::MoveBy::create(0.2f, {0, 20})));
    runFrames(1, 0.15f);
    // 0.1 s finishes the first move, the other 0.05 s goes to the second.
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    // The second move has had 0.05 of its 0.2 s, a quarter, and so 5 of its 20 units.
    EXPECT_NEAR(node->getPositionY(), 5, 1e-4);
    // Far more time than the 0.15 s still needed. The surplus must not carry the node past its
    // end.
    runFrames(1, 1.0f);
    EXPECT_EQ(node->getPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, TypewriterDelaysShowEachGlyphAtItsTime) {
    // Glyph i becomes visible at i x 0.1 s.
    std::vector<engine::Node*> glyphs;
    for (int i = 0; i < 30; ++i) {
        engine::Node* glyph = engine::Node::create();
        glyph->setVisible(false);
        node->addChild(glyph);
        glyph->runAction(
            engine::Sequence::create(engine::DelayTime::create(i * 0.1f), engine::Show::create()));
        glyphs.push_back(glyph);
    }
    // 90 frames reach the delay of glyph 15 (15 x 0.1 s) exactly, so it counts as visible.
    // Rounding in the summed steps must not put it off by a frame.
    runFrames(6 * 15);  // 1.5 s
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(glyphs[i]->isVisible(), i <= 15) << i;
    runFrames(6 * 14);  // 2.9 s
    EXPECT_TRUE(glyphs[29]->isVisible());
}

TEST_F(ActionTest, CallbackThatRemovesItsOwnNodeStopsItsOtherActions) {
    bool destroyedBeforeReturn = false;
    int laterCalls = 0;
    auto* leaving = scenetest::RecordingNode::create("leaving", &journal);
    node->addChild(leaving);
    // Would run for good, so it shows whether leaving the tree stops the node's other actions as
    // well.
    leaving->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 270)));
    leaving->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                                engine::CallFunc::create([&] {
                                                    leaving->removeFromParent();
                                                    // Read straight after the removal: the node has to
                                                    // stay alive until its own callback has returned,
                                                    // although the tree no longer holds it.
                                                    destroyedBeforeReturn = leaving->getReferenceCount() == 0;
                                                }),
                                                engine::CallFunc::create([&] { ++laterCalls; })));
    runFrames(30);
    EXPECT_FALSE(destroyedBeforeReturn);
    // The second callback needs no time and would have been due in the same frame. Removing the
    // node has to cut the sequence short even there.
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    // The count is the manager's for all nodes, so an action left behind by the departed node
    // would show here.
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RemoveSelfAndRemoveAllChildrenCancelPendingActions) {
    engine::Node* box = engine::Node::create();
    node->addChild(box);
    int typed = 0;
    // The delays are 0.1 to 0.5 s. After 12 frames (0.2 s) two have fired, and removing the
    // children has to cancel the other three.
    for (int i = 1; i <= 5; ++i) {
        engine::Node* glyph = engine::Node::create();
        box->addChild(glyph);
        glyph->runAction(engine::Sequence::create(engine::DelayTime::create(i * 0.1f),
                                                  engine::CallFunc::create([&] { ++typed; })));
    }
    runFrames(12);  // glyphs 1 and 2 typed
    box->removeAllChildren();
    runFrames(60);
    EXPECT_EQ(typed, 2);

    engine::Node* guest = engine::Node::create();
    node->addChild(guest);
    guest->runAction(engine::Sequence::create(engine::FadeOut::create(0.3f), engine::RemoveSelf::create()));
    // 18 frames are exactly the 0.3 s of the fade, so the removal has to follow in the same frame
    // as its end.
    runFrames(18);
    EXPECT_EQ(node->getChildrenCount(), 1u);  // only the box is left
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ATargetedActionActsOnItsNodeWhenTheRunnersDelayEnds) {
    engine::Node* bubble = engine::Node::create();
    bubble->setVisible(false);
    engine::Node* speaker = engine::Node::create();
    speaker->addChild(bubble);
    scene->addChild(speaker);
    // The sequence runs on one node and acts on another. The bubble is not a child of the runner,
    // so pausing the runner reaches it by no other way.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                             engine::TargetedAction::create(bubble, engine::Show::create())));
    node->runAction(
        engine::Sequence::create(engine::DelayTime::create(2.0f),
                                 engine::TargetedAction::create(bubble, engine::RemoveSelf::create())));
    // The delays are the runner's: they wait while it is paused, whatever the bubble does.
    node->pause();
    // As long as the longer of the two delays. Had time counted during the pause, the bubble would
    // have been shown and removed by now.
    runFrames(120);
    EXPECT_FALSE(bubble->isVisible());
    node->resume();
    // One frame more than the 1 s delay. The 60 after it bring the total to 121, just past the 2 s
    // of the second delay.
    runFrames(61);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->getParent(), speaker);
    runFrames(60);
    EXPECT_EQ(speaker->getChildrenCount(), 0u);
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
    // Without a node to act on, no action is made, so the caller gets null and has to be ready for
    // it.
    EXPECT_EQ(engine::TargetedAction::create(nullptr, engine::Show::create()), nullptr);
}

TEST_F(ActionTest, ATargetedActionStoppedWithItsRunnerStopsItsInnerAction) {
    engine::Node* mover = engine::Node::create();
    scene->addChild(mover);
    node->runAction(engine::TargetedAction::create(mover, engine::MoveBy::create(1.0f, {60, 0})));
    runFrames(30);
    EXPECT_NEAR(mover->getPositionX(), 30, 0.5);
    // The mover stays on the scene and could go on to 60. It has to stop halfway, because the
    // inner action lives no longer than its runner.
    node->removeFromParent();
    runFrames(30);
    EXPECT_NEAR(mover->getPositionX(), 30, 0.5);
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsStepBeforeTimersInAFrame) {
    std::vector<std::string> order;
    node->schedule([&](float) { order.push_back("timer"); }, "tick", 0.1f);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                             engine::CallFunc::create([&] { order.push_back("action"); })));
    // Both are due after 0.1 s, so they fall into the same sixth frame and only their order is
    // left to check.
    runFrames(6);
    EXPECT_EQ(order, (std::vector<std::string>{"action", "timer"}));
}

TEST_F(ActionTest, ToActionsStartFromTheCurrentValueAndEndExactly) {
    node->setOpacity(0);
    node->setScale(0.1f);
    node->setColor(engine::Color3B::BLACK);
    node->setPosition(3, 4);
    // Four actions run on one node at the same time, each on a property of its own. The three
    // scalings follow one another and take 0.6 s together.
    node->runAction(engine::FadeIn::create(0.2f));
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.1f),
                                             engine::ScaleTo::create(0.2f, 0.8f),
                                             engine::ScaleTo::create(0.2f, 1.0f)));
    node->runAction(engine::TintTo::create(1.0f, 255, 255, 255));
    node->runAction(engine::MoveTo::create(0.5f, {320, 780}));
    runFrames(6);
    // 6 of 12 frames: 255 / 2 is 127.5 and rounds up to 128. The scale is halfway from 0.1 to 1.1,
    // at 0.6.
    EXPECT_EQ(node->getOpacity(), 128);  // halfway from 0, rounded
    EXPECT_NEAR(node->getScale(), 0.6f, 1e-4);
    runFrames(54);
    EXPECT_EQ(node->getOpacity(), 255);
    // Compared for equality and not nearness: the last step has to set the target value itself,
    // not a sum of small steps.
    EXPECT_EQ(node->getScale(), 1.0f);
    EXPECT_EQ(node->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(node->getPosition(), engine::Vec2(320, 780));
}

TEST_F(ActionTest, SpawnRunsSideBySideAndEndsWithTheLongest) {
    int done = 0;
    node->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeOut::create(0.8f), engine::MoveTo::create(0.5f, {320, 780})),
        engine::CallFunc::create([&] { ++done; })));
    // 0.5 s ends the move but leaves 0.3 s of the fade. The callback has to wait for the longer of
    // the two, which the 18 frames below complete.
    runFrames(30);
    EXPECT_EQ(node->getPosition(), engine::Vec2(320, 780));
    EXPECT_GT(node->getOpacity(), 0);
    EXPECT_EQ(done, 0);
    runFrames(18);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(done, 1);
}

TEST_F(ActionTest, RepeatForeverKeepsTurningWithoutDrift) {
    node->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 270)));
    // 270 frames are 4.5 s, so 4.5 turns of 270 degrees, or 1215. The angle is not wrapped at 360,
    // and time lost at any restart would show as drift.
    runFrames(60 * 4 + 30);
    EXPECT_NEAR(node->getRotation(), 270 * 4.5f, 0.05f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, RepeatAndBlinkAndEasesReachTheirEnds) {
    engine::Node* wheel = engine::Node::create();
    node->addChild(wheel);
    // Three rounds of 19 degrees give the 57 expected below, after 0.9 s.
    wheel->runAction(engine::Repeat::create(engine::RotateBy::create(0.3f, 19), 3));
    node->runAction(engine::Blink::create(1.0f, 4));
    engine::Node* eased = engine::Node::create();
    node->addChild(eased);
    eased->runAction(
        engine::Sequence::create(engine::EaseIn::create(engine::MoveTo::create(0.5f, {100, 0}), 2),
                                 engine::EaseOut::create(engine::MoveBy::create(0.5f, {0, 50}), 2),
                                 engine::EaseInOut::create(engine::ScaleTo::create(0.5f, 2), 3),
                                 engine::EaseSineOut::create(engine::FadeTo::create(0.5f, 10))));
    // Halfway through the first move, where an even pace would have reached 50.
    runFrames(15);
    EXPECT_LT(eased->getPositionX(), 50);  // eased in: slower than linear at the start
    // 165 frames in all, more than the 120 that the four eased steps of 0.5 s need one after
    // another.
    runFrames(150);
    EXPECT_FLOAT_EQ(wheel->getRotation(), 57);
    // A blink has to leave the node visible, whichever phase it ended in.
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(eased->getPosition(), engine::Vec2(100, 50));
    EXPECT_EQ(eased->getScale(), 2.0f);
    EXPECT_EQ(eased->getOpacity(), 10);
}

TEST_F(ActionTest, CallbackMayStartActionsAndStopByTag) {
    int secondRuns = 0;
    // Starts actions while the manager is going through its own, which must not upset the pass
    // under way.
    node->runAction(engine::CallFunc::create([&] {
        node->runAction(engine::CallFunc::create([&] { ++secondRuns; }));
        auto* tagged = engine::DelayTime::create(10);
        tagged->setTag(7);
        node->runAction(tagged);
    }));
    runFrames(1);
    EXPECT_EQ(secondRuns, 0);  // actions run during an update step from the next one
    runFrames(1);
    EXPECT_EQ(secondRuns, 1);
    // Both callbacks are finished and gone; what remains is the 10 s delay with tag 7.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsOfANodeOutsideTheRunningTreeWaitUntilItEnters) {
    engine::Node* later = engine::Node::create();
    // The node has no parent yet, so the test holds a reference of its own to keep it alive over
    // the frames. It is given back at the end.
    later->retain();
    later->runAction(engine::MoveBy::create(0.5f, {50, 0}));
    runFrames(60);
    // A whole second has passed, twice what the move needs. None of it may count before the node
    // is in the running tree.
    EXPECT_EQ(later->getPositionX(), 0);
    node->addChild(later);
    runFrames(60);
    EXPECT_EQ(later->getPositionX(), 50);
    later->release();
}

TEST_F(ActionTest, LettingAFinishedActionGoMayStopOtherActions) {
    engine::Node* other = engine::Node::create();
    scene->addChild(other);
    engine::Node* third = engine::Node::create();
    scene->addChild(third);
    other->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 90)));
    third->runAction(engine::MoveBy::create(1, {60, 0}));
    // Runs its function once the last copy of the handle is gone. One copy travels in the callback
    // of the sequence below.
    auto stopOther = scenetest::OnRelease::make([other] { other->stopAllActions(); });
    node->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.1f), engine::CallFunc::create([stopOther] {})));
    // Gives up the test's own copy, which leaves the sequence with the last one. When the finished
    // sequence is let go, other's actions are stopped from inside the manager's update.
    stopOther.reset();
    runFrames(10);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    const float turned = other->getRotation();
    runFrames(60);
    EXPECT_EQ(other->getRotation(), turned);
    // The third node's move must still be stepped to its end, though an action was taken out
    // during the pass. 70 frames cover its 1 s.
    EXPECT_FLOAT_EQ(third->getPositionX(), 60);
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
}

}  // namespace
