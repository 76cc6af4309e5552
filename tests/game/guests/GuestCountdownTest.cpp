// The arrival and go-home countdowns: their step counts, the visit record,
// the home badge away from home, and what holds an arrival back.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GuestFixture.h"
#include "core/SavedKeys.h"
#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace {

// The first number is midnight UTC at the start of 2027. Ten hours back and seven minutes on give
// 14:07 on December 31, which is 9:07 in the morning on a device five hours behind.
constexpr int64_t UTC_2026_12_31_1407 = 1798761600 - 10 * 3600 + 7 * 60;

std::string classKey(int record) {
    return SavedKeys::guestClassItem(record);
}

}  // namespace

// A countdown acts on the step that finds it at 0, not on the one that reaches 0. From 100 it
// takes 100 steps to get to 0 and one more for the guest; from 60 it takes 61 to leave. Each end
// sets its own counter back to the full value and hands over to the other timer.
TEST_F(GuestTest, AGuestArrivesOnThe101stStepAndLeavesOnThe61stAwayFromHome) {
    Common* shop = enter(SceneId::Shop);
    ASSERT_TRUE(shop->isScheduled("guestCountDown"));
    ASSERT_FALSE(shop->isScheduled("guestGoHomeCountDown"));

    runFirstSteps(100);
    EXPECT_EQ(savedInt("guest_schedule_sec"), 0);
    EXPECT_FALSE(savedBool("guest_now"));
    EXPECT_EQ(savedInt("raid_count"), -99) << "no visit yet";

    // The clock is fixed and the audio record cleared just before the arrival step, so the saved
    // time and the effect count below belong to this visit alone.
    engine::Clock::setFixed(UTC_2026_12_31_1407);
    engine::AudioEngine::clearRecord();
    runSteps(1);
    EXPECT_TRUE(savedBool("guest_now"));
    EXPECT_EQ(savedInt("guest_schedule_sec"), 100);
    EXPECT_EQ(savedInt("raid_count"), 0) << "the first visit is record 0";
    EXPECT_EQ(savedInt(classKey(0).c_str()), 1);
    EXPECT_EQ(store().getStringForKey(SavedKeys::guestDatetime(0).c_str()), "Dec. 31,\n9:07 a.m.")
        << "the device's local time, five hours behind UTC";
    EXPECT_TRUE(savedBool("tab_batch_home"));
    EXPECT_EQ(shop->homeTabButton->getChildrenCount(), 1u);
    EXPECT_EQ(effectPlays(28), 1);
    EXPECT_FALSE(shop->isScheduled("guestCountDown"));
    EXPECT_TRUE(shop->isScheduled("guestGoHomeCountDown"));

    // Because the first go-home step follows so soon after the arrival, 60 of them fit into these
    // 59 seconds and the counter is already at 0.
    runSteps(59);  // the go-home steps come 0.1 s after the arrival, then every second
    EXPECT_TRUE(savedBool("guest_now"));
    EXPECT_EQ(savedInt("guest_gohome_sec"), 0);
    EXPECT_TRUE(savedBool("tab_batch_home"));

    runSteps(1);
    EXPECT_FALSE(savedBool("guest_now"));
    EXPECT_EQ(savedInt("guest_gohome_sec"), 60);
    EXPECT_FALSE(savedBool("tab_batch_home"));
    EXPECT_EQ(shop->homeTabButton->getChildrenCount(), 0u) << "the badge goes with the guest";
    EXPECT_TRUE(shop->isScheduled("guestCountDown"));
    EXPECT_FALSE(shop->isScheduled("guestGoHomeCountDown"));
}

// The saved 5 drops to 2 in the first scene, and the next scene goes on from there instead of from
// 100.
TEST_F(GuestTest, TheCountdownsContinueFromTheirSavedValuesInTheNextScene) {
    store().setIntegerForKey("guest_schedule_sec", 5);
    store().flush();
    enter(SceneId::Class);
    runFirstSteps(3);
    EXPECT_EQ(savedInt("guest_schedule_sec"), 2);

    Common* record = enter(SceneId::Record);
    runFirstSteps(3);
    EXPECT_TRUE(savedBool("guest_now")) << "2, 1, 0, then the guest";
    EXPECT_TRUE(savedBool("tab_batch_home"));

    // From 1 the stay needs two steps: one down to 0 and one on which the guest leaves. The new
    // scene sees the saved visit and starts the go-home timer rather than the arrival timer.
    store().setIntegerForKey("guest_gohome_sec", 1);
    store().flush();
    Common* klass = enter(SceneId::Class);
    EXPECT_FALSE(klass->isScheduled("guestCountDown"));
    EXPECT_TRUE(klass->isScheduled("guestGoHomeCountDown"));
    runFirstSteps(2);
    EXPECT_FALSE(savedBool("guest_now"));
    (void)record;
}

