// Power-up items: availability, the dialog, the exchange for count, the
// purchase with game money and the reveal.

#include "ShopFixture.h"

#include "engine/render/Sprite.h"

namespace {

// Power-ups are numbered from 1 while cell names count from 0, so item 1 is btnItem00 and item 10
// is btnItem09. Gives null when no such button exists.
engine::ui::Button* powerUpCell(ShopScene* shop, int n) {
    return ShopTest::button(shop->powerUpPanel, indexedName("btnItem%02d", n - 1));
}

TEST_F(ShopTest, WithNothingReleasedNoPowerUpReacts) {
    ShopScene* shop = enterShop();
    scrollToBottom(shop);
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        EXPECT_EQ(powerUpCell(shop, n)->getNormalImageName(), "box_off.png") << n;
    }
    game.tap(shop->powerUpPanel->getName() + "/btnItem00");
    // Gives a dialog time to appear, so its absence is not merely a matter of checking too early.
    game.advance(0.1);
    EXPECT_EQ(shop->getChildByTag(TAG_DIALOG), nullptr);
}

// Release and ownership are two separate saved flags. Item 1 has neither and stays locked, item 2
// is released and shows a black icon, and item 4 has both and shows its icon in full colour.
TEST_F(ShopTest, ReleasedClassesShowTheirItemBlackUntilOwned) {
    setBool(SavedKeys::classRelease(2), true);
    setBool(SavedKeys::classRelease(4), true);
    setBool(SavedKeys::classItem(4), true);
    ShopScene* shop = enterShop();
    EXPECT_EQ(powerUpCell(shop, 1)->getNormalImageName(), "box_off.png");
    EXPECT_EQ(powerUpCell(shop, 2)->getNormalImageName(), "box_on.png");
    auto* silhouette = dynamic_cast<engine::Sprite*>(powerUpCell(shop, 2)->getChildByTag(TAG_BUTTON_ICON));
    ASSERT_NE(silhouette, nullptr);
    EXPECT_EQ(silhouette->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(powerUpCell(shop, 2)->getChildren().size(), 1u);  // the question mark went
    EXPECT_EQ(powerUpCell(shop, 4)->getChildByTag(TAG_BUTTON_ICON)->getColor(), engine::Color3B::WHITE);
}

TEST_F(ShopTest, AfterAReincarnationEveryPowerUpIsLive) {
    // No class release is saved here; the reincarnation count alone makes the cells live.
    setInt("reincarnation", 1);
    ShopScene* shop = enterShop();
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        EXPECT_EQ(powerUpCell(shop, n)->getNormalImageName(), "box_on.png") << n;
    }
    scrollToBottom(shop);
    game.tap(shop->powerUpPanel->getName() + "/btnItem09");
    EXPECT_NE(shop->getChildByTag(TAG_DIALOG), nullptr);
}

TEST_F(ShopTest, AnOwnedItemsDialogOffersNeitherExchangeNorPurchase) {
    setBool(SavedKeys::classRelease(1), true);
    setBool(SavedKeys::classItem(1), true);
    ShopScene* shop = enterShop();
    // Opened directly instead of through a tap, so neither scrolling nor touch handling plays a
    // part in the result.
    shop->createPowerItemDialog(1);
    engine::ui::Widget* panel = dialogPanel(shop, TAG_DIALOG);
    ASSERT_NE(panel, nullptr);
    // Both buttons still exist and are merely hidden, while the price label is absent altogether.
    // Code that handles an owned item's dialog must therefore expect a null label.
    EXPECT_FALSE(button(panel, "btnChange")->isVisible());
    EXPECT_FALSE(button(panel, "btnHave")->isVisible());
    EXPECT_EQ(panel->getChildByTag(TAG_PRICE_LABEL), nullptr);
    EXPECT_NE(labelText(panel->getChildByTag(TAG_TEXT_LABEL)).find("Double the applause"), std::string::npos);
    EXPECT_EQ(panel->getChildByTag(TAG_DIALOG_PICTURE)->getColor(), engine::Color3B::WHITE);
}

TEST_F(ShopTest, ShowsTheReleasePriceWithGroupsAndTheUnit) {
    // The accessor returns a reference into the GameManager's own settings, so this write changes
    // the price the dialog reads. It has to come before the dialog is created.
    classItemSettings(3)["release"] = engine::Value("1500000");
    setBool(SavedKeys::classRelease(3), true);
    ShopScene* shop = enterShop();
    shop->createPowerItemDialog(3);
    engine::ui::Widget* panel = dialogPanel(shop, TAG_DIALOG);
    EXPECT_EQ(labelText(panel->getChildByTag(TAG_PRICE_LABEL)), "Price: 1,500,000 claps");
    EXPECT_TRUE(button(panel, "btnChange")->isVisible());
    EXPECT_EQ(panel->getChildByTag(TAG_DIALOG_PICTURE)->getColor(), engine::Color3B::BLACK);
}

TEST_F(ShopTest, TooLittleCountForTheExchangeShakesAndKeepsTheItem) {
    setBool(SavedKeys::classRelease(2), true);
    // The count is stored as text, and 5999 is one short of the 6000 asked for below, which tests
    // the edge of the comparison.
    store().setStringForKey("current_count", "5999");
    store().flush();
    ShopScene* shop = enterShop();
    shop->createPowerItemDialog(2);
    // Effect 22 is the refusal sound; effect 21 is the ordinary press.
    const int refusals = effectPlays(22);
    shop->onChangeButton(nullptr, engine::ui::Widget::TouchEventType::ENDED, "6000", 2);
    EXPECT_EQ(effectPlays(22), refusals + 1);
    EXPECT_FALSE(savedBool(SavedKeys::classItem(2)));
    EXPECT_EQ(store().getStringForKey("current_count", ""), "5999");
}

