/*
 * Checks when timer callbacks fire and what they may do to the set of timers while it is being
 * run. Apart from the last test, which calls update() on a scheduler of its own, timers are put on
 * nodes and the director's main loop is fed frames of a fixed length. The callbacks write to
 * captured locals, which are compared once the frames have run. Frames last 1/60 s unless a test
 * says otherwise, so 0.1 s is six frames, and the expected counts and frame numbers follow from
 * that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "OnRelease.h"
#include "SceneTestSupport.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace {

using scenetest::NodeOnSceneTest;

using SchedulerTest = NodeOnSceneTest;

struct FrameRateCase {
    // Becomes the suffix of the generated test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    float frameSeconds;
    int frames;  // one second of them
};

class TimerPerIntervalTest : public SchedulerTest, public ::testing::WithParamInterface<FrameRateCase> {};

// Time left over after a call has to carry into the next interval. At 30 fps a 0.05 s interval
// ends in the middle of a frame; starting from zero after each call would fire every second frame
// and give 15 calls instead of 20.
TEST_P(TimerPerIntervalTest, FramesNoLongerThanTheIntervalGiveOneCallPerInterval) {
    int calls = 0;
    node->schedule([&](float) { ++calls; }, "tick", 0.05f, engine::Node::REPEAT_FOREVER, 0.05f);
    runFrames(GetParam().frames, GetParam().frameSeconds);
    EXPECT_EQ(calls, 20);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, TimerPerIntervalTest,
                         ::testing::Values(FrameRateCase{"fps60", 1.0f / 60, 60},
                                           FrameRateCase{"fps20", 0.05f, 20},
                                           FrameRateCase{"fps30", 1.0f / 30, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, OneSecondCountdownCountsExactStepsOverManyFrames) {
    // A 90 s countdown must end on exactly its 90th call after 90 s of 60 fps frames.
    int calls = 0;
    node->schedule([&](float) { ++calls; }, "countdown", 1.0f);
    // 5400 frames, 60 to a call: rounding in the summed frame times must neither lose nor add a
    // call.
    runFrames(90 * 60);
    EXPECT_EQ(calls, 90);
}

TEST_F(SchedulerTest, FrameHitchGivesOneCallWithTheWholeTime) {
    std::vector<float> passed;
    node->schedule([&](float dt) { passed.push_back(dt); }, "tick", 0.05f);
    // One frame as long as ten intervals: the callback runs once and is handed the full 0.5 s.
    runFrames(1, 0.5f);
    ASSERT_EQ(passed.size(), 1u);
    EXPECT_FLOAT_EQ(passed[0], 0.5f);
    // No burst of catch-up calls afterwards: the next call comes one interval later.
    runFrames(2, 1.0f / 60);
    EXPECT_EQ(passed.size(), 1u);
    runFrames(1, 1.0f / 60);
    ASSERT_EQ(passed.size(), 2u);
    EXPECT_NEAR(passed[1], 0.05f, 1e-5);
}

TEST_F(SchedulerTest, FirstCallComesAfterTheDelayThenEveryInterval) {
    std::vector<uint64_t> callFrames;
    node->schedule([&](float) { callFrames.push_back(director()->getTotalFrames()); }, "countdown", 1.0f,
                   engine::Node::REPEAT_FOREVER, 0.1f);
    // The delay of 0.1 s ends in the sixth frame, number 5, and each later call comes 60 frames
    // on. The next would be 185, beyond the 130 run here.
    runFrames(130);
    // Frame numbers are counted before the frame's increment: frame k is the (k+1)th frame.
    EXPECT_EQ(callFrames, (std::vector<uint64_t>{5, 65, 125}));
}

TEST_F(SchedulerTest, WithoutDelayTheFirstCallComesAfterOneInterval) {
    std::vector<float> passed;
    node->schedule([&](float dt) { passed.push_back(dt); }, "spawner", 5.0f);
    runFrames(299);
    EXPECT_TRUE(passed.empty());
    runFrames(1);
    ASSERT_EQ(passed.size(), 1u);
    EXPECT_NEAR(passed[0], 5.0f, 1e-4);
}

TEST_F(SchedulerTest, UnscheduleFromInsideItsOwnCallbackStopsIt) {
    int calls = 0;
    node->schedule(
        [&](float) {
            ++calls;
            if (calls == 3)
                node->unschedule("self");
        },
        "self", 0.1f);
    runFrames(120);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(node->isScheduled("self"));
}

TEST_F(SchedulerTest, RescheduleKeepsTheTimerAndItsAccumulatedTime) {
    std::vector<uint64_t> callFrames;
    auto callback = [&](float) { callFrames.push_back(director()->getTotalFrames()); };
    node->schedule(callback, "zorder", 0.1f, engine::Node::REPEAT_FOREVER, 0.4f);
    runFrames(12);  // 0.2 s into the 0.4 s delay
    node->schedule(callback, "zorder", 0.1f, engine::Node::REPEAT_FOREVER, 0.4f);
    runFrames(12);
    // The delay runs out in the 24th frame, number 23, counted from the first schedule. Had the
    // second one restarted it, only 0.2 s would have passed and there would be no call yet.
    EXPECT_EQ(callFrames, (std::vector<uint64_t>{23}));
    EXPECT_EQ(director()->getScheduler()->getTimerCount(), 1u);
}

TEST_F(SchedulerTest, RescheduleOnlyChangesTheInterval) {
    int calls = 0;
    node->schedule([&](float) { ++calls; }, "pulse", 0.5f);
    // The new interval is taken but the new callback is dropped: 30 frames are 0.5 s, so the first
    // callback runs twice, where the second would have made it 200.
    node->schedule([&](float) { calls += 100; }, "pulse", 0.25f);
    runFrames(30);
    EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, TimersFireInTheOrderTheyWereFirstScheduled) {
    std::vector<std::string> order;
    engine::Node* other = engine::Node::create();
    scene->addChild(other);
    other->schedule([&](float) { order.push_back("b"); }, "b", 0.1f);
    node->schedule([&](float) { order.push_back("a"); }, "a", 0.1f);
    node->schedule([&](float) { order.push_back("c"); }, "c", 0.1f);
    // Scheduling an existing name again on the same node keeps both its callback and its place at
    // the front.
    other->schedule([&](float) { order.push_back("ignored"); }, "b", 0.1f);
    runFrames(6);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(SchedulerTest, RepeatCountsCallsAfterTheFirst) {
    int repeated = 0;
    int once = 0;
    // A repeat of 1 means two calls, after 0.1 s and 0.2 s, and then the timer is gone.
    node->schedule([&](float) { ++repeated; }, "twice", 0.1f, 1);
    node->scheduleOnce([&](float) { ++once; }, 2.0f, "once");
    runFrames(180);
    EXPECT_EQ(repeated, 2);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(node->isScheduled("twice"));
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(SchedulerTest, TimersOfNodesThatAreNotRunningOrPausedDoNotAdvance) {
    int detachedCalls = 0;
    int pausedCalls = 0;
    engine::Node* detached = engine::Node::create();
    // No parent holds this node until addChild, so the test keeps its own reference over the
    // frames in between and gives it back at the end.
    detached->retain();
    detached->schedule([&](float) { ++detachedCalls; }, "tick", 0.1f);
    node->schedule([&](float) { ++pausedCalls; }, "tick", 0.1f);
    node->pause();
    runFrames(60);
    EXPECT_EQ(detachedCalls, 0);
    EXPECT_EQ(pausedCalls, 0);
    // Entering starts the count from zero: nothing was accumulated while detached.
    scene->addChild(detached);
    node->resume();
    runFrames(5);
    EXPECT_EQ(detachedCalls, 0);
    runFrames(1);
    EXPECT_EQ(detachedCalls, 1);
    EXPECT_EQ(pausedCalls, 1);
    detached->release();
}

TEST_F(SchedulerTest, CallbackMayRemoveItsOwnNode) {
    int calls = 0;
    node->schedule(
        [&](float) {
            ++calls;
            // Must stay the last step: the scene may hold the last reference to the node, so
            // nothing touches it afterwards.
            node->removeFromParent();
        },
        "leave", 0.1f);
    runFrames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(director()->getScheduler()->getTimerCount(), 0u);
}

TEST_F(SchedulerTest, LettingAnEndedTimerGoMayEndOtherTimers) {
    int otherCalls = 0;
    int laterCalls = 0;
    node->schedule([&](float) { ++otherCalls; }, "other", 0.05f);
    // Runs its function when the last copy goes. The timer's callback keeps one, so ending "once"
    // unschedules "other" while the scheduler is still working through its timers.
    auto endOther = scenetest::OnRelease::make([this] { node->unschedule("other"); });
    node->scheduleOnce([endOther](float) {}, 0.1f, "once");
    // Drops the test's own copy; otherwise the function would not run until the test ends.
    endOther.reset();
    node->schedule([&](float) { ++laterCalls; }, "later", 0.05f);
    runFrames(7);  // "once" ends in the sixth frame and takes "other" with it
    // Read at run time because only what happens after the sixth frame matters here.
    const int otherBefore = otherCalls;
    runFrames(30);
    EXPECT_EQ(otherCalls, otherBefore);
    EXPECT_FALSE(node->isScheduled("other"));
    EXPECT_FALSE(node->isScheduled("once"));
    // "later" comes after both removed timers and must be neither skipped nor called twice: 37
    // frames at three per call give 12.
    EXPECT_EQ(laterCalls, 12);
    EXPECT_EQ(director()->getScheduler()->getTimerCount(), 1u);
}

TEST(SchedulerAlone, TargetsNeedNotBeNodes) {
    engine::Scheduler scheduler;
    int owner = 0;
    int calls = 0;
    scheduler.schedule([&](float) { ++calls; }, &owner, "poll", 0.5f);
    for (int i = 0; i < 4; ++i)
        scheduler.update(0.25f);
    scheduler.pauseTarget(&owner);
    for (int i = 0; i < 4; ++i)
        scheduler.update(0.25f);
    // The first four updates make 1 s, two intervals of 0.5 s; the second four add nothing while
    // the target is paused.
    EXPECT_EQ(calls, 2);
    scheduler.unscheduleAllForTarget(&owner);
    EXPECT_FALSE(scheduler.isScheduled(&owner, "poll"));
}

}  // namespace
