// The turning wheel button on the home square: what each press opens.

#include <gtest/gtest.h>

#include "WheelFixture.h"
#include "core/IndexedName.h"
#include "engine/render/DrawnBox.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"

namespace {

constexpr const char* TODAY = "2027-01-01";  // the harness's clock, in UTC+9
constexpr const char* YESTERDAY = "2026-12-31";

struct PressCase {
    const char* what;
    bool released;
    const char* lastThrowDate;
    int countBefore;
    bool wheelOpens;
    int countAfter;
};

class RouletteButtonCases : public WheelTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(RouletteButtonCases, OpensTheWheelOnceADayAndTheTimeOutOtherwise) {
    const PressCase& c = GetParam();
    store().setBoolForKey("release_roulette", c.released);
    store().setStringForKey("daily_free_roulette_date", c.lastThrowDate);
    store().setIntegerForKey("daily_roulette_count", c.countBefore);
    store().flush();
    enterHome();
    EXPECT_EQ(home->square->getChildByTag(TAG_ARROW) != nullptr, !c.released) << c.what;
    ASSERT_TRUE(game.tap("btnHomeRoulette"));
    EXPECT_TRUE(store().getBoolForKey("release_roulette", false)) << c.what;
    EXPECT_EQ(home->square->getChildByTag(TAG_ARROW), nullptr) << c.what;
    EXPECT_EQ(dialog("dialogRoulette") != nullptr, c.wheelOpens) << c.what;
    EXPECT_EQ(home->getChildByTag(TAG_ROULETTE_TIMEOUT_DIALOG) != nullptr, !c.wheelOpens) << c.what;
    EXPECT_EQ(store().getIntegerForKey("daily_roulette_count", -1), c.countAfter) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Wheel, RouletteButtonCases,
    ::testing::Values(PressCase{"first press, thrown today through the help", false, TODAY, 1, false, 1},
                      PressCase{"first press, thrown on an earlier day", false, YESTERDAY, 1, true, 1},
                      PressCase{"first press, never thrown", false, "", 0, true, 0},
                      PressCase{"later press on a new day resets the count", true, YESTERDAY, 3, true, 0},
                      PressCase{"later press on the same day", true, TODAY, 2, false, 2}));

TEST_F(WheelTest, PressBeforeTheTutorialEndsOnlyGrowsAndShrinks) {
    store().setBoolForKey("tutorial_end", false);
    store().flush();
    enterHome();
    engine::Node* sprite = home->square->getChildByName("rouletteButton");
    ASSERT_NE(sprite, nullptr);
    auto* button = sprite->getChildByName("btnHomeRoulette");
    EXPECT_EQ(home->square->getChildByTag(TAG_ARROW), nullptr) << "no wheel arrow before the tutorial ends";
    home->onRouletteButton(button, engine::ui::Widget::TouchEventType::BEGAN);
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.1f);
    home->onRouletteButton(button, engine::ui::Widget::TouchEventType::CANCELED);
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.0f);
    home->onRouletteButton(button, engine::ui::Widget::TouchEventType::BEGAN);
    home->onRouletteButton(button, engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.0f);
    EXPECT_EQ(dialog("dialogRoulette"), nullptr);
    EXPECT_EQ(home->getChildByTag(TAG_ROULETTE_TIMEOUT_DIALOG), nullptr);
    EXPECT_FALSE(store().getBoolForKey("release_roulette", false));
}

TEST_F(WheelTest, ButtonTurns270DegreesASecond) {
    enterHome();
    engine::Node* sprite = home->square->getChildByName("rouletteButton");
    const float before = sprite->getRotation();
    game.advance(1.0);
    EXPECT_NEAR(sprite->getRotation() - before, 270, 0.5);
}

TEST_F(WheelTest, TheArrowShowsFromTheTutorialEndUntilTheFirstPress) {
    enterHome();
    EXPECT_NE(home->square->getChildByTag(TAG_ARROW), nullptr);
    ASSERT_TRUE(game.tap("btnHomeRoulette"));
    EXPECT_EQ(home->square->getChildByTag(TAG_ARROW), nullptr);
    enterHome();
    EXPECT_EQ(home->square->getChildByTag(TAG_ARROW), nullptr) << "the press is saved";
}

TEST_F(WheelTest, OnlyTheFirstHelpCloseOpensTheWheel) {
    store().setBoolForKey("is_roulette_help_dialog", false);
    store().flush();
    enterHome();
    // Unseen, the help opens as the scene is entered.
    game.advance(0.5);
    ASSERT_TRUE(game.tap("dialogRouletteHelp/imgDialog/btnClose"));
    EXPECT_TRUE(store().getBoolForKey("is_roulette_help_dialog", false));
    ASSERT_NE(dialog("dialogRoulette"), nullptr);
    game.advance(1.0);
    ASSERT_TRUE(game.tap("dialogRoulette/imgDialog/btnHelp"));
    game.advance(0.5);
    ASSERT_TRUE(game.tap("dialogRouletteHelp/imgDialog/btnClose"));
    game.advance(1.0);
    EXPECT_EQ(dialogCount("dialogRoulette"), 1);
    EXPECT_EQ(dialog("dialogRouletteHelp"), nullptr);
}