TEST_F(ShopTest, TheExchangeRevealsTheItemInTheDialogAndOnTheGrid) {
    setBool(SavedKeys::classRelease(2), true);
    // 10000 less the price of 6000 leaves the 4000 checked below.
    store().setStringForKey("current_count", "10000");
    store().flush();
    ShopScene* shop = enterShop();
    game.tap(shop->powerUpPanel->getName() + "/btnItem01");
    // Lets the dialog finish opening before its button is tapped.
    game.advance(0.7);
    game.tap("dialogItem/btnChange");

    EXPECT_TRUE(savedBool(SavedKeys::classItem(2)));
    // Compared as a number, so the way the count is written as text does not matter.
    EXPECT_EQ(std::stoll(store().getStringForKey("current_count", "")), 4000);
    // The item is saved and the count paid as soon as the button is tapped, while the reveal is
    // still running. Until it ends, releaseBusy is set and both buttons are disabled, so a second
    // exchange or a purchase cannot start from the dialog.
    EXPECT_TRUE(shop->releaseBusy);
    engine::ui::Widget* panel = dialogPanel(shop, TAG_DIALOG);
    EXPECT_FALSE(button(panel, "btnChange")->isEnabled());
    EXPECT_FALSE(button(panel, "btnHave")->isEnabled());

    // Long enough for the reveal to end. Both the dialog's picture and the icon on the grid must
    // then have turned from black to full colour.
    game.advance(1.1);
    EXPECT_FALSE(shop->releaseBusy);
    EXPECT_EQ(panel->getChildByTag(TAG_DIALOG_PICTURE)->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(powerUpCell(shop, 2)->getChildByTag(TAG_BUTTON_ICON)->getColor(), engine::Color3B::WHITE);
    // The button is faded out and not removed, so it can still be looked up by name.
    EXPECT_EQ(button(panel, "btnChange")->getOpacity(), 0);

    // A late second press takes nothing more.
    shop->onChangeButton(nullptr, engine::ui::Widget::TouchEventType::ENDED, "6000", 2);
    EXPECT_EQ(std::stoll(store().getStringForKey("current_count", "")), 4000);
}

TEST_F(ShopTest, BuyingAPowerUpLowersTheBalanceAtOnce) {
    setMoney(40);
    setBool(SavedKeys::classRelease(1), true);
    ShopScene* shop = enterShop();
    shop->createPowerItemDialog(1);
    game.advance(0.7);
    // This opens the confirmation, and btnYes completes the purchase. Each step gets 0.7 seconds
    // before the next tap. Item 1 costs 10, so 40 becomes 30.
    game.tap("dialogItem/btnHave");
    game.advance(0.7);
    game.tap("btnYes");
    EXPECT_EQ(money(), 30);
    EXPECT_EQ(balanceText(shop), "30");
    EXPECT_TRUE(savedBool(SavedKeys::classItem(1)));
    // The pending item and price are cleared once paid, so a later confirmation finds nothing to
    // buy.
    EXPECT_EQ(shop->pendingItem, ShopScene::NO_PENDING_ITEM);
    EXPECT_EQ(shop->pendingPrice, 0);
}

TEST_F(ShopTest, APowerUpIsPaidForOnlyOnce) {
    setMoney(40);
    setBool(SavedKeys::classRelease(1), true);
    ShopScene* shop = enterShop();
    shop->createPowerItemDialog(1);
    // Two presses followed by two confirmations must take the price once: 40 - 10 = 30, where
    // paying twice would leave 20. The notification stands in for the confirmation dialog's Yes.
    shop->onBuyPowerItemButton(nullptr, engine::ui::Widget::TouchEventType::ENDED, 10, 1);
    shop->onBuyPowerItemButton(nullptr, engine::ui::Widget::TouchEventType::ENDED, 10, 1);
    engine::NotificationCenter::getInstance()->postNotification("powerup_item");
    engine::NotificationCenter::getInstance()->postNotification("powerup_item");
    EXPECT_EQ(money(), 30);
}

TEST_F(ShopTest, TheRevealStillOwnsTheItemWhenTheDialogIsClosed) {
    setMoney(40);
    setBool(SavedKeys::classRelease(5), true);
    ShopScene* shop = enterShop();
    // No item dialog is created here, so the reveal has no panel to work on. The item must still
    // be saved and paid for, 40 - 30 = 10, and releaseBusy must not stay set, since no animation
    // is there to end it.
    shop->onBuyPowerItemButton(nullptr, engine::ui::Widget::TouchEventType::ENDED, 30, 5);
    engine::NotificationCenter::getInstance()->postNotification("powerup_item");
    EXPECT_TRUE(savedBool(SavedKeys::classItem(5)));
    EXPECT_EQ(money(), 10);
    EXPECT_FALSE(shop->releaseBusy);
}

TEST_F(ShopTest, ShortGameMoneyLocksThePowerUpPurchase) {
    // One less than the price of 10, the largest balance that is still too small.
    setMoney(9);
    setBool(SavedKeys::classRelease(1), true);
    ShopScene* shop = enterShop();
    shop->createPowerItemDialog(1);  // price 10
    engine::ui::Button* have = button(dialogPanel(shop, TAG_DIALOG), "btnHave");
    EXPECT_FALSE(have->isEnabled());
    EXPECT_NE(have->getChildByTag(ShopScene::TAG_LOCK_OVERLAY), nullptr);
    // The lock overlay is added beside the price, which stays on the button.
    EXPECT_EQ(labelText(have->getChildByTag(TAG_TEXT_LABEL)), "10");
}

}  // namespace
