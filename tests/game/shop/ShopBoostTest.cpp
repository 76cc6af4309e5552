// Boost items and the share boost: use, purchase, the remaining time, the
// end of a boost, and the one-boost-at-a-time rule.

#include "ShopFixture.h"
#include "app/HostCallbacks.h"

namespace {

// An item's dialog is tagged with the base plus the item number, so item 0 uses the base itself.
constexpr int DIALOG_1 = ShopScene::TAG_ITEM_DIALOG_BASE + 1;

// Looks inside the item's grid button, whose name has two digits: item 1 is btnItem01. The image
// is also found while hidden, which the tests for the end of a boost rely on.
engine::ui::Widget* boostImage(ShopScene* shop, int item) {
    return ShopTest::widget(ShopTest::button(shop->boostPanel, indexedName("btnItem%02d", item)), "imgBoost");
}

// Asks for both signs of a lock, the disabled state and the overlay. A false result can mean that
// only one is missing, so tests that need a full unlock check isEnabled() and the children
// separately.
bool locked(engine::ui::Button* b) {
    return !b->isEnabled() && b->getChildByTag(ShopScene::TAG_LOCK_OVERLAY) != nullptr;
}

// Follows one use from the tap to the second tick and checks that the saved values, the grid, the
// open dialog and the share button all change together.
TEST_F(ShopTest, UsingABoostItemStartsItsCountdownOnTheGrid) {
    setInt("boost01_count", 2);
    ShopScene* shop = enterShop();
    // The count labels on the panel are tagged with the plain item number.
    EXPECT_EQ(labelText(shop->boostPanel->getChildByTag(1)), "x2");

    game.tap("shopItem/btnItem01");
    engine::ui::Widget* panel = dialogPanel(shop, DIALOG_1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(labelText(panel->getChildByTag(TAG_TEXT_LABEL)), "Production x3.0 for 10 min.\nOwned: 2");
    game.advance(0.7);  // the pop-in settles
    game.tap("dialogItem/btnUse");

    EXPECT_EQ(savedInt("boost01_count"), 1);
    EXPECT_EQ(savedInt("is_boost_key", -1), 1);
    // The boost's 10 minutes are saved as seconds: 10 x 60 = 600.
    EXPECT_EQ(savedInt("boost_time"), 600);
    EXPECT_EQ(labelText(shop->boostPanel->getChildByTag(1)), "x1");
    EXPECT_EQ(labelText(panel->getChildByTag(TAG_TEXT_LABEL)), "Production x3.0 for 10 min.\nOwned: 1");
    EXPECT_TRUE(locked(button(panel, "btnUse")));
    EXPECT_FALSE(button(shop->boostPanel, "btnItem01")->isEnabled());
    EXPECT_TRUE(boostImage(shop, 1)->isVisible());
    // An item boost also blocks sharing, because only one boost may run at a time. The button is
    // greyed here, unlike during the share boost itself.
    EXPECT_FALSE(shop->shareButton->isEnabled());
    EXPECT_EQ(shop->shareButton->getColor(), engine::Color3B(100, 100, 100));

    game.advance(1.0);
    EXPECT_EQ(savedInt("boost_time"), 599);
    EXPECT_EQ(labelText(boostImage(shop, 1)->getChildByTag(ShopScene::TAG_BOOST_TIME_LABEL)), "09:59");
    game.advance(1.0);
    EXPECT_EQ(labelText(boostImage(shop, 1)->getChildByTag(ShopScene::TAG_BOOST_TIME_LABEL)), "09:58");
    // After two ticks there is still one child: the time label is updated in place, not added anew
    // every second.
    EXPECT_EQ(boostImage(shop, 1)->getChildren().size(), 1u);
}

struct LengthCase {
    double minutes;
    int seconds;
};

class ShopBoostLengthTest : public ShopTest, public ::testing::WithParamInterface<LengthCase> {};

// The length is minutes x 60 with the fraction dropped: 0.5 gives 30, and 0.016 gives 0.96, which
// becomes 0.
TEST_P(ShopBoostLengthTest, CutsTheLengthInSecondsTowardZero) {
    boostSettings(0)["effect_time"] = engine::Value(GetParam().minutes);
    setInt("boost00_count", 1);
    ShopScene* shop = enterShop();
    shop->createItemDialog(0);
    // Calling the handler directly avoids waiting for the dialog's pop-in to settle, as a tap
    // would have to.
    shop->onUseBoostButton(button(dialogPanel(shop, ShopScene::TAG_ITEM_DIALOG_BASE), "btnUse"),
                           engine::ui::Widget::TouchEventType::ENDED, 0);
    EXPECT_EQ(savedInt("boost_time"), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Minutes, ShopBoostLengthTest,
                         ::testing::Values(LengthCase{30, 1800}, LengthCase{0.5, 30}, LengthCase{0.016, 0}));

// The saved time is already 0 when the boost starts. The first tick must end it rather than count
// on below zero, and 1.05 s is just enough for that one tick.
TEST_F(ShopTest, ABoostShorterThanASecondEndsAtTheFirstTick) {
    boostSettings(0)["effect_time"] = engine::Value(0.016);
    setInt("boost00_count", 1);
    ShopScene* shop = enterShop();
    shop->createItemDialog(0);
    shop->onUseBoostButton(nullptr, engine::ui::Widget::TouchEventType::ENDED, 0);
    game.advance(1.05);
    // The fallback 0 differs from the expected -1, so a key that was never written would fail
    // here.
    EXPECT_EQ(savedInt("is_boost_key", 0), -1);
    EXPECT_TRUE(button(shop->boostPanel, "btnItem00")->isEnabled());
    EXPECT_FALSE(shop->isScheduled("boostItemTimeCount"));
}

// The boost is already in the saved data when the scene opens, so the scene has to pick it up: the
// item is disabled at once, with no use in this session. From 2 s, the first tick shows 00:01 and
// the second ends the boost.
TEST_F(ShopTest, TheEndOfABoostRestoresTheGridTheShareButtonAndTheOpenDialog) {
    setInt("boost00_count", 1);
    setInt("is_boost_key", 0);
    setInt("boost_time", 2);
    ShopScene* shop = enterShop();
    EXPECT_FALSE(button(shop->boostPanel, "btnItem00")->isEnabled());
    EXPECT_TRUE(boostImage(shop, 0)->isVisible());
    shop->createItemDialog(0);
    engine::ui::Widget* panel = dialogPanel(shop, ShopScene::TAG_ITEM_DIALOG_BASE);
    EXPECT_TRUE(locked(button(panel, "btnUse")));

    game.advance(1.0);
    EXPECT_EQ(labelText(boostImage(shop, 0)->getChildByTag(ShopScene::TAG_BOOST_TIME_LABEL)), "00:01");
    game.advance(1.0);
    EXPECT_EQ(savedInt("is_boost_key", 0), -1);
    EXPECT_TRUE(button(shop->boostPanel, "btnItem00")->isEnabled());
    EXPECT_FALSE(boostImage(shop, 0)->isVisible());
    // The time label is removed with the boost, so the next one starts without a stale time.
    EXPECT_TRUE(boostImage(shop, 0)->getChildren().empty());
    EXPECT_TRUE(shop->shareButton->isEnabled());
    EXPECT_EQ(shop->shareButton->getColor(), engine::Color3B::WHITE);
    engine::ui::Button* use = button(panel, "btnUse");
    EXPECT_TRUE(use->isEnabled());
    // One item is still held, so Use is freed completely, and its overlay is gone as well.
    EXPECT_TRUE(use->getChildren().empty());
}

// The end of a boost must not unlock Use by itself; the number held counts too. Using the only
// item leaves 0, so the button stays locked.
TEST_F(ShopTest, UsingTheLastItemKeepsUseLockedAfterTheBoostEnds) {
    setInt("boost02_count", 1);
    boostSettings(2)["effect_time"] = engine::Value(0.0);
    ShopScene* shop = enterShop();
    shop->createItemDialog(2);
    engine::ui::Widget* panel = dialogPanel(shop, ShopScene::TAG_ITEM_DIALOG_BASE + 2);
    shop->onUseBoostButton(button(panel, "btnUse"), engine::ui::Widget::TouchEventType::ENDED, 2);
    game.advance(1.05);
    EXPECT_EQ(savedInt("is_boost_key", 0), -1);
    EXPECT_EQ(savedInt("boost02_count", -5), 0);
    EXPECT_TRUE(locked(button(panel, "btnUse")));
    // A single child means that the end of the boost did not lay a second overlay on a button that
    // was already locked.
    EXPECT_EQ(button(panel, "btnUse")->getChildren().size(), 1u);
}

// held is the number of items owned, and boostKey is the saved is_boost_key, where -1 means that
// no boost runs.
struct UseLockCase {
    int held;
    int boostKey;
    bool locked;
};

class ShopUseLockTest : public ShopTest, public ::testing::WithParamInterface<UseLockCase> {};

TEST_P(ShopUseLockTest, LocksUseWithoutItemsOrWhileABoostRuns) {
    setInt("boost01_count", GetParam().held);
    setInt("is_boost_key", GetParam().boostKey);
    setInt("boost_time", 500);
    ShopScene* shop = enterShop();
    shop->createItemDialog(1);
    EXPECT_EQ(locked(button(dialogPanel(shop, DIALOG_1), "btnUse")), GetParam().locked);

    // A press that reaches a locked button changes nothing.
    shop->onUseBoostButton(nullptr, engine::ui::Widget::TouchEventType::ENDED, 1);
    // The handler checks the state for itself and does not rely on the button being disabled. In
    // the one unlocked case the count goes from 1 to 0 and the key becomes 1, the item used.
    EXPECT_EQ(savedInt("boost01_count"), GetParam().locked ? GetParam().held : GetParam().held - 1);
    EXPECT_EQ(savedInt("is_boost_key", -1), GetParam().locked ? GetParam().boostKey : 1);
}

// Key 0 belongs to a real item, so it must count as a running boost and not as none. Key 99, the
// share boost, locks the items just the same.
INSTANTIATE_TEST_SUITE_P(States, ShopUseLockTest,
                         ::testing::Values(UseLockCase{0, -1, true}, UseLockCase{3, 99, true},
                                           UseLockCase{3, 0, true}, UseLockCase{1, -1, false}));

// Takes the player's whole path: open the dialog, press the price, confirm. The price 5 leaves 7
// of 12, and the open dialog and the grid are updated without being reopened.
TEST_F(ShopTest, BuyingABoostItemSpendsGameMoneyAndRaisesTheCount) {
    setMoney(12);
    ShopScene* shop = enterShop();
    game.tap("shopItem/btnItem00");
    game.advance(0.7);
    engine::ui::Widget* panel = dialogPanel(shop, ShopScene::TAG_ITEM_DIALOG_BASE);
    EXPECT_EQ(labelText(button(panel, "btnHave")->getChildByTag(TAG_TEXT_LABEL)), "5");
    game.tap("dialogItem/btnHave");
    game.advance(0.7);
    ASSERT_NE(shop->getChildByTag(TAG_CONFIRM_DIALOG), nullptr);
    game.tap("btnYes");

    EXPECT_EQ(money(), 7);
    EXPECT_EQ(savedInt("boost00_count"), 1);
    EXPECT_EQ(balanceText(shop), "7");
    EXPECT_EQ(labelText(shop->boostPanel->getChildByTag(0)), "x1");
    EXPECT_EQ(labelText(panel->getChildByTag(TAG_TEXT_LABEL)), "Production x2.0 for 1 min.\nOwned: 1");
    EXPECT_FALSE(locked(button(panel, "btnUse")));
    // Clearing the pending item closes the purchase, so a later confirmation finds nothing to buy.
    EXPECT_EQ(shop->pendingItem, ShopScene::NO_PENDING_ITEM);
}

TEST_F(ShopTest, ASecondConfirmAfterAPurchaseSpendsNothing) {
    setMoney(50);
    ShopScene* shop = enterShop();
    shop->createItemDialog(0);
    // Two presses on "btnHave" open two confirm dialogs for one purchase.
    shop->onBuyBoostButton(nullptr, engine::ui::Widget::TouchEventType::ENDED, 5, 0);
    shop->onBuyBoostButton(nullptr, engine::ui::Widget::TouchEventType::ENDED, 5, 0);
    // The notification carries no item or price, so the handler depends on what the buy button
    // stored in the scene. The first post pays 5 of 50 and the second must leave the 45 alone.
    engine::NotificationCenter::getInstance()->postNotification("boost_item");
    engine::NotificationCenter::getInstance()->postNotification("boost_item");
    EXPECT_EQ(money(), 45);
    EXPECT_EQ(savedInt("boost00_count"), 1);
}

// The balance falls from 20 to 3 between the press and the confirmation, so the check made when
// the dialog opened no longer holds and has to be repeated before paying.
TEST_F(ShopTest, ShortGameMoneyAtConfirmationShowsTheMessageAndChangesNothing) {
    setMoney(20);
    ShopScene* shop = enterShop();
    shop->createItemDialog(1);
    shop->onBuyBoostButton(nullptr, engine::ui::Widget::TouchEventType::ENDED, 20, 1);
    setMoney(3);
    engine::NotificationCenter::getInstance()->postNotification("boost_item");
    EXPECT_TRUE(shop->modalOpen);
    EXPECT_EQ(money(), 3);
    EXPECT_EQ(savedInt("boost01_count"), 0);
    // The purchase stays pending when the money is short; only a completed one resets it.
    EXPECT_EQ(shop->pendingItem, 1);
    EXPECT_EQ(shop->pendingPrice, 20);
}

// With 19 in hand the item for 20 is locked and the one for 5 is not, so each dialog is judged by
// its own price.
TEST_F(ShopTest, APriceAboveTheBalanceLocksBuy) {
    setMoney(19);
    ShopScene* shop = enterShop();
    shop->createItemDialog(1);  // price 20
    EXPECT_TRUE(locked(button(dialogPanel(shop, DIALOG_1), "btnHave")));
    shop->createItemDialog(0);  // price 5
    EXPECT_FALSE(locked(button(dialogPanel(shop, ShopScene::TAG_ITEM_DIALOG_BASE), "btnHave")));
}

// Now holding an item would normally free Use, but item 2's boost is still running and takes
// precedence.
TEST_F(ShopTest, BuyingWhileABoostRunsKeepsUseLocked) {
    setMoney(30);
    setInt("is_boost_key", 2);
    setInt("boost_time", 100);
    ShopScene* shop = enterShop();
    shop->createItemDialog(1);
    shop->onBuyBoostButton(nullptr, engine::ui::Widget::TouchEventType::ENDED, 20, 1);
    engine::NotificationCenter::getInstance()->postNotification("boost_item");
    EXPECT_EQ(savedInt("boost01_count"), 1);
    EXPECT_TRUE(locked(button(dialogPanel(shop, DIALOG_1), "btnUse")));
}

// The share boost has its own settings entry and key, 99. It starts only after the host reports
// back, not when the share target is chosen.
TEST_F(ShopTest, ASharedReturnStartsTheShareBoostOnce) {
    boostSettings(99)["effect_time"] = engine::Value(10.0);
    ShopScene* shop = enterShop();
    const int presses = effectPlays(21);
    ASSERT_TRUE(game.tap("shopHead/btnShare"));
    EXPECT_EQ(effectPlays(21), presses + 1);
    ASSERT_EQ(dialogsNamed(shop, "dialogShare"), 1);
    game.advance(0.5);
    ASSERT_TRUE(game.tap("dialogShare/btnTwitter"));
    game.advance(0.2);
    EXPECT_EQ(dialogsNamed(shop, "dialogShare"), 0);
    EXPECT_EQ(savedInt("is_boost_key", -1), -1) << "nothing until the host reports the sheet closed";

    // The host's report, as its native callback makes it.
    host::onPostShareNotification();
    EXPECT_EQ(savedInt("is_boost_key", -1), 99);
    EXPECT_EQ(savedInt("boost_time"), 600);
    // The flag is used up by the first report, which is what makes a repeated report harmless.
    EXPECT_FALSE(shop->sharePending);
    EXPECT_FALSE(shop->shareButton->isEnabled());
    // The button is disabled but keeps its normal colour, because it shows the remaining time of
    // its own boost.
    EXPECT_EQ(shop->shareButton->getColor(), engine::Color3B::WHITE);

    game.advance(1.0);
    engine::ui::Widget* image = widget(shop->shareButton, "imgBoost");
    EXPECT_TRUE(image->isVisible());
    EXPECT_EQ(labelText(image->getChildByTag(ShopScene::TAG_BOOST_TIME_LABEL)), "09:59");

    // The second report finds the flag cleared and starts nothing more.
    Common::postShareCallBack();
    // A restarted boost would read 600 again; 599 shows that the running one was left alone.
    EXPECT_EQ(savedInt("boost_time"), 599);
}

// Only a scene with sharePending set may react to the notification, so here no boost starts and no
// countdown is scheduled.
TEST_F(ShopTest, AShareReturnWithoutAShareFromThisScenePaysNothing) {
    ShopScene* shop = enterShop();
    engine::NotificationCenter::getInstance()->postNotification("share_callback");
    EXPECT_EQ(savedInt("is_boost_key", -1), -1);
    EXPECT_FALSE(shop->isScheduled("boostItemTimeCount"));
}

TEST_F(ShopTest, AShareReturnDoesNotReplaceARunningBoost) {
    setInt("is_boost_key", 1);
    setInt("boost_time", 400);
    ShopScene* shop = enterShop();
    shop->sharePending = true;
    engine::NotificationCenter::getInstance()->postNotification("share_callback");
    EXPECT_EQ(savedInt("is_boost_key", -1), 1);
    EXPECT_EQ(savedInt("boost_time"), 400);
    // The flag is cleared even though no boost was given, so this share cannot pay out later, once
    // the running boost has ended.
    EXPECT_FALSE(shop->sharePending);
}

TEST_F(ShopTest, TheShareButtonDoesNothingWhileABoostRuns) {
    setInt("is_boost_key", 0);
    setInt("boost_time", 50);
    ShopScene* shop = enterShop();
    const int presses = effectPlays(21);
    // The handler is called directly, past the disabled button, and must return before it plays
    // the press sound or opens the dialog.
    shop->onShareButton(shop->shareButton, engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(dialogsNamed(shop, "dialogShare"), 0);
    EXPECT_EQ(effectPlays(21), presses);
}

TEST_F(ShopTest, TheShareBoostSurvivesLeavingTheShop) {
    ShopScene* shop = enterShop();
    shop->sharePending = true;
    engine::NotificationCenter::getInstance()->postNotification("share_callback");
    // The second scene knows of the boost only through the saved values, and from them it must
    // both disable the button and resume the countdown.
    ShopScene* again = enterShop();
    EXPECT_EQ(savedInt("is_boost_key", -1), 99);
    EXPECT_FALSE(again->shareButton->isEnabled());
    EXPECT_TRUE(again->isScheduled("boostItemTimeCount"));
}

}  // namespace
