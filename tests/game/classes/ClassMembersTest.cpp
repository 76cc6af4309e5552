/*
 * Plays the dialog of a class that already has members: adding one, being refused, closing and
 * opening again. Each test sets the count and the members, enters home, opens the dialog and taps,
 * then compares the saved texts with what the dialog and the line show. The home scene's
 * releaseBusy ties the steps together: a refusal sets it, presses are ignored while it holds, and
 * the end of the shake or the closing of the dialog clears it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ClassesFixture.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"

namespace {

struct PriceCase {
    int n;
    int startMembers;
    std::vector<int64_t> prices;  // what each of the next members costs
    const char* nextPriceText;    // the dialog's price after them
};

// The queue figures standing on line n.
int queueFigures(engine::Node* line) {
    int figures = 0;
    for (engine::Node* child : line->getChildren()) {
        if (dynamic_cast<engine::Armature*>(child) != nullptr) {
            ++figures;
        }
    }
    return figures;
}

}  // namespace

class MemberPriceTest : public ClassesTest, public ::testing::WithParamInterface<PriceCase> {};

// Each member costs the base price grown by 1.15 per member already there,
// truncated; the dialog always shows the next price.
TEST_P(MemberPriceTest, EachMemberCostsFifteenPercentMoreThanTheLast) {
    const PriceCase& c = GetParam();
    setText("current_count", "100000");
    setMembers(c.n, c.startMembers);
    enterHome();
    openDialog(c.n);
    // A running copy of the count, from which each listed price is taken. All values are whole
    // numbers, so the saved text has to match exactly.
    double count = 100000;
    for (size_t i = 0; i < c.prices.size(); ++i) {
        // No time passes between the taps: a successful purchase must leave the button ready at
        // once.
        ASSERT_TRUE(game.tap("btnAdd"));
        count -= static_cast<double>(c.prices[i]);
        EXPECT_DOUBLE_EQ(std::stod(text("current_count")), count) << "member " << i + 1;
        EXPECT_EQ(members(c.n), c.startMembers + static_cast<int>(i) + 1);
    }
    EXPECT_EQ(panelText(TAG_PRICE_LABEL), c.nextPriceText);
    EXPECT_EQ(panelText(TAG_TEXT_LABEL), "Members: " + std::to_string(c.startMembers + c.prices.size()));
    EXPECT_FALSE(home->releaseBusy);
}

// Class 1 has a base price of 10: with one member 10 * 1.15 = 11.5 gives 11, with two 13.225 gives
// 13, with six 23.13 gives 23. The power is taken before truncating; growing the truncated 11
// would give 12 instead of 13. Class 2 starts from 120 and class 3 from 1500, and the last row
// also shows the separator in the dialog's text.
INSTANTIATE_TEST_SUITE_P(Prices, MemberPriceTest,
                         ::testing::Values(PriceCase{1, 1, {11, 13, 15, 17, 20}, "Price: 23 claps"},
                                           PriceCase{2, 1, {138, 158, 182, 209, 241}, "Price: 277 claps"},
                                           PriceCase{
                                               3, 5, {3017, 3469, 3990, 4588, 5276}, "Price: 6,068 claps"}));

TEST_F(ClassesTest, ReleasedClassDialogShowsItsNamePlateAndMembers) {
    setMembers(4, 12);
    enterHome();
    openDialog(4);
    EXPECT_NE(game.find("btnAdd"), nullptr);
    EXPECT_EQ(game.find("btnRelease"), nullptr);
    EXPECT_EQ(home->classActionButton, game.find("btnAdd"));
    EXPECT_EQ(panelText(TAG_TEXT_LABEL), "Members: 12");
    engine::Node* plateHolder = engine::ui::Helper::seekWidgetByName(panel(), "imgLabel");
    // A plate added beside the placeholder would make two children. The assert also keeps front()
    // below from reading an empty list.
    ASSERT_EQ(plateHolder->getChildrenCount(), 1u) << "the layout's placeholder plate gives way";
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(plateHolder->getChildren().front())->getSpriteFrameName(),
              "name_chara_4.png");
    // White leaves the picture in its own colours; an unreleased class has it tinted black.
    EXPECT_EQ(panel()->getChildByTag(TAG_DIALOG_PICTURE)->getColor(), engine::Color3B::WHITE);
}

TEST_F(ClassesTest, AMemberTheCountCannotPayChangesNothingAndShakes) {
    setText("current_count", "14");
    // 10 * 1.15^3 = 15.2, truncated to 15, so the count of 14 is just one short.
    setMembers(1, 3);  // the next member costs 15
    enterHome();
    openDialog(1);
    // Taken before the tap, as the shake moves the panel and must bring it back exactly here.
    const engine::Vec2 rest = panel()->getPosition();
    ASSERT_TRUE(game.tap("btnAdd"));
    EXPECT_EQ(members(1), 3);
    // The test wrote "14"; the six decimals show that the count was stored again with its value
    // unchanged.
    EXPECT_EQ(text("current_count"), "14.000000");
    // In this test effect 22 goes with the refusal and effect 21 with a press that was taken, so
    // their counts show whether the second tap got through.
    EXPECT_EQ(effectPlays(22), 1);
    EXPECT_EQ(panelLabel(TAG_PRICE_LABEL)->getColor(), engine::Color3B::RED);
    ASSERT_TRUE(game.tap("btnAdd"));
    EXPECT_EQ(effectPlays(21), 1) << "a press during the shake is ignored";
    game.advance(0.4);
    EXPECT_EQ(panel()->getPosition(), rest);
    EXPECT_EQ(panelLabel(TAG_PRICE_LABEL)->getColor(), engine::Color3B::BLACK);
    EXPECT_FALSE(home->releaseBusy);
    EXPECT_EQ(GameManager::getInstance()->tutorialPurchaseCount, 0) << "only members added are counted";
}

TEST_F(ClassesTest, AddingAMemberRefreshesTheHeadingAndItsIcon) {
    setText("current_count", "100000");
    setMembers(3, 9);
    enterHome();
    // 72.0 from 9 members is 8 each, so the tenth makes 80.0. "x10" is also longer than "x9", so
    // the icon has to be placed again after the text changes.
    EXPECT_EQ(headingText(3, TAG_HEADING_LEFT), "Puddle Dancers x9");
    EXPECT_EQ(headingText(3, TAG_HEADING_RIGHT), "72.0    /sec");
    openDialog(3);
    ASSERT_TRUE(game.tap("btnAdd"));
    EXPECT_EQ(headingText(3, TAG_HEADING_LEFT), "Puddle Dancers x10");
    EXPECT_EQ(headingText(3, TAG_HEADING_RIGHT), "80.0    /sec");
    engine::Node* status = lineWidget(3, "imgStatus");
    engine::Node* left = status->getChildByTag(TAG_HEADING_LEFT);
    EXPECT_FLOAT_EQ(status->getChildByTag(TAG_COUNT_ICON)->getPositionX(),
                    left->getPositionX() + left->getContentSize().width * left->getScale() + 3);
    EXPECT_EQ(GameManager::getInstance()->tutorialPurchaseCount, 1);
}

TEST_F(ClassesTest, QueueFiguresAreCappedAtBuildButNotWhenAdding) {
    setText("current_count", "100000");
    setMembers(1, 12);
    enterHome();
    game.advance(0.5);
    // Twelve members show as seven figures when the line is built. Adding one then puts an eighth
    // beside them, without applying the limit again.
    EXPECT_EQ(queueFigures(line(1)), 7);
    openDialog(1);
    ASSERT_TRUE(game.tap("btnAdd"));
    game.advance(0.5);
    EXPECT_EQ(queueFigures(line(1)), 8);
}

namespace {

// Records the call instead of opening the notice, so the test can go on tapping the class dialog
// and see how often, and for which class, it was asked for.
class WatchedHome : public MainScene {
public:
    void createDoubleDialog(int n) override { doubled.push_back(n); }
    std::vector<int> doubled;
};

}  // namespace

// The thirtieth member, and only that one, tells the player the class now
// produces twice as much; the heading shows it.
TEST_F(ClassesTest, TheThirtiethMemberOpensTheDoubledNoticeOnce) {
    // From 28 members the three taps lead to 29, 30 and 31, one on each side of the threshold. At
    // 0.1 per member the heading goes from 2.9 to 30 * 0.1 * 2 = 6.0.
    setText("current_count", "100000000");
    setMembers(1, 28);
    auto* watched = enterHome<WatchedHome>();
    openDialog(1);
    ASSERT_TRUE(game.tap("btnAdd"));
    EXPECT_TRUE(watched->doubled.empty());
    EXPECT_EQ(headingText(1, TAG_HEADING_RIGHT), "2.9    /sec");
    ASSERT_TRUE(game.tap("btnAdd"));
    EXPECT_EQ(watched->doubled, std::vector<int>{1});
    EXPECT_EQ(headingText(1, TAG_HEADING_RIGHT), "6.0    /sec");
    ASSERT_TRUE(game.tap("btnAdd"));
    EXPECT_EQ(watched->doubled, std::vector<int>{1});
    EXPECT_EQ(members(1), 31);
}

// The same thirtieth member on the home scene itself: the notice opens.
TEST_F(ClassesTest, TheThirtiethMemberOpensTheDoubledNoticeItself) {
    setText("current_count", "100000000");
    setMembers(1, 29);
    enterHome();
    openDialog(1);
    ASSERT_TRUE(game.tap("btnAdd"));
    game.advance(0.5);
    EXPECT_NE(home->getChildByName("dialogModal"), nullptr);
}

TEST_F(ClassesTest, ClosingTheDialogRemovesItAndFreesTheButtons) {
    // The fourth member costs 15, so a count of 5 is sure to be refused.
    setText("current_count", "5");
    setMembers(1, 3);
    enterHome();
    openDialog(1);
    ASSERT_TRUE(game.tap("btnAdd"));  // refused: the shake holds the buttons
    ASSERT_TRUE(home->releaseBusy);
    // Fetched before the tap, because the dialog is on its way out afterwards. The pointer may be
    // used only until the clock moves on and the dialog is removed.
    auto* close = dynamic_cast<engine::ui::Button*>(game.find("btnClose"));
    ASSERT_TRUE(game.tap("btnClose"));
    EXPECT_EQ(effectPlays(20), 1);
    // A disabled button cannot start the closing twice while the dialog is still there.
    EXPECT_FALSE(close->isEnabled());
    EXPECT_FALSE(home->releaseBusy);
    game.advance(0.2);
    EXPECT_EQ(dialogRoot(), nullptr);
}

TEST_F(ClassesTest, OpeningADialogReplacesEveryEarlierOne) {
    setMembers(1, 10);
    enterHome();
    // Two bare nodes with the dialog's tag act as leftovers. Removing just the first match would
    // leave one of them beside the new dialog.
    home->addChild(engine::Node::create(), Z_DIALOG, TAG_DIALOG);
    home->addChild(engine::Node::create(), Z_DIALOG, TAG_DIALOG);
    openDialog(2);
    int dialogs = 0;
    for (engine::Node* child : home->getChildren()) {
        dialogs += child->getTag() == TAG_DIALOG ? 1 : 0;
    }
    EXPECT_EQ(dialogs, 1);
    EXPECT_NE(panel(), nullptr);
    // The scene's own pointer must have moved on to the new panel, as the old ones are gone.
    EXPECT_EQ(home->dialogPanel, panel());
}
