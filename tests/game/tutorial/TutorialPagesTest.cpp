/*
 * Opens the tutorial's dialog pages straight on a home scene and checks their look, the order they
 * follow and what each OK leaves behind. A test calls enterHome first, since the fixture's other
 * helpers read the home pointer it sets. openPage then waits out the pop-in, and pressOk taps and
 * gives the dialog time to close. The tutorial step lives in the GameManager singleton, which
 * SetUp puts back to Start, so a changed step comes from the test itself.
 */
#include <gtest/gtest.h>

#include "TutorialFixture.h"

// Each page opens its own layout with its own text and picture.
struct PageCase {
    int page;
    int picture;  // 0: none
    bool tagged;  // the text carries the text-label tag
};

class TutorialPageLookTest : public TutorialTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(TutorialPageLookTest, ShowsItsTextAndOnlyItsPicture) {
    const PageCase c = GetParam();
    enterHome();
    openPage(c.page);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(home->getChildByTag(TAG_DIALOG), page());
    EXPECT_EQ(page()->getLocalZOrder(), Z_DIALOG);
    EXPECT_EQ(home->tutorialPage, c.page);
    EXPECT_EQ(pageText(), settingsText(c.page));
    EXPECT_EQ(pageLabel()->getTag() == 2020, c.tagged);
    // All four pictures are checked, so one left visible by mistake fails too. With picture 0, as
    // on pages 1 and 6, no n matches and all four must be hidden.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(pictureVisible(n), n == c.picture) << "picture " << n;
    }
    EXPECT_EQ(panel()->getScale(), 1.0f) << "the pop-in has settled";
}

INSTANTIATE_TEST_SUITE_P(Pages, TutorialPageLookTest,
                         ::testing::Values(PageCase{1, 0, false}, PageCase{2, 1, true}, PageCase{3, 2, true},
                                           PageCase{5, 4, true}, PageCase{6, 0, true}));

TEST_F(TutorialTest, PagesThatDoNotExistOpenNothing) {
    enterHome();
    // Page 4 counts as missing here because it is reached only through page 3's OK, never opened
    // by number.
    for (int bad : {0, 4, 7, -1}) {
        home->createTutorialDialog(bad);
        game.advance(0.1);
        EXPECT_EQ(page(), nullptr) << "page " << bad;
        EXPECT_EQ(home->tutorialPage, 0);
    }
    EXPECT_EQ(logged("there is no tutorial page"), 4);
}

// Page 3's OK turns it into page 4 in place; the next OK on the same dialog
// acts as page 4.
TEST_F(TutorialTest, PageThreeTurnsIntoPageFourAndItsSecondOkActsAsPageFour) {
    enterHome();
    GameManager::getInstance()->tutorialStep = TutorialStep::GuestVisit;
    openPage(3);
    // Kept to prove by address that the OK changes this dialog instead of building a new one.
    engine::Node* dialog = page();
    pressOk();
    EXPECT_EQ(page(), dialog) << "the dialog stays";
    EXPECT_EQ(home->tutorialPage, 4);
    EXPECT_EQ(pageText(), settingsText(4));
    EXPECT_FALSE(pictureVisible(2));
    EXPECT_TRUE(pictureVisible(3));
    // The count adds up from enterHome, which clears the record: 1 after the first OK, 2 after the
    // second.
    EXPECT_EQ(effectPlays(21), 1);
    EXPECT_EQ(arrow(), nullptr);

    pressOk();
    EXPECT_EQ(page(), nullptr);
    ASSERT_NE(arrow(), nullptr);
    EXPECT_EQ(arrow()->getPosition(), engine::Vec2(500, 390));
    EXPECT_EQ(arrow()->getRotation(), 180);
    EXPECT_EQ(arrow()->getLocalZOrder(), Z_TUTORIAL_ARROW);
    EXPECT_EQ(effectPlays(21), 2);
}

TEST_F(TutorialTest, UpdateLeavesEveryPageButThreeAlone) {
    enterHome();
    // Page 3 is left out because the update would turn it into page 4. Each openPage replaces the
    // page before it, so no OK is needed in between.
    for (int n : {1, 2, 5, 6}) {
        openPage(n);
        home->updateTutorialDialog();
        EXPECT_EQ(home->tutorialPage, n);
        EXPECT_EQ(pageText(), settingsText(n));
    }
}

// What each closing OK leaves behind on the square and in the tutorial step.
struct OkCase {
    int page;
    bool arrowShown;
    // Position and rotation are compared only when arrowShown is true; page 5's values are
    // fillers.
    engine::Vec2 position;
    float rotation;
    int step;
};

class TutorialOkTest : public TutorialTest, public ::testing::WithParamInterface<OkCase> {};

TEST_P(TutorialOkTest, ClosesThePageAndPlacesTheArrow) {
    const OkCase c = GetParam();
    enterHome();
    // An arrow left from an earlier step: never two on the square.
    home->square->addChild(engine::Node::create(), 1, TAG_ARROW);
    openPage(c.page);
    pressOk();
    EXPECT_EQ(page(), nullptr);
    EXPECT_EQ(effectPlays(21), 1);
    // The bare node added above carries the arrow's tag, so it is counted as well: pages 1 and 2
    // must replace it, page 5 must remove it.
    EXPECT_EQ(arrows(), c.arrowShown ? 1 : 0);
    if (c.arrowShown) {
        EXPECT_EQ(arrow()->getPosition(), c.position);
        EXPECT_EQ(arrow()->getRotation(), c.rotation);
    }
    // Of these cases only page 2 moves the step, from Start to Tap.
    EXPECT_EQ(GameManager::getInstance()->tutorialStep, c.step);
}

INSTANTIATE_TEST_SUITE_P(Pages, TutorialOkTest,
                         ::testing::Values(OkCase{1, true, {586, -5}, 180, TutorialStep::Start},
                                           OkCase{2, true, {640 * 0.5f + 3, -40}, 0, TutorialStep::Tap},
                                           OkCase{5, false, {}, 0, TutorialStep::Start}));

TEST_F(TutorialTest, PageFiveStartsTheTutorialStoryEvenWithoutAnArrow) {
    enterHome();
    openPage(5);
    ASSERT_EQ(arrow(), nullptr);
    pressOk();
    EXPECT_EQ(logged("scenarioStart: scenario 100"), 1);
}

// A page opened while another is up replaces it: the OK on screen is the
// OK of the page the tutorial is on.
TEST_F(TutorialTest, ALaterPageReplacesTheOneOnScreen) {
    enterHome();
    openPage(1);
    openPage(2);
    EXPECT_EQ(pagesOnScreen(), 1);
    EXPECT_EQ(pageText(), settingsText(2));
    pressOk();
    EXPECT_EQ(pagesOnScreen(), 0);
    // Tap is what page 2's OK sets; page 1's OK would have left Start.
    EXPECT_EQ(GameManager::getInstance()->tutorialStep, TutorialStep::Tap);
}

TEST_F(TutorialTest, TheArrowArmaturePlaysItsLoopCentred) {
    enterHome();
    engine::Armature* made = home->getArrowAnimation(90);
    ASSERT_TRUE(made->hasData());
    EXPECT_EQ(made->getArmatureName(), "ArrowAnimation");
    EXPECT_EQ(made->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(made->getRotation(), 90);
    // The armature comes back without a parent, so placing it on the square is left to the caller.
    EXPECT_EQ(made->getParent(), nullptr);
    EXPECT_TRUE(made->getAnimation()->isPlaying());
}
