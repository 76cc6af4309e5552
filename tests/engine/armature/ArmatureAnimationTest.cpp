// Movement timing and the events an armature reports.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArmatureTestSupport.h"
#include "engine/armature/Armature.h"
#include "engine/base/AutoreleasePool.h"

namespace {

using engine::Armature;
using engine::MovementEventType;

// "throw" lists its events as frames 6, 0, 12, out of order on purpose for the tests: they are
// expected in frame order. An event may sit on frame 12, the very end of its 12 frames. Movement
// "1" gives no "loop" and stands at index 2, so its name cannot pass for its index.
const char* const BILLY = R"({"armatures": [{"name": "Billy", "size": [120, 200], "movements": [
  {"name": "default", "duration": 30, "frameRate": 30, "loop": true, "frames": ["billy_a.png", "billy_b.png"]},
  {"name": "throw", "duration": 12, "frameRate": 24, "loop": false,
   "events": [{"frame": 6, "name": "release"}, {"frame": 0, "name": "ready"}, {"frame": 12, "name": "done"}]},
  {"name": "1", "duration": 60, "frameRate": 60}
]}]})";

// Both callbacks write to one journal, so a test checks not just which events come but also how
// movement events and frame events interleave within one engine frame.
class ArmatureAnimationTest : public armature_test::ArmatureTest {
protected:
    // The base set-up has to run first: it resets the director, drops the old data manager and
    // starts the scene that the export and the armature are then added to.
    void SetUp() override {
        ArmatureTest::SetUp();
        registerExport("Billy.ExportJson", BILLY);
        armature = Armature::create("Billy");
        scene->addChild(armature);
        // Events as "<frame>:<what>", frames counted from the first one run after the play call.
        armature->getAnimation()->setMovementEventCallFunc(
            [this](Armature* sender, MovementEventType type, const std::string& id) {
                // Each test plays on this one armature, so another sender would mean the event was
                // reported for the wrong node.
                EXPECT_EQ(sender, armature);
                const char* what = type == MovementEventType::START      ? "start "
                                   : type == MovementEventType::COMPLETE ? "complete "
                                                                         : "loop ";
                // The number is read when the callback runs. An event reported from inside play()
                // itself would show the frame before, 0 in a fresh test, instead of 1.
                journal.push_back(std::to_string(frame) + ":" + what + id);
            });
        armature->getAnimation()->setFrameEventCallFunc(
            [this](engine::Bone* bone, const std::string& event, int origin, int) {
                // These events belong to the movement and not to a bone, so the bone is expected
                // to be null.
                EXPECT_EQ(bone, nullptr);
                journal.push_back(std::to_string(frame) + ":event " + event + "@" + std::to_string(origin));
            });
    }
    // Steps the director like runFrames() but counts as well. Use this one here: frames run
    // through runFrames() would not move the counter, and the journal's numbers would fall behind.
    void frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            director()->mainLoop(dt);
        }
    }

    Armature* armature = nullptr;
    // Runs on through the whole test and is not reset by a new play, so a movement played after 60
    // frames starts at 61.
    int frame = 0;
    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

TEST_F(ArmatureAnimationTest, ANonLoopingMovementCompletesAfterDurationOverFrameRate) {
    armature->getAnimation()->play("throw");  // 12 frames at 24 per second: 0.5 s, 30 engine frames
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
    // 29/60 s is about 0.483 s, just short of the 0.5 s; the next frame reaches it.
    frames(29);
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
    frames(1);
    EXPECT_FALSE(armature->getAnimation()->isPlaying());
    EXPECT_TRUE(armature->getAnimation()->isComplete());
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "throw");
    frames(60);
    // Frame 6 at 24 per second is 0.25 s, engine frame 15. The event on the last frame comes
    // before the completion, and the 60 frames run afterwards add nothing.
    EXPECT_EQ(journal, (Journal{"1:start throw", "1:event ready@0", "15:event release@6", "30:event done@12",
                                "30:complete throw"}));
}

TEST_F(ArmatureAnimationTest, ALoopingMovementReportsEveryLoopAndGoesOn) {
    armature->getAnimation()->play("default");  // 30 frames at 30 per second: 1 s
    frames(150);
    // 150 frames are 2.5 s, so two loops end and the third is half done. START is not repeated for
    // later loops.
    EXPECT_EQ(journal, (Journal{"1:start default", "60:loop default", "120:loop default"}));
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
}

TEST_F(ArmatureAnimationTest, TheLoopArgumentOverridesTheMovementsOwnSetting) {
    armature->getAnimation()->play("throw", -1, 1);
    frames(60);
    // The third argument 1 makes "throw" loop though its export says false. Where two runs meet,
    // one engine frame reports the old run's last event, then the loop, then the new run's event
    // at 0, as at 30 and 60.
    EXPECT_EQ(journal, (Journal{"1:start throw", "1:event ready@0", "15:event release@6", "30:event done@12",
                                "30:loop throw", "30:event ready@0", "45:event release@6", "60:event done@12",
                                "60:loop throw", "60:event ready@0"}));
    journal.clear();
    // The argument 0 does the reverse for the looping "default": it completes after 1 s, at 60 +
    // 60 = 120.
    armature->getAnimation()->play("default", -1, 0);
    frames(60);
    EXPECT_EQ(journal, (Journal{"61:start default", "120:complete default"}));
}

TEST_F(ArmatureAnimationTest, ALongFrameReportsEachLoopItSpans) {
    armature->getAnimation()->play("default");
    // One step of 2.5 s over a 1 s movement ends two loops and must carry the remaining 0.5 s
    // over; losing it would put the next loop end at 61 instead of 31.
    frames(1, 2.5f);
    EXPECT_EQ(journal, (Journal{"1:start default", "1:loop default", "1:loop default"}));
    frames(30);  // 0.5 s more ends the third loop
    EXPECT_EQ(journal.back(), "31:loop default");
}

