#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "engine/events/NotificationCenter.h"

// The last page's OK: the starting bonus on the integer part of the saved
// counts, "tutorial_end" saved, the tabs open and the notification posted.
class TutorialEndTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        enterHome();
        engine::NotificationCenter::getInstance()->addObserver(
            this, [this](engine::Ref*) { ++endNotices; }, "tutorial_end");
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        TutorialTest::TearDown();
    }
    int endNotices = 0;
};

struct RewardCase {
    const char* saved;
    const char* stored;
};

class TutorialRewardTest : public TutorialEndTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(TutorialRewardTest, AddsTheBonusToTheIntegerPartOfBothCounts) {
    setText("current_count", GetParam().saved);
    setText("total_count", GetParam().saved);
    openPage(6);
    // Read at once: the next count tick writes the count back as six-decimal text.
    ASSERT_TRUE(game.tap("btnOk"));
    EXPECT_EQ(text("current_count"), GetParam().stored);
    EXPECT_EQ(text("total_count"), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Counts, TutorialRewardTest,
                         ::testing::Values(RewardCase{"150", "450"}, RewardCase{"150.500000", "450"},
                                           RewardCase{"", "300"},
                                           // Past the 32-bit range the sum is still exact.
                                           RewardCase{"3000000000.000000", "3000000300"},
                                           // At the 64-bit limit it holds instead of wrapping negative.
                                           RewardCase{"9223372036854775807", "9223372036854775807"}));

TEST_F(TutorialEndTest, EndsTheTutorialOpensTheTabsAndTellsTheScene) {
    GameManager::getInstance()->tutorialStep = TutorialStep::StoryDone;
    ASSERT_FALSE(home->shopTabButton->isEnabled());
    openPage(6);
    pressOk();
    EXPECT_EQ(page(), nullptr);
    EXPECT_EQ(GameManager::getInstance()->tutorialStep, TutorialStep::Start);
    EXPECT_EQ(endNotices, 1);
    for (engine::ui::Button* tab : {home->homeTabButton, home->flowerTabButton, home->classTabButton,
                                    home->shopTabButton, home->recordTabButton}) {
        EXPECT_TRUE(tab->isEnabled());
    }
    // Saved for good: a new process keeps it.
    game.restart();
    EXPECT_TRUE(game.store().getBoolForKey("tutorial_end", false));
}

// The home scene meets the end: the arrow goes to the wheel button and the
// wheel's help opens; its close opens the wheel, as the player's first one.
TEST_F(TutorialEndTest, TheEndIntroducesTheWheel) {
    openPage(6);
    pressOk();
    auto* arrow = dynamic_cast<engine::Armature*>(home->square->getChildByTag(TAG_ARROW));
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getName(), "rouletteArrow");
    EXPECT_EQ(arrow->getLocalZOrder(), Z_SQUARE_ARROW);
    EXPECT_EQ(arrow->getPosition(), engine::Vec2(157, 425));
    ASSERT_NE(home->getChildByName("dialogRouletteHelp"), nullptr);
    EXPECT_EQ(home->getChildByName("dialogRouletteHelp")->getLocalZOrder(), Z_POPUP);

    game.advance(0.5);
    ASSERT_TRUE(game.tap("dialogRouletteHelp/imgDialog/btnClose"));
    EXPECT_TRUE(game.store().getBoolForKey("is_roulette_help_dialog", false));
    game.advance(0.5);
    EXPECT_EQ(home->getChildByName("dialogRouletteHelp"), nullptr);
    EXPECT_NE(game.find("dialogRoulette/imgDialog/btnThrow"), nullptr);
    EXPECT_NE(home->square->getChildByTag(TAG_ARROW), nullptr) << "until the button's first press";
}

TEST_F(TutorialEndTest, TheOpenedTabsSwitchTheScene) {
    openPage(6);
    pressOk();
    // The wheel's introduction covers the tabs until the player closes it.
    closeWheelIntroduction(game);
    ASSERT_TRUE(game.tap("btnShop"));
    game.advance(0.5);
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Shop);
}

// A second press while the page fades out must not pay the bonus again.
TEST_F(TutorialEndTest, APressDuringTheFadeOutPaysNothingMore) {
    setText("current_count", "150");
    home->unschedule("updateNaviBarLabel");  // the count tick would rewrite the count
    openPage(6);
    ASSERT_TRUE(game.tap("btnOk"));
    game.tap("btnOk");
    game.advance(0.2);
    EXPECT_EQ(text("current_count"), "450");
    EXPECT_EQ(endNotices, 1);
    EXPECT_EQ(effectPlays(21), 1);
}
