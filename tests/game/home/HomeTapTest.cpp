/*
 * Drives the home scene's tap handler and checks what a finished touch leaves behind: the four
 * saved counts, the sound, the rising label, a new walker, the class tab badge and the tutorial
 * step. A test first writes the saved values it needs and flushes them, then enters the scene,
 * then taps, so the scene starts from those values. The tests call the handler directly with a
 * touch type, except the last, which sends a touch through the harness. Where the running count
 * would disturb the result, the scene's callbacks are unscheduled before the tap.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "HomeFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace {

using Touch = engine::ui::Widget::TouchEventType;

// Counts over the whole audio record, which also holds what earlier steps played, so a test
// compares the number before and after its taps.
size_t tapSoundsPlayed() {
    const auto& record = engine::AudioEngine::getRecord();
    return static_cast<size_t>(std::count_if(record.begin(), record.end(), [](const engine::AudioCall& call) {
        return call.kind == engine::AudioCall::Kind::PlayEffect &&
               call.path.find("se26") != std::string::npos;
    }));
}

// Gives the labels in child order, which the timing test reads as oldest first. A tagged child
// that is not a Label comes back as a null entry, so a caller checks before using one.
std::vector<engine::Label*> risingLabels(const MainScene* home) {
    std::vector<engine::Label*> labels;
    for (engine::Node* child : home->tapButton->getChildren()) {
        if (child->getTag() == TAG_RISING_LABEL) {
            labels.push_back(dynamic_cast<engine::Label*>(child));
        }
    }
    return labels;
}

}  // namespace

TEST_F(HomeTest, ATapAddsTheLevelValueToTheCountsAndDropsTheTickFraction) {
    store().setIntegerForKey("fecundity_level", 2);  // 5 a tap
    // The fraction is cut, not rounded: 1234.567890 becomes 1234, and 5 more gives 1239. Rounding
    // first would give 1240.
    store().setStringForKey("current_count", "1234.567890");
    store().setStringForKey("total_count", "99");
    store().setStringForKey("tap_fecundity_count", "7");
    store().setStringForKey("tap_count", "3");
    store().flush();
    MainScene* home = enterHome();
    home->stopAllActions();
    home->unscheduleAllCallbacks();  // the count tick would rewrite the count
    // Read once the scene is entered, so the flushes made while building it are not counted.
    const uint64_t flushes = store().getFlushRequestCount();
    home->onTapButton(home->tapButton, Touch::ENDED);
    EXPECT_EQ(store().getStringForKey("current_count"), "1239");
    EXPECT_EQ(store().getStringForKey("total_count"), "104");
    EXPECT_EQ(store().getStringForKey("tap_fecundity_count"), "12");
    EXPECT_EQ(store().getStringForKey("tap_count"), "4");
    EXPECT_EQ(store().getFlushRequestCount(), flushes + 2)
        << "one for the four keys, one for the sound's handle";
}

TEST_F(HomeTest, OnlyTheTouchEndActs) {
    MainScene* home = enterHome();
    // The walker counter also shows whether a touch was handled, since a finished tap lets one
    // walker in.
    const int serial = GameManager::getInstance()->squareGuestCounter;
    for (Touch type : {Touch::BEGAN, Touch::MOVED, Touch::CANCELED}) {
        home->onTapButton(home->tapButton, type);
    }
    EXPECT_EQ(store().getStringForKey("tap_count", "0"), "0");
    EXPECT_EQ(GameManager::getInstance()->squareGuestCounter, serial);
    EXPECT_TRUE(risingLabels(home).empty());
}

TEST_F(HomeTest, CountsNearTheLimitStopThereInsteadOfWrapping) {
    // The largest signed 64-bit value, so adding even 1 would overflow.
    store().setStringForKey("current_count", "9223372036854775807");
    store().flush();
    MainScene* home = enterHome();
    home->unscheduleAllCallbacks();
    home->onTapButton(home->tapButton, Touch::ENDED);
    EXPECT_EQ(store().getStringForKey("current_count"), "9223372036854775807");
}

TEST_F(HomeTest, BeforeTheTutorialTapsCountOnlyAtTheTapStep) {
    store().setBoolForKey("tutorial_end", false);
    store().flush();
    GameManager* manager = GameManager::getInstance();
    manager->tutorialStep = TutorialStep::Start;
    MainScene* home = enterHome();
    home->unscheduleAllCallbacks();
    // Stands in for the tutorial's arrow: the handler reaches it through its tag under the square,
    // and the test watches it turn and move.
    engine::Node* arrow = engine::Node::create();
    home->square->addChild(arrow, 500, TAG_ARROW);

    const size_t sounds = tapSoundsPlayed();
    home->onTapButton(home->tapButton, Touch::ENDED);
    EXPECT_EQ(store().getStringForKey("tap_count", "0"), "0") << "step 0 refuses the tap";
    EXPECT_EQ(tapSoundsPlayed(), sounds) << "and plays nothing";

    manager->tutorialStep = TutorialStep::Tap;
    // Fourteen taps leave the step as it is; the fifteenth, after the loop, ends it.
    for (int i = 1; i <= 14; ++i) {
        home->onTapButton(home->tapButton, Touch::ENDED);
    }
    EXPECT_EQ(manager->tutorialStep, TutorialStep::Tap);
    EXPECT_EQ(arrow->getRotation(), 0);
    home->onTapButton(home->tapButton, Touch::ENDED);
    EXPECT_EQ(store().getStringForKey("tap_count"), "15");
    EXPECT_EQ(manager->tutorialStep, TutorialStep::AddMembers);
    EXPECT_EQ(arrow->getRotation(), 180);
    EXPECT_EQ(arrow->getPosition(), engine::Vec2(586, -5));

    // The step is now AddMembers, so this tap adds neither a count nor a sound: 17 calls in this
    // test give 15 of each.
    home->onTapButton(home->tapButton, Touch::ENDED);
    EXPECT_EQ(store().getStringForKey("tap_count"), "15") << "the sixteenth waits for the tutorial's end";
    EXPECT_EQ(tapSoundsPlayed(), sounds + 15);
}

// The badge is raised when the count after the tap equals a lamp's threshold and that lamp is
// above the current level: 1499 + 1 = 1500 is lamp 5, above level 3, while 1500 + 1 = 1501 is
// already past it.
struct BadgeCase {
    int level;
    int tapsBefore;  // "tap_count" before the tap
    bool badge;
};

class TapBadgeTest : public HomeTest, public ::testing::WithParamInterface<BadgeCase> {};

// Thresholds in the sample table: lamp 2 at 50, 3 at 200, 5 at 1500, 8 at 20000.
TEST_P(TapBadgeTest, RaisesTheClassTabBadgeOnlyAtAHigherLampsExactThreshold) {
    store().setIntegerForKey("fecundity_level", GetParam().level);
    store().setStringForKey("tap_count", std::to_string(GetParam().tapsBefore));
    // Cleared first, so a badge seen at the end was raised during this test.
    store().setBoolForKey("tab_batch_class", false);
    store().flush();
    MainScene* home = enterHome();
    home->unscheduleAllCallbacks();
    home->onTapButton(home->tapButton, Touch::ENDED);
    EXPECT_EQ(store().getBoolForKey("tab_batch_class", false), GetParam().badge);
}

// With 19999 taps the next one reaches lamp 8 at 20000: level 7 gets the badge, while level 8
// already has that lamp.
INSTANTIATE_TEST_SUITE_P(Thresholds, TapBadgeTest,
                         ::testing::Values(BadgeCase{3, 1499, true}, BadgeCase{3, 1498, false},
                                           BadgeCase{3, 1500, false}, BadgeCase{1, 49, true},
                                           BadgeCase{3, 199, false},  // lamp 3 is the current level
                                           BadgeCase{7, 19999, true}, BadgeCase{8, 19999, false}));

// The text of one tap's value at a level. The amounts from a thousand up have a comma and end with
// a space, which the comparison includes.
struct LabelCase {
    int level;
    const char* text;
};

class RisingLabelTextTest : public HomeTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(RisingLabelTextTest, ShowsTheAmountGroupedFromAThousand) {
    store().setIntegerForKey("fecundity_level", GetParam().level);
    store().flush();
    MainScene* home = enterHome();
    home->onTapButton(home->tapButton, Touch::ENDED);
    std::vector<engine::Label*> labels = risingLabels(home);
    ASSERT_EQ(labels.size(), 1u);
    ASSERT_NE(labels[0], nullptr);
    EXPECT_EQ(labels[0]->getString(), GetParam().text);
    EXPECT_EQ(labels[0]->getLocalZOrder(), 1);
    EXPECT_EQ(labels[0]->getPosition(),
              engine::Vec2(home->tapButton->getContentSize().width * 0.5f + 10, 80));
}

INSTANTIATE_TEST_SUITE_P(Amounts, RisingLabelTextTest,
                         ::testing::Values(LabelCase{1, "+1"}, LabelCase{4, "+80"}, LabelCase{6, "+1,200 "},
                                           LabelCase{8, "+20,000 "}));

// A label rises 80 units in 3 s. After 1.0 + 2.1 s the first is 3.1 s old and gone, while the
// second, 2.1 s old, stands at 80 + 80 * 0.7 = 136. One more second takes it past 3 s too.
TEST_F(HomeTest, RisingLabelsLeaveInTheOrderTheyCame) {
    MainScene* home = enterHome();
    home->onTapButton(home->tapButton, Touch::ENDED);
    game.advance(1.0);
    home->onTapButton(home->tapButton, Touch::ENDED);
    std::vector<engine::Label*> labels = risingLabels(home);
    ASSERT_EQ(labels.size(), 2u);
    engine::Label* second = labels[1];
    game.advance(2.1);
    labels = risingLabels(home);
    ASSERT_EQ(labels.size(), 1u) << "the first label's rise has ended";
    EXPECT_EQ(labels[0], second);
    EXPECT_FLOAT_EQ(second->getPositionY(), 80 + 80 * (2.1f / 3));
    game.advance(1.0);
    EXPECT_TRUE(risingLabels(home).empty());
}

TEST_F(HomeTest, EveryTapLetsOneMoreWalkerInAndFocusesTheScrollView) {
    MainScene* home = enterHome();
    const int serial = GameManager::getInstance()->squareGuestCounter;
    home->onTapButton(home->tapButton, Touch::ENDED);
    home->onTapButton(home->tapButton, Touch::ENDED);
    EXPECT_EQ(GameManager::getInstance()->squareGuestCounter, serial + 2);
    // A walker's tag is the base plus the counter as it was before the walker entered, so the
    // second tap's walker has serial + 1.
    EXPECT_NE(home->square->getChildByTag(TAG_WALKER_BASE + serial + 1), nullptr);
    EXPECT_TRUE(home->scrollView->isFocused());
}

TEST_F(HomeTest, TheTapTargetAnswersATouchOnceTheSceneIsEntered) {
    MainScene* home = enterHome();
    // The touch is aimed at the widget by name, so this also covers the button's connection to the
    // handler, which the direct calls skip.
    ASSERT_TRUE(game.tap("tapButton"));
    EXPECT_EQ(store().getStringForKey("tap_fecundity_count", "0"), "1");
    EXPECT_EQ(home->tapButton->getName(), "tapButton");
}