// With three classes released the class is draw % 3 + 1, so a draw of 3 wraps round to class 1.
// 0xFFFFFFFF is divisible by 3 and gives class 1; 0x80000000 leaves 2 and gives class 3.
TEST_F(GuestTest, VisitingClassesAreDrawnWithAnUnsignedRemainderOverTheReleasedClasses) {
    store().setIntegerForKey("class02_count", 4);
    store().setIntegerForKey("class03_count", 12);
    store().flush();
    Common* shop = enter(SceneId::Shop);
    const std::vector<uint32_t> draws = {0, 1, 2, 3, 0xFFFFFFFFu, 0x80000000u};
    // 0xFFFFFFFF and 0x80000000 read as negative ints would give class 0 or below.
    const std::vector<int> classes = {1, 2, 3, 1, 1, 3};
    engine::Random::queue(draws);
    // Calling the step directly with the counter at 0 forces a visit each time, without waiting
    // for the guest before to leave. The queued draws match the visits one to one, so an extra
    // draw within a visit would shift the classes that follow.
    for (size_t visit = 0; visit < draws.size(); ++visit) {
        store().setIntegerForKey("guest_schedule_sec", 0);
        store().flush();
        shop->guestCountDown(1.0f);
    }
    EXPECT_EQ(savedInt("raid_count"), static_cast<int>(draws.size()) - 1);
    for (size_t visit = 0; visit < draws.size(); ++visit) {
        EXPECT_EQ(savedInt(classKey(static_cast<int>(visit)).c_str()), classes[visit])
            << "draw " << draws[visit];
    }
}

// A remainder over zero classes is undefined, so this case needs a way round the division. The
// queued 7 must have no influence on the result.
TEST_F(GuestTest, WithNoClassReleasedTheGuestIsOfClassOne) {
    store().setIntegerForKey("class01_count", 0);
    store().setIntegerForKey("guest_schedule_sec", 0);
    store().flush();
    Common* shop = enter(SceneId::Shop);
    engine::Random::queue({7});
    shop->guestCountDown(1.0f);
    EXPECT_TRUE(savedBool("guest_now"));
    EXPECT_EQ(savedInt(classKey(0).c_str()), 1);
}

// A plain node with the story's tag is enough to hold the guest back. The step that finds the
// counter at 0 sets it to 3 instead of letting the guest in, and does so again each time it gets
// there.
TEST_F(GuestTest, APlayingStoryPutsTheArrivalOffByThreeStepsUntilItEnds) {
    store().setIntegerForKey("guest_schedule_sec", 0);
    store().flush();
    Common* shop = enter(SceneId::Shop);
    engine::Node* story = engine::Node::create();
    shop->addChild(story, Z_STORY_LAYER, TAG_STORY_LAYER);

    runFirstSteps(1);
    EXPECT_EQ(savedInt("guest_schedule_sec"), 3);
    runSteps(3);
    EXPECT_EQ(savedInt("guest_schedule_sec"), 0);
    runSteps(1);
    EXPECT_EQ(savedInt("guest_schedule_sec"), 3) << "put off again while the story plays";
    EXPECT_FALSE(savedBool("guest_now"));

    story->removeFromParent();
    // The counter stands at 3 after the last delay: three steps take it to 0 and the fourth brings
    // the guest.
    runSteps(4);
    EXPECT_TRUE(savedBool("guest_now"));
}

// Unlike a playing story, a missing video leaves the counter at 0. The next step after the video
// is ready therefore brings the guest without further delay.
TEST_F(GuestTest, WithoutAVideoNoGuestComesAndEveryStepChecksAgain) {
    videoReady(false);
    store().setIntegerForKey("guest_schedule_sec", 0);
    store().flush();
    Common* shop = enter(SceneId::Shop);
    runFirstSteps(10);
    EXPECT_FALSE(savedBool("guest_now"));
    EXPECT_EQ(savedInt("guest_schedule_sec"), 0);
    EXPECT_TRUE(shop->isScheduled("guestCountDown"));

    videoReady(true);
    runSteps(1);
    EXPECT_TRUE(savedBool("guest_now"));
}

TEST_F(GuestTest, NoGuestTimersRunBeforeTheTutorialEndsOrRightAfterAPictureBook) {
    store().setBoolForKey("tutorial_end", false);
    store().flush();
    Common* shop = enter(SceneId::Shop);
    EXPECT_FALSE(shop->isScheduled("guestCountDown"));
    EXPECT_FALSE(shop->isScheduled("addGuestFlower"));

    store().setBoolForKey("tutorial_end", true);
    store().flush();
    // The flag has to be set before the scene is entered, since that is when the timers are
    // started or left out. It is put back right afterwards because the manager is shared, and the
    // timers stay off all the same.
    GameManager::getInstance()->recollectionFinished = true;
    shop = enter(SceneId::Shop);
    GameManager::getInstance()->recollectionFinished = false;
    EXPECT_FALSE(shop->isScheduled("guestCountDown"));
    EXPECT_FALSE(shop->isScheduled("guestGoHomeCountDown"));
}