TEST_F(ArmatureAnimationTest, AnUnknownMovementIsLoggedAndTheCurrentOneGoesOn) {
    armature->getAnimation()->play("default");
    frames(10);
    armature_test::LogCapture log;
    armature->getAnimation()->play("nope");
    // There are three movements, so 3 is the first index past the end. Each of the three bad calls
    // logs one line.
    armature->getAnimation()->playWithIndex(3);
    armature->getAnimation()->playWithIndex(-1);
    EXPECT_EQ(log.count(), 3u);
    EXPECT_TRUE(log.anyContains("nope"));
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "default");
    frames(50);
    // 10 + 50 frames make the full second, so the refused plays neither restarted nor delayed the
    // current movement.
    EXPECT_EQ(journal, (Journal{"1:start default", "60:loop default"}));
}

TEST_F(ArmatureAnimationTest, PlayByIndexFollowsTheExportOrder) {
    EXPECT_EQ(armature->getAnimation()->getMovementCount(), 3);
    armature->getAnimation()->playWithIndex(2);
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "1");
    armature->getAnimation()->playWithIndex(0);
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "default");
}

TEST_F(ArmatureAnimationTest, PauseHoldsTheMovementAndStopEndsItWithoutComplete) {
    armature->getAnimation()->play("throw");
    frames(10);
    armature->getAnimation()->pause();
    EXPECT_FALSE(armature->getAnimation()->isPlaying());
    frames(100);
    armature->getAnimation()->resume();
    // 10 frames were played before the pause, so 19 more make 29 of the 30. The 100 paused frames
    // count in the journal only: 10 + 100 + 20 = 130.
    frames(19);
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
    frames(1);
    EXPECT_EQ(journal.back(), "130:complete throw");

    journal.clear();
    armature->getAnimation()->play("throw");
    // Five frames end before "release" at the 15th, so only the start and the event at 0 may be in
    // the journal.
    frames(5);
    armature->getAnimation()->stop();
    frames(60);
    EXPECT_FALSE(armature->getAnimation()->isPlaying());
    EXPECT_EQ(journal, (Journal{"131:start throw", "131:event ready@0"}));
}

TEST_F(ArmatureAnimationTest, AnArmatureOutsideTheSceneWaitsUntilItIsAdded) {
    // No parent holds this armature during the 60 frames, so the RefPtr has to.
    engine::RefPtr<Armature> waiting(Armature::create("Billy"));
    int starts = 0;
    waiting->getAnimation()->setMovementEventCallFunc(
        [&](Armature*, MovementEventType type, const std::string&) {
            if (type == MovementEventType::START)
                ++starts;
        });
    waiting->getAnimation()->play("throw");
    frames(60);
    EXPECT_EQ(starts, 0);
    // Playing means a movement was asked for and not ended, even while no time passes for it
    // outside the scene.
    EXPECT_TRUE(waiting->getAnimation()->isPlaying());
    scene->addChild(waiting.get());
    frames(1);
    EXPECT_EQ(starts, 1);
}

TEST_F(ArmatureAnimationTest, AMovementGoesOnAfterTheArmatureIsMovedElsewhere) {
    armature->getAnimation()->play("throw");
    frames(10);
    // Removal gives up the scene's hold on the armature; this one keeps it alive until the new
    // parent takes it.
    engine::RefPtr<Armature> keep(armature);
    armature->removeFromParent();  // with cleanup: its timer is gone
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder);
    holder->addChild(armature);
    frames(20);
    // 10 + 20 frames make 30: the position survived the removal and the timer came back with the
    // new parent.
    EXPECT_EQ(journal.back(), "30:complete throw");
}

TEST_F(ArmatureAnimationTest, CallbacksMayRemoveTheArmatureOrPlayAnotherMovement) {
    armature->getAnimation()->setMovementEventCallFunc(
        [this](Armature* sender, MovementEventType type, const std::string& id) {
            journal.push_back(std::to_string(frame) + ":" + id);
            if (type == MovementEventType::COMPLETE)
                sender->getAnimation()->play("default");
            if (type == MovementEventType::LOOP_COMPLETE)
                sender->removeFromParent();
        });
    armature->getAnimation()->play("throw");
    frames(120);
    // Carries out releases still pending in the pool. From here on the armature may be gone, so
    // only the scene and the journal are read.
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // "default", played from the completion at 30, starts on 31 yet loops at 90, 60 frames after
    // the call. Removing the sender there ends the reports.
    EXPECT_EQ(journal, (Journal{"1:throw", "1:event ready@0", "15:event release@6", "30:event done@12",
                                "30:throw", "31:default", "90:default"}));
}

TEST_F(ArmatureAnimationTest, AFrameEventCallbackThatPlaysAnotherMovementEndsTheFrame) {
    armature->getAnimation()->setFrameEventCallFunc(
        [this](engine::Bone*, const std::string& event, int, int) {
            journal.push_back(std::to_string(frame) + ":event " + event);
            if (event == "release")
                armature->getAnimation()->play("default");
        });
    armature->getAnimation()->play("throw");
    // 0.6 s at 24 per second passes frames 0, 6 and 12. Once "release" switches the movement, the
    // rest of the old one is dropped, so neither "done" nor a completion follows.
    frames(1, 0.6f);  // spans "release" and "done" and the end, but "release" changes the movement
    frames(1);
    EXPECT_EQ(journal, (Journal{"1:start throw", "1:event ready", "1:event release", "2:start default"}));
}

}  // namespace
