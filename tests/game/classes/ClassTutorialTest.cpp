#include <gtest/gtest.h>

#include "ClassesFixture.h"
#include "engine/ui/Button.h"

// The home scene during the tutorial: only class 1 opens, and only at the
// steps where the tutorial sends the player there.
class ClassTutorialTest : public ClassesTest {
protected:
    void SetUp() override {
        ClassesTest::SetUp();
        setBool("tutorial_end", false);
    }
};

struct StepCase {
    int step;
    bool opens;
};

class TutorialLevelUpTest : public ClassTutorialTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(TutorialLevelUpTest, ClassOneOpensOnlyAtTheStartAndWhenAddingMembers) {
    setMembers(1, 1);
    enterHome();
    GameManager::getInstance()->tutorialStep = GetParam().step;
    ASSERT_TRUE(game.tap("imgClass01/btnLvUp"));
    EXPECT_EQ(dialogRoot() != nullptr, GetParam().opens);
    EXPECT_EQ(effectPlays(21), GetParam().opens ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialLevelUpTest,
    ::testing::Values(StepCase{TutorialStep::Start, true}, StepCase{TutorialStep::Tap, false},
                      StepCase{TutorialStep::AddMembers, true}, StepCase{TutorialStep::MembersAdded, false},
                      StepCase{TutorialStep::GuestVisit, false}, StepCase{TutorialStep::StoryDone, false}));

TEST_F(ClassTutorialTest, OtherClassesStayClosedUntilTheTutorialEnds) {
    setMembers(1, 10);
    enterHome();
    GameManager::getInstance()->tutorialStep = TutorialStep::AddMembers;
    ASSERT_TRUE(game.tap("imgClass02/btnLvUp"));
    EXPECT_EQ(dialogRoot(), nullptr);
}

// The ninth member added since launch ends this part of the tutorial: the
// dialog closes, and its closing moves the tutorial on to the guest visit.
TEST_F(ClassTutorialTest, TheNinthMemberClosesTheDialogAndMovesTheTutorialOn) {
    setText("current_count", "100000");
    setMembers(1, 1);
    enterHome();
    GameManager* manager = GameManager::getInstance();
    manager->tutorialStep = TutorialStep::AddMembers;
    manager->tutorialPurchaseCount = 0;
    ASSERT_TRUE(game.tap("imgClass01/btnLvUp"));
    game.advance(1.0);
    for (int i = 1; i <= 8; ++i) {
        ASSERT_TRUE(game.tap("btnAdd"));
        EXPECT_EQ(manager->tutorialStep, TutorialStep::AddMembers) << "member " << i;
    }
    EXPECT_TRUE(dialogRoot()->isVisible());
    ASSERT_TRUE(game.tap("btnAdd"));
    EXPECT_EQ(members(1), 10);
    EXPECT_EQ(manager->tutorialPurchaseCount, 9);
    EXPECT_EQ(manager->tutorialStep, TutorialStep::MembersAdded);
    EXPECT_TRUE(home->releaseBusy);

    // Further presses while the dialog fades do nothing, the close button included.
    ASSERT_TRUE(game.tap("btnAdd"));
    EXPECT_EQ(members(1), 10);
    EXPECT_FALSE(dynamic_cast<engine::ui::Button*>(game.find("btnClose"))->isEnabled());

    game.advance(0.2);
    // The classes dialog is gone; what stands at its place is tutorial page 3.
    ASSERT_NE(dialogRoot(), nullptr);
    EXPECT_EQ(dialogRoot()->getName(), TUTORIAL_DIALOG_NAME);
    EXPECT_EQ(manager->tutorialStep, TutorialStep::GuestVisit);
    EXPECT_TRUE(home->releaseBusy) << "purchases wait for the tutorial to rebuild the scene";
}

TEST_F(ClassTutorialTest, MembersAddedBeforeCountTowardsTheGoal) {
    setText("current_count", "100000");
    setMembers(1, 1);
    enterHome();
    GameManager* manager = GameManager::getInstance();
    manager->tutorialStep = TutorialStep::AddMembers;
    manager->tutorialPurchaseCount = 8;
    ASSERT_TRUE(game.tap("imgClass01/btnLvUp"));
    game.advance(1.0);
    ASSERT_TRUE(game.tap("btnAdd"));
    EXPECT_EQ(manager->tutorialStep, TutorialStep::MembersAdded);
    EXPECT_EQ(members(1), 2);
}

TEST_F(ClassesTest, AfterTheTutorialTheNinthMemberIsJustAMember) {
    setText("current_count", "100000");
    setMembers(1, 1);
    enterHome();
    GameManager* manager = GameManager::getInstance();
    manager->tutorialPurchaseCount = 8;
    openDialog(1);
    ASSERT_TRUE(game.tap("btnAdd"));
    EXPECT_EQ(manager->tutorialStep, TutorialStep::Start);
    EXPECT_FALSE(home->releaseBusy);
    EXPECT_TRUE(dialogRoot()->isVisible());
}

// The first release, during the tutorial, goes through the tutorial's handler
// of line 1 and removes the pointing arrow.
TEST_F(ClassTutorialTest, TheFirstReleaseWorksAtTheStart) {
    setText("current_count", "150");
    enterHome();
    home->square->addChild(engine::Node::create(), 1500, TAG_ARROW);
    ASSERT_TRUE(game.tap("imgClass01/btnLvUp"));
    game.advance(1.0);
    ASSERT_TRUE(game.tap("btnRelease"));
    EXPECT_TRUE(flag("class1_release"));
    EXPECT_EQ(members(1), 1);
    EXPECT_EQ(home->square->getChildByTag(TAG_ARROW), nullptr);
}
