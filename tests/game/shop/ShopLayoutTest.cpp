// The shop's build: the scroll view and the four stacked panels, the two
// grids, the balance, the share button at entry and the first-visit dialog.

#include "ShopFixture.h"

namespace {

// The view is 1036 high over 1804 of content, so 768 of it is out of sight and has to be scrolled
// to.
TEST_F(ShopTest, StacksTheFourPanelsInATallScrollView) {
    ShopScene* shop = enterShop();
    ASSERT_EQ(shop->getChildByTag(TAG_SCROLL_VIEW), shop->scrollView);
    EXPECT_EQ(shop->scrollView->getContentSize(), engine::Size(640, 1036));
    EXPECT_EQ(shop->scrollView->getInnerContainerSize(), engine::Size(640, 1804));
    EXPECT_EQ(shop->scrollView->getPosition(), engine::Vec2(0, 1136));

    // Each panel hangs from the bottom of the one above it, 30 apart below the boosts.
    EXPECT_EQ(shop->shopHead->getPositionY(), 1689);
    // A panel's position is its top edge and y grows upward, so subtracting the height gives the
    // bottom edge, where the next panel starts. The boosts follow the head with no gap.
    EXPECT_EQ(shop->boostPanel->getPositionY(), 1689 - shop->shopHead->getContentSize().height);
    EXPECT_EQ(shop->powerUpPanel->getPositionY(),
              shop->boostPanel->getPositionY() - shop->boostPanel->getContentSize().height - 30);
    EXPECT_EQ(shop->memoryPanel->getPositionY(),
              shop->powerUpPanel->getPositionY() - shop->powerUpPanel->getContentSize().height - 30);
    // The memories end inside the inner container.
    EXPECT_GE(shop->memoryPanel->getPositionY() - shop->memoryPanel->getContentSize().height, 0);
    // Entering the shop leaves this pointer null; the countdown test has to supply a panel itself.
    EXPECT_EQ(shop->countdownPanel, nullptr);
}

// One cell to look up and the place it must have inside its panel. The index counts from 0, and a
// grid name other than power-up selects the memory panel.
struct GridCase {
    const char* grid;
    int index;
    float x;
    float y;
};

class ShopGridTest : public ShopTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(ShopGridTest, PlacesLockedCellsInRowsOfFour) {
    ShopScene* shop = enterShop();
    const GridCase& cell = GetParam();
    engine::Node* panel = std::string(cell.grid) == "power-up" ? shop->powerUpPanel : shop->memoryPanel;
    // Index 5 becomes btnItem05. The lookup gives null for a missing name or a widget that is not
    // a button, so the assert ends the test before the pointer is used.
    engine::ui::Button* b = button(panel, indexedName("btnItem%02d", cell.index));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getPosition(), engine::Vec2(cell.x, cell.y));
    // With this anchor, x is the middle of the cell and y its top edge.
    EXPECT_EQ(b->getAnchorPoint(), engine::Vec2(0.5f, 1));
    EXPECT_EQ(b->getNormalImageName(), "box_off.png");
    EXPECT_NE(b->getChildByTag(TAG_BUTTON_ICON), nullptr);
}

// Columns are 150 apart; rows are 145 apart for power-ups and 148 for memories. Power-up 5 is
// column 1 of row 1, so x = 95 + 150 = 245 and y = 440 - 145 = 295. Memory 6 is column 2 of row 1,
// which gives 395 and 302.
INSTANTIATE_TEST_SUITE_P(Cells, ShopGridTest,
                         ::testing::Values(GridCase{"power-up", 0, 95, 440},
                                           GridCase{"power-up", 3, 545, 440},
                                           GridCase{"power-up", 5, 245, 295},
                                           GridCase{"power-up", 9, 245, 150}, GridCase{"memory", 0, 95, 450},
                                           GridCase{"memory", 6, 395, 302}, GridCase{"memory", 8, 95, 154},
                                           GridCase{"memory", 9, 245, 154}));

TEST_F(ShopTest, DrawsTheBalanceAndRedrawsItOnUpdateGameMoney) {
    setMoney(0);
    ShopScene* shop = enterShop();
    // A balance of 0 still shows the filled format.
    EXPECT_EQ(balanceText(shop), "0");

    // The shop is already built, so the stored amount changes first and the notification then has
    // the label redrawn from it.
    setMoney(42);
    engine::NotificationCenter::getInstance()->postNotification("update_game_money");
    EXPECT_EQ(balanceText(shop), "42");
    // One child means the new label took the place of the old one instead of being laid over it.
    EXPECT_EQ(widget(shop->buyButton, "imgLabel")->getChildren().size(), 1u);
}

TEST_F(ShopTest, ShowsTheSocialLinkDialogOnTheFirstVisitOnly) {
    // SetUp marks the dialog as already shown, so the flag is cleared again before the shop is
    // built.
    setBool("show_twitter_dialog", false);
    ShopScene* first = enterShop();
    EXPECT_EQ(dialogsNamed(first, "dialogTwitter"), 1);
    EXPECT_TRUE(savedBool("show_twitter_dialog"));

    ShopScene* second = enterShop();
    EXPECT_EQ(dialogsNamed(second, "dialogTwitter"), 0);
}

struct ShareStateCase {
    int boostKey;
    bool enabled;
    engine::Color3B colour;
};

class ShopShareEntryTest : public ShopTest, public ::testing::WithParamInterface<ShareStateCase> {};

TEST_P(ShopShareEntryTest, SetsTheShareButtonFromTheRunningBoost) {
    setInt("is_boost_key", GetParam().boostKey);
    setInt("boost_time", 100);
    ShopScene* shop = enterShop();
    EXPECT_EQ(shop->shareButton->isEnabled(), GetParam().enabled);
    EXPECT_EQ(shop->shareButton->getColor(), GetParam().colour);
}

// Key 99 disables the button yet leaves it white, so the grey tint is a separate decision from
// disabling.
INSTANTIATE_TEST_SUITE_P(Keys, ShopShareEntryTest,
                         ::testing::Values(ShareStateCase{-1, true, engine::Color3B::WHITE},
                                           ShareStateCase{1, false, engine::Color3B(100, 100, 100)},
                                           ShareStateCase{99, false, engine::Color3B::WHITE}));

TEST_F(ShopTest, ReviewButtonOpensTheReviewDialogWithThePressSound) {
    ShopScene* shop = enterShop();
    const int presses = effectPlays(21);
    game.tap("shopHead/btnReview");
    EXPECT_EQ(dialogsNamed(shop, "dialogReview"), 1);
    EXPECT_EQ(effectPlays(21), presses + 1);
}

}  // namespace
