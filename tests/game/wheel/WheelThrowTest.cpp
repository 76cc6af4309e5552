// The wheel from its opening to the boost its result starts.

#include <gtest/gtest.h>

#include <cmath>

#include "WheelFixture.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

namespace {

// Plays the wheel through the real home scene: the throw, the result dialog and the boost that
// closing the dialog starts. Saved values go into the store before the scene is built, queued
// random values fix the draw, and taps and advanced time drive the rest. The checks read both the
// store and the nodes on screen, since the two must agree. The delays passed to advance follow the
// lengths of the animations and the boost's ticks, so a change of timing there has to be matched
// here.
float normalised(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its first operand: -3913 gives -313, which becomes 47.
    return r < 0 ? r + 360 : r;
}

TEST_F(WheelTest, ThrowStoresTheDayAndStopsTheDrawnSegmentUnderTheKnife) {
    store().setIntegerForKey("daily_roulette_count", 0);
    enterHome();
    engine::Node* wheelDialog = openWheel({65, 0});  // step 0: segment 5, x3, a turn of 3825
    ASSERT_NE(wheelDialog, nullptr);
    EXPECT_FALSE(child(wheelDialog, "imgBadge")->isVisible()) << "the free throw shows no badge";
    ASSERT_TRUE(game.tap("btnThrow"));
    EXPECT_EQ(child(wheelDialog, "imgBalloon"), nullptr);
    auto* wheel = dynamic_cast<engine::Sprite*>(
        wheelDialog->getChildByName("imgDialog")->getChildByName("rouletteWheel"));
    ASSERT_NE(wheel, nullptr);
    engine::Node* knife = wheel->getChildByName("rouletteKnife");
    ASSERT_NE(knife, nullptr);
    // The knife is a child of the wheel and turns with it, so it is set to the opposite of the
    // final angle before the spin: 3825 + 88 = 3913, which is 313 past ten full turns, and -313 is
    // 47.
    EXPECT_FLOAT_EQ(normalised(knife->getRotation()), 47) << "-(3825 + 88) mod 360";

    game.advance(5.7 + 0.3 + 0.1);
    // The default -1 tells a missing key from a stored count.
    EXPECT_EQ(store().getIntegerForKey("daily_roulette_count", -1), 1);
    EXPECT_EQ(store().getStringForKey("daily_free_roulette_date", ""), "2027-01-01");
    EXPECT_NEAR(normalised(wheel->getRotation()), 313, 0.01) << "88 + 45 x 5";
    // 313 + 47 is a full turn. Adding 180 keeps the compared angle away from the seam at 0, where
    // a tiny rounding error would read as almost 360.
    EXPECT_NEAR(normalised(wheel->getRotation() + knife->getRotation() + 180), 180, 0.01)
        << "the knife rests upright";

    game.advance(1.5);
    engine::Node* result = dialog("dialogRouletteResult");
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(child(result, "imgResult00")->isVisible());
    EXPECT_FALSE(child(result, "imgResult01")->isVisible());
    auto* number =
        dynamic_cast<engine::Sprite*>(child(result, "imgResult00")->getChildByName("resultNumber"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getSpriteFrameName(), "roulette_number03.png");
}

// The count and the date are written by the throw, not by opening the wheel, so a player who
// closes it keeps the day's free throw.
TEST_F(WheelTest, ClosingTheFreeWheelStoresNothing) {
    store().setIntegerForKey("daily_roulette_count", 0);
    enterHome();
    openWheel({65, 0});
    ASSERT_TRUE(game.tap("dialogRoulette/imgDialog/btnClose"));
    game.advance(1.0);
    EXPECT_EQ(dialog("dialogRoulette"), nullptr);
    EXPECT_EQ(store().getIntegerForKey("daily_roulette_count", -1), 0);
    EXPECT_EQ(store().getStringForKey("daily_free_roulette_date", "none"), "none");
}

TEST_F(WheelTest, PaidWheelCanOnlyBeLeftByThrowing) {
    store().setIntegerForKey("daily_roulette_count", 2);
    enterHome();
    // With a count of 2 the low percentage 5 does not steer the draw: step 1 stands and gives
    // segment 6.
    engine::Node* wheelDialog = openWheel({5, 1});
    EXPECT_FALSE(child(wheelDialog, "btnClose")->isVisible());
    EXPECT_TRUE(child(wheelDialog, "imgBadge")->isVisible());
    auto* wheel = dynamic_cast<engine::Sprite*>(
        wheelDialog->getChildByName("imgDialog")->getChildByName("rouletteWheel"));
    EXPECT_EQ(wheel->getSpriteFrameName(), "roulette_roll02.png");
    ASSERT_TRUE(game.tap("btnThrow"));
    // Just past the 7.6 s that the free throw's test needs from the tap to its result dialog.
    game.advance(7.7);
    EXPECT_EQ(store().getIntegerForKey("daily_roulette_count", -1), 3);
}

struct ResultCase {
    float multiplier;
    const char* group;
    const char* number;
    const char* text;
};

class WheelResultCases : public WheelTest, public ::testing::WithParamInterface<ResultCase> {};

// Opens the dialog directly, without a throw, and checks it before any time passes, so the
// pictures must be chosen while it is being built.
TEST_P(WheelResultCases, ShowsTheResultPictures) {
    const ResultCase& c = GetParam();
    enterHome();
    home->createRouletteResultDialog(c.multiplier);
    engine::Node* result = dialog("dialogRouletteResult");
    ASSERT_NE(result, nullptr);
    engine::Node* group = child(result, c.group);
    ASSERT_TRUE(group->isVisible());
    auto* number = dynamic_cast<engine::Sprite*>(group->getChildByName("resultNumber"));
    auto* text = dynamic_cast<engine::Sprite*>(group->getChildByName("resultText"));
    ASSERT_NE(number, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(number->getSpriteFrameName(), c.number);
    EXPECT_EQ(text->getSpriteFrameName(), c.text);
}

// Multipliers below 2 use the group imgResult01, the others imgResult00. The number picture
// follows the whole part, so 0.5 shows 00. In the rows of imgResult00 the text picture is the
// multiplier less 2: x5 shows text 03.
INSTANTIATE_TEST_SUITE_P(
    Wheel, WheelResultCases,
    ::testing::Values(ResultCase{0.5f, "imgResult01", "roulette_number00.png",
                                 "roulette_result01_text00.png"},
                      ResultCase{1, "imgResult01", "roulette_number01.png", "roulette_result01_text01.png"},
                      ResultCase{2, "imgResult00", "roulette_number02.png", "roulette_result00_text00.png"},
                      ResultCase{5, "imgResult00", "roulette_number05.png", "roulette_result00_text03.png"}));

TEST_F(WheelTest, ResultCloseStartsANinetySecondBoostThatEndsOnThe91stTick) {
    enterHome();
    home->createRouletteResultDialog(3);
    game.advance(0.5);
    ASSERT_TRUE(game.tap("dialogRouletteResult/imgDialog/btnClose"));
    // No time has passed since the tap: the boost is stored at the press, not when the dialog has
    // faded.
    EXPECT_DOUBLE_EQ(store().getDoubleForKey("roulette_mag", 0), 3);
    EXPECT_TRUE(store().getBoolForKey("is_roulette_boost", false));
    EXPECT_EQ(store().getIntegerForKey("roulette_sec", 0), 90);
    EXPECT_TRUE(home->boostTimeImage->isVisible());
    EXPECT_NE(home->square->getChildByTag(TAG_BOOST_EFFECT), nullptr);

    game.advance(0.2);  // the first tick comes after 0.1 s
    auto* seconds = dynamic_cast<engine::Label*>(home->boostTimeImage->getChildByTag(TAG_TIME_LABEL));
    ASSERT_NE(seconds, nullptr);
    EXPECT_EQ(seconds->getString(), "89");
    // Ticks fall at 0.1 s, 1.1 s and so on. By 89.2 s the one at 89.1 s has run, which is the
    // 90th, and the count is 0 with the boost still on.
    game.advance(89.0);  // 90 ticks in all
    EXPECT_EQ(store().getIntegerForKey("roulette_sec", -1), 0);
    EXPECT_TRUE(store().getBoolForKey("is_roulette_boost", false));
    EXPECT_EQ(seconds->getString(), "0");
    game.advance(1.0);  // the 91st
    // The default is the opposite of the expected value, so a missing key fails the check. The
    // seconds go back to 90 here, ready for the next boost.
    EXPECT_FALSE(store().getBoolForKey("is_roulette_boost", true));
    EXPECT_EQ(store().getIntegerForKey("roulette_sec", -1), 90);
    EXPECT_FALSE(home->boostTimeImage->isVisible());
    EXPECT_EQ(home->square->getChildByTag(TAG_BOOST_EFFECT), nullptr);
}

TEST_F(WheelTest, ANewResultRestartsTheRunningBoostWithoutASecondEffect) {
    enterHome();
    home->createRouletteResultDialog(2);
    game.advance(0.5);
    ASSERT_TRUE(game.tap("dialogRouletteResult/imgDialog/btnClose"));
    // Ticks from 0.1 s to 30.1 s make 31, which leaves about 59 seconds, well clear of the 90 that
    // the restart must bring back.
    game.advance(30.5);
    EXPECT_LT(store().getIntegerForKey("roulette_sec", 0), 70);
    // Both result dialogs have the same root name, so the first must be gone before a tap by path
    // can mean the second.
    game.advance(1.0);  // the first result dialog has faded out
    home->createRouletteResultDialog(5);
    game.advance(0.5);
    ASSERT_TRUE(game.tap("dialogRouletteResult/imgDialog/btnClose"));
    EXPECT_EQ(store().getIntegerForKey("roulette_sec", 0), 90);
    EXPECT_DOUBLE_EQ(store().getDoubleForKey("roulette_mag", 0), 5);
    int effects = 0;
    for (engine::Node* node : home->square->getChildren()) {
        effects += node->getTag() == TAG_BOOST_EFFECT ? 1 : 0;
    }
    EXPECT_EQ(effects, 1);
}

TEST_F(WheelTest, BoostRunningAtBuildShowsItsSecondsAndEffect) {
    // Written before enterHome, because the scene picks up a running boost while it is built.
    store().setBoolForKey("is_roulette_boost", true);
    store().setIntegerForKey("roulette_sec", 42);
    store().setDoubleForKey("roulette_mag", 2);
    store().flush();
    enterHome();
    auto* seconds = dynamic_cast<engine::Label*>(home->boostTimeImage->getChildByTag(TAG_TIME_LABEL));
    ASSERT_NE(seconds, nullptr);
    EXPECT_TRUE(home->boostTimeImage->isVisible());
    EXPECT_EQ(seconds->getString(), "42");
    EXPECT_NE(home->square->getChildByTag(TAG_BOOST_EFFECT), nullptr);
    // One tick falls within the first second, so the restored countdown goes on from 42 instead of
    // starting again at 90.
    game.advance(1.0);
    EXPECT_EQ(seconds->getString(), "41");
}

}  // namespace
