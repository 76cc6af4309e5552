/*
 * Follows the release of a class from the dialog's button to the start of its story, and the ways
 * it can be refused. A release pays, writes the saved keys, hides the dialog and slides the locks
 * open; then the profile opens, and closing it starts the story. The home scene's fields carry
 * this across time: pendingScenarioId from the release until the profile closes, modalOpen while a
 * profile or message stands, and releaseBusy during the shake of a refusal. The order and length
 * of the advance calls therefore matter as much as the taps.
 */
#include <gtest/gtest.h>

#include "ClassesFixture.h"
#include "engine/armature/Armature.h"
#include "engine/render/DrawnBox.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "story/StoryPlayer.h"

// The player's path: the level-up button of line 1, then the release button.
TEST_F(ClassesTest, ReleasingClassOneWritesItsKeysAndRaisesTheRate) {
    setText("current_count", "1000");
    enterHome();
    ASSERT_TRUE(game.tap("imgClass01/btnLvUp"));
    EXPECT_EQ(effectPlays(21), 1);
    // Gives the dialog time to open after the tap on the line's button.
    game.advance(1.0);
    ASSERT_NE(dialogRoot(), nullptr);
    EXPECT_EQ(panelText(TAG_PRICE_LABEL), "Price: 10 claps");
    EXPECT_EQ(panelLabel(TAG_TEXT_LABEL), nullptr) << "an unreleased class shows no member count";
    EXPECT_EQ(game.find("btnAdd"), nullptr);
    EXPECT_EQ(panel()->getChildByTag(TAG_DIALOG_PICTURE)->getColor(), engine::Color3B::BLACK)
        << "the class is a silhouette until it has a member";

    ASSERT_TRUE(game.tap("btnRelease"));
    EXPECT_TRUE(flag("class1_release"));
    // The release itself brings the first member. It costs 10, leaving 990 of 1000, and one member
    // of class 1 makes 0.1 a second.
    EXPECT_EQ(text("class01_count"), "1");
    EXPECT_EQ(text("current_count"), "990.000000");
    EXPECT_EQ(text("fecundity"), "0.100000");
    // Holds the number of the released class until its story starts; while it is not 0, the
    // level-up buttons do nothing.
    EXPECT_EQ(home->pendingScenarioId, 1);
    EXPECT_FALSE(home->releaseBusy);
    ASSERT_NE(dialogRoot(), nullptr) << "the released class's dialog stays, hidden";
    EXPECT_FALSE(dialogRoot()->isVisible());
    EXPECT_EQ(effectPlays(25), 1);
    EXPECT_EQ(headingText(1, TAG_HEADING_LEFT), "Lantern Jugglers x1");
    EXPECT_EQ(headingText(1, TAG_HEADING_RIGHT), "0.1    /sec");
}

TEST_F(ClassesTest, ReleaseEffectOpensTheLocksThenTheProfile) {
    setText("current_count", "1000");
    enterHome();
    engine::Node* lockLeft = lineWidget(1, "imgLockLeft");
    engine::Node* lockRight = lineWidget(1, "imgLockRight");
    // Taken while the locks are still closed, because the distances below are measured from here.
    const engine::Vec2 left = lockLeft->getPosition();
    const engine::Vec2 right = lockRight->getPosition();
    openDialog(1);
    ASSERT_TRUE(game.tap("btnRelease"));
    EXPECT_NE(dynamic_cast<engine::Armature*>(lineImage(1)->getChildByTag(TAG_LINE_CHARACTER)), nullptr)
        << "the released class's figure takes the silhouette's place";
    EXPECT_FALSE(home->modalOpen);

    // 1.4 s falls just before the end of the slide and 1.6 s just after it, so the two checks
    // enclose the moment the profile opens.
    game.advance(1.4);
    EXPECT_FALSE(home->modalOpen) << "the profile waits for the locks";
    game.advance(0.2);
    // The halves move 380 apart from their own places, left and right, with no change in height.
    EXPECT_EQ(lockLeft->getPosition(), left + engine::Vec2(-380, 0));
    EXPECT_EQ(lockRight->getPosition(), right + engine::Vec2(380, 0));
    EXPECT_TRUE(home->modalOpen) << "the profile opens when the left half arrives";
    EXPECT_EQ(home->pendingScenarioId, 1);

    // Its closing starts the class's story, which frees the level-up buttons.
    game.advance(1.0);
    game.touch(320, 600);
    EXPECT_FALSE(home->modalOpen);
    EXPECT_EQ(home->pendingScenarioId, 0);
}

TEST_F(ClassesTest, LevelUpButtonsWaitWhileAReleasedClassIsPending) {
    setText("current_count", "1000");
    setMembers(1, 10);
    enterHome();
    // Set by hand to get the waiting state without playing a release. The button belongs to class
    // 1 and the pending class is 2, so the wait holds for other classes too.
    home->pendingScenarioId = 2;
    ASSERT_TRUE(game.tap("imgClass01/btnLvUp"));
    EXPECT_EQ(dialogRoot(), nullptr);
    // The press is dropped before its sound, so the player hears nothing either.
    EXPECT_EQ(effectPlays(21), 0);
    home->pendingScenarioId = 0;
    ASSERT_TRUE(game.tap("imgClass01/btnLvUp"));
    EXPECT_NE(dialogRoot(), nullptr);
}