// With the help unseen (the app promotion took the entry), the wheel's own
// help button opens the help; its first close must not open a second wheel
// over the first, or the day's free throw could be thrown twice.
TEST_F(WheelTest, TheFirstHelpCloseOverAnOpenWheelOpensNoSecondOne) {
    for (int n = 1; n <= 6; ++n) {
        store().setIntegerForKey(indexedName("class%02d_count", n).c_str(), 1);
    }
    store().setBoolForKey("is_roulette_help_dialog", false);
    store().flush();
    enterHome();
    game.advance(0.5);
    ASSERT_EQ(dialog("dialogRouletteHelp"), nullptr) << "the app promotion came first";
    ASSERT_TRUE(game.tap("dialogAppPr/imgDialog/btnClose"));
    game.advance(0.5);

    ASSERT_TRUE(game.tap("btnHomeRoulette"));
    game.advance(0.5);
    ASSERT_TRUE(game.tap("dialogRoulette/imgDialog/btnHelp"));
    game.advance(0.5);
    ASSERT_TRUE(game.tap("dialogRouletteHelp/imgDialog/btnClose"));
    EXPECT_TRUE(store().getBoolForKey("is_roulette_help_dialog", false)) << "the help is seen all the same";
    game.advance(0.5);
    EXPECT_EQ(dialogCount("dialogRoulette"), 1);

    // The one wheel throws once; its result is the only one.
    engine::Random::queue({65, 0});
    ASSERT_TRUE(game.tap("dialogRoulette/imgDialog/btnThrow"));
    game.advance(8.0);
    EXPECT_EQ(store().getIntegerForKey("daily_roulette_count", 0), 1);
    EXPECT_EQ(dialogCount("dialogRouletteResult"), 1);
}

// The same player threw today from the wheel button and meets the help at the
// next entry: its first close is no second free throw.
TEST_F(WheelTest, TheFirstHelpCloseAfterTodaysThrowOpensNoWheel) {
    store().setBoolForKey("is_roulette_help_dialog", false);
    store().setBoolForKey("release_roulette", true);
    store().setStringForKey("daily_free_roulette_date", TODAY);
    store().setIntegerForKey("daily_roulette_count", 1);
    store().flush();
    enterHome();
    game.advance(0.5);
    ASSERT_TRUE(game.tap("dialogRouletteHelp/imgDialog/btnClose"));
    EXPECT_TRUE(store().getBoolForKey("is_roulette_help_dialog", false));
    game.advance(0.5);
    EXPECT_EQ(dialogCount("dialogRoulette"), 0);
    EXPECT_EQ(dialogCount("dialogRouletteHelp"), 0);

    // On a later day the button opens the day's free throw as ever.
    engine::Clock::advance(24 * 3600);
    ASSERT_TRUE(game.tap("btnHomeRoulette"));
    game.advance(0.5);
    EXPECT_EQ(dialogCount("dialogRoulette"), 1);
    EXPECT_EQ(store().getIntegerForKey("daily_roulette_count", -1), 0);
}

// A wheel that is closing is no longer the open one: a wheel asked for
// during its fade (a reward video's return, say) opens.
TEST_F(WheelTest, AWheelClosingMakesRoomForTheNext) {
    enterHome();
    ASSERT_NE(openWheel({65, 0}), nullptr);
    home->createRouletteDialog();
    ASSERT_TRUE(game.tap("dialogRoulette/imgDialog/btnClose"));
    home->createRouletteDialog();
    game.advance(0.5);
    EXPECT_EQ(dialogCount("dialogRoulette"), 1);
    EXPECT_NE(game.find("dialogRoulette/imgDialog/btnThrow"), nullptr);
}

}  // namespace

namespace {

// The seconds of a running wheel boost are read off the square at the home
// scene's first view, so they must not lie under the header.
TEST_F(WheelTest, TheBoostSecondsShowBelowTheHeader) {
    store().setBoolForKey("release_roulette", true);
    store().setBoolForKey("is_roulette_boost", true);
    store().setIntegerForKey("roulette_sec", 89);
    store().flush();
    enterHome();
    ASSERT_NE(home->boostTimeImage, nullptr);
    ASSERT_TRUE(home->boostTimeImage->isVisible());
    auto* seconds = dynamic_cast<engine::Label*>(home->boostTimeImage->getChildByTag(TAG_TIME_LABEL));
    ASSERT_NE(seconds, nullptr);
    EXPECT_EQ(seconds->getString(), "89");
    ASSERT_NE(home->header, nullptr);
    const engine::Rect header = engine::drawnBox(*home->header);
    const engine::Rect label = engine::drawnBox(*seconds);
    const engine::Rect box = engine::drawnBox(*home->boostTimeImage);
    EXPECT_FALSE(engine::overlaps(label, header)) << "the seconds lie under the header";
    EXPECT_FALSE(engine::overlaps(box, header)) << "the boost box lies under the header";
}

}  // namespace