TEST_F(ClassesTest, TooLittleCountShakesTheDialogAndChangesNothing) {
    // One short of the price of 10.
    setText("current_count", "9");
    enterHome();
    openDialog(1);
    engine::Node* dialogPanel = panel();
    const engine::Vec2 rest = dialogPanel->getPosition();
    // Saved before the tap, since the refusal paints the price red and must give this colour back.
    const engine::Color3B priceColour = panelLabel(TAG_PRICE_LABEL)->getColor();

    ASSERT_TRUE(game.tap("btnRelease"));
    EXPECT_EQ(text("current_count"), "9.000000");
    EXPECT_FALSE(flag("class1_release"));
    EXPECT_EQ(text("class01_count"), "0");
    EXPECT_EQ(effectPlays(22), 1);
    EXPECT_TRUE(home->releaseBusy);
    EXPECT_EQ(panelLabel(TAG_PRICE_LABEL)->getColor(), engine::Color3B::RED);
    // A quarter of the 0.4 s this test allows for the shake; the remaining 0.3 s follow after the
    // second press.
    game.advance(0.1);
    EXPECT_NE(dialogPanel->getPosition(), rest) << "the panel shakes";

    // A second press during the shake is ignored altogether.
    ASSERT_TRUE(game.tap("btnRelease"));
    EXPECT_EQ(effectPlays(21), 1);
    EXPECT_EQ(effectPlays(22), 1);

    game.advance(0.3);
    EXPECT_EQ(dialogPanel->getPosition(), rest);
    EXPECT_EQ(panelLabel(TAG_PRICE_LABEL)->getColor(), priceColour);
    EXPECT_FALSE(home->releaseBusy);
    EXPECT_TRUE(dialogRoot()->isVisible());
}

// How many members class 1 has, and whether that is enough to release class 2.
struct PreviousClassCase {
    int previousMembers;
    bool released;
};

class PreviousClassTest : public ClassesTest, public ::testing::WithParamInterface<PreviousClassCase> {};

// Class 2 opens only once class 1 has ten members; before that the player is
// told which class to grow, and nothing is written.
TEST_P(PreviousClassTest, ClassTwoNeedsTenMembersOfClassOne) {
    setText("current_count", "100000");
    setMembers(1, GetParam().previousMembers);
    enterHome();
    ASSERT_TRUE(game.tap("imgClass02/btnLvUp"));
    game.advance(1.0);
    ASSERT_TRUE(game.tap("btnRelease"));
    if (GetParam().released) {
        EXPECT_TRUE(flag("class2_release"));
        EXPECT_EQ(text("class02_count"), "1");
        // Class 2 costs 120: 100000 - 120 = 99880.
        EXPECT_EQ(text("current_count"), "99880.000000");
        EXPECT_FALSE(home->modalOpen);
    } else {
        EXPECT_FALSE(flag("class2_release"));
        EXPECT_EQ(text("class02_count"), "0");
        // The price could be paid many times over, so only the missing members can be the reason
        // for the refusal.
        EXPECT_EQ(text("current_count"), "100000.000000");
        EXPECT_EQ(effectPlays(22), 1);
        // The message is searched next, so the test must stop here if none opened.
        ASSERT_TRUE(home->modalOpen);
        engine::Node* message = engine::ui::Helper::seekWidgetByName(home->modalDialog, "imgDialog");
        bool named = false;
        for (engine::Node* child : message->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                named = label->getString() == "Gather 10 members of\nLantern Jugglers first!";
            }
        }
        EXPECT_TRUE(named) << "the message names class 1";
        // Unlike a count that is too low, this refusal leaves the dialog's buttons free; the open
        // message does the blocking.
        EXPECT_FALSE(home->releaseBusy);
    }
}

// 9 and 10 stand on either side of the limit. With 0 members class 1 has not been released itself.
INSTANTIATE_TEST_SUITE_P(Gate, PreviousClassTest,
                         ::testing::Values(PreviousClassCase{0, false}, PreviousClassCase{9, false},
                                           PreviousClassCase{10, true}, PreviousClassCase{11, true}));

TEST_F(ClassesTest, RefusalPressesWhileTheMessageOpensOpenNoSecondMessage) {
    setMembers(1, 3);
    enterHome();
    openDialog(2);
    ASSERT_TRUE(game.tap("btnRelease"));
    engine::Node* first = home->modalDialog;
    // No time passes between the two taps, so the second comes while the message is still opening.
    // The same pointer and a single refusal sound show that it had no effect.
    ASSERT_TRUE(game.tap("btnRelease"));
    EXPECT_EQ(home->modalDialog, first);
    EXPECT_EQ(effectPlays(22), 1);
}

struct ReincarnationCase {
    int reincarnations;
    bool possible;
};

class ClassTenReleaseTest : public ClassesTest, public ::testing::WithParamInterface<ReincarnationCase> {};

TEST_P(ClassTenReleaseTest, ClassTenAfterAReincarnationMakesTheNextOnePossible) {
    setText("current_count", "5000000000000");
    // Ten members of class 9 open class 10, just as class 1 opens class 2.
    setMembers(9, 10);
    setInt("reincarnation", GetParam().reincarnations);
    enterHome();
    openDialog(10);
    ASSERT_TRUE(game.tap("btnRelease"));
    // The release goes through in all rows; only the second flag depends on earlier
    // reincarnations.
    EXPECT_TRUE(flag("class10_release"));
    EXPECT_EQ(flag("reincarnation_possible"), GetParam().possible);
}

// Without an earlier reincarnation the flag stays off; one is enough to set it, and more change
// nothing.
INSTANTIATE_TEST_SUITE_P(Reincarnations, ClassTenReleaseTest,
                         ::testing::Values(ReincarnationCase{0, false}, ReincarnationCase{1, true},
                                           ReincarnationCase{3, true}));

// Right after the release the heading shows one member's plain production;
// the next member brings the power-up item's factor in.
TEST_F(ClassesTest, ReleaseHeadingLeavesThePowerUpOutUntilTheNextMember) {
    setText("current_count", "1000");
    // The item is owned before the class has a member, which is the case where heading and rate
    // differ: 0.1 against 0.1 * 2 = 0.2.
    setBool("class01_item", true);
    enterHome();
    openDialog(1);
    ASSERT_TRUE(game.tap("btnRelease"));
    EXPECT_EQ(headingText(1, TAG_HEADING_RIGHT), "0.1    /sec");
    EXPECT_EQ(text("fecundity"), "0.200000") << "the rate itself counts the item at once";

    game.advance(3.0);     // the profile opens after the release and listens 0.5 s later
    game.touch(320, 600);  // closes the profile, which starts the class's story
    // Ends the story directly instead of playing it through, so that the dialog can be opened
    // again.
    home->storyPlayer().closeStory();
    game.advance(0.5);
    openDialog(1);
    ASSERT_TRUE(game.tap("btnAdd"));
    // Two members with the item's factor: 2 * 0.1 * 2 = 0.4.
    EXPECT_EQ(headingText(1, TAG_HEADING_RIGHT), "0.4    /sec");
}

TEST_F(ClassesTest, ReleaseRemovesTheTutorialArrow) {
    setText("current_count", "1000");
    enterHome();
    // A plain node is enough, because the arrow is looked up by its tag on the square and not by
    // its type.
    engine::Node* arrow = engine::Node::create();
    home->square->addChild(arrow, 1500, TAG_ARROW);
    openDialog(1);
    ASSERT_TRUE(game.tap("btnRelease"));
    EXPECT_EQ(home->square->getChildByTag(TAG_ARROW), nullptr);
}

// A troupe that has not joined keeps its name to itself, but the dialog
// still shows a plate where the name goes: the price stands right under it
// and starts at its left edge, not under a gap as tall as the plate and the
// member count together.
TEST_F(ClassesTest, AnUnreleasedClassShowsAnUnknownNamePlateRightAboveItsPrice) {
    enterHome();
    openDialog(1);
    engine::Node* holder = engine::ui::Helper::seekWidgetByName(panel(), "imgLabel");
    ASSERT_NE(holder, nullptr);
    // Exactly one child, so the unknown plate does not lie on top of a placeholder.
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    auto* plate = dynamic_cast<engine::ui::ImageView*>(holder->getChildren()[0]);
    ASSERT_NE(plate, nullptr);
    EXPECT_FALSE(plate->getImageName().empty()) << "the plate shows a picture";
    // Compares the boxes as drawn rather than the nodes' positions, which depend on anchors and
    // parents.
    const engine::Rect plateBox = engine::drawnBox(*plate);
    const engine::Rect priceBox = engine::drawnBox(*panelLabel(TAG_PRICE_LABEL));
    ASSERT_GT(plateBox.size.height, 0);
    // y grows upwards, so the gap is the plate's lower edge minus the price's upper edge. A plate
    // ending at 300 over a price reaching 290 leaves 10 and passes; a negative gap would mean they
    // overlap.
    EXPECT_GE(plateBox.getMinY(), priceBox.getMaxY()) << "the plate stays off the price";
    EXPECT_LE(plateBox.getMinY() - priceBox.getMaxY(), 20) << "and right above it";
    EXPECT_NEAR(plateBox.getMinX(), priceBox.getMinX(), 5) << "the price starts under the plate";

    // Released, the class's own plate takes the unknown one's place.
    setMembers(1, 1);
    openDialog(1);
    // Looked up again because the second dialog replaced the first, and the earlier holder went
    // with it.
    holder = engine::ui::Helper::seekWidgetByName(panel(), "imgLabel");
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    // The class's own plate is a sprite, while the unknown one was an image view, so the cast also
    // shows that the plate was exchanged.
    auto* name = dynamic_cast<engine::Sprite*>(holder->getChildren()[0]);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getSpriteFrameName(), "name_chara_1.png");
}
