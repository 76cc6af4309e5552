// The lamps: the grid's three looks, the dialog's three states, paying with
// the count and with game money through "lamp_item", the refusals, and the
// purchase effect on the dialog and the grid.
//
// Sample lamps: unlock 0, 50, 200, 600, 1500, ...; price in count 0, 500,
// 8000, 120000, 2000000, ...; in game money 0, 5, 10, 20, 40, ...

#include <string>

#include "ClassSceneFixture.h"
#include "core/Settings.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/ui/Helper.h"

namespace {

// Returns null while no dialog is open, which the tests also use to check that a tap opened
// nothing.
engine::Node* openDialog(ClassScene* scene) {
    return scene->getChildByTag(TAG_DIALOG);
}

// Null means either that no dialog is open or that it has no widget of that name. Check the result
// before following it where the dialog itself is in doubt.
engine::ui::Widget* dialogChild(ClassScene* scene, const char* name) {
    engine::Node* dialog = openDialog(scene);
    return dialog != nullptr ? engine::ui::Helper::seekWidgetByName(dialog, name) : nullptr;
}

// Labels and pictures are found by tag among the direct children of imgDialog. A tag used deeper
// down, such as the price label inside btnHave, is not seen from here.
engine::Node* dialogPanelChild(ClassScene* scene, int tag) {
    engine::ui::Widget* panel = dialogChild(scene, "imgDialog");
    return panel != nullptr ? panel->getChildByTag(tag) : nullptr;
}

// A missing node or one of another type gives a fixed text, so a comparison fails with a readable
// message instead of following a null pointer.
std::string labelText(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    return label != nullptr ? std::string(label->getString()) : "(no label)";
}

// A missing node counts as neither black nor white, so a true result from either helper also
// proves that the node exists.
bool isBlack(engine::Node* node) {
    return node != nullptr && node->getColor() == engine::Color3B::BLACK;
}

bool isWhite(engine::Node* node) {
    return node != nullptr && node->getColor() == engine::Color3B::WHITE;
}

// Tells three states apart: no holder at all, a holder without a sprite (empty string), and a
// holder whose first sprite is the name plate. The layout's placeholder is not a sprite and so
// reads as empty.
std::string plateFrame(ClassScene* scene) {
    engine::ui::Widget* holder = dialogChild(scene, "imgLabel");
    if (holder == nullptr) {
        return "(no holder)";
    }
    for (engine::Node* child : holder->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
            return sprite->getSpriteFrameName();
        }
    }
    return "";
}

}  // namespace

// looks needs one letter for each of the LAMP_COUNT lamps, as the test indexes it without checking
// its length.
struct LampGridCase {
    const char* name;
    int taps;
    int level;
    // Per lamp 1..8: 'L' locked, 'B' buyable (black icon), 'O' owned.
    const char* looks;
};

class LampGridTest : public ClassSceneTest, public ::testing::WithParamInterface<LampGridCase> {};

// Ownership is the lamp number against the saved level, and unlocking is the tap count against the
// lamp's threshold. The grid is built from both values, so they are saved before the scene is
// entered.
TEST_P(LampGridTest, EachLampShowsLockedBuyableOrOwned) {
    setTaps(GetParam().taps);
    setLevel(GetParam().level);
    ClassScene* scene = enterClassScene();
    for (int i = 0; i < LAMP_COUNT; ++i) {
        engine::ui::Button* button = ClassScene::gridButton(scene->lampGrid, i);
        ASSERT_NE(button, nullptr);
        const char look = GetParam().looks[i];
        engine::Sprite* icon = buttonIcon(button);
        ASSERT_NE(icon, nullptr) << "lamp " << i + 1;
        EXPECT_FALSE(button->isCascadeOpacityEnabled()) << "lamp " << i + 1;
        EXPECT_EQ(hasLockBadge(button), look == 'L') << "lamp " << i + 1;
        // A locked lamp keeps the base button's question mark and dark box, so the checks on the
        // lamp's own icon below do not apply to it.
        if (look == 'L') {
            EXPECT_EQ(icon->getSpriteFrameName(), "hatena.png") << "lamp " << i + 1;
            EXPECT_EQ(button->getNormalImageName(), "box_off.png") << "lamp " << i + 1;
            continue;
        }
        EXPECT_EQ(icon->getSpriteFrameName(), indexedName("tapup_icon%02d.png", i + 1));
        EXPECT_EQ(icon->getTag(), TAG_BUTTON_ICON);
        EXPECT_EQ(button->getNormalImageName(), "box_on.png");
        EXPECT_EQ(button->getPressedImageName(), "box_on.png");
        EXPECT_EQ(isBlack(icon), look == 'B') << "lamp " << i + 1;
    }
}

// With 600 taps and level 2, lamps 1 and 2 are owned, lamps 3 and 4 (200 and 600) are buyable, and
// lamp 5 (1500) is locked. At 599 taps lamp 4 is locked as well, which pins the comparison as "at
// least".
INSTANTIATE_TEST_SUITE_P(Looks, LampGridTest,
                         ::testing::Values(LampGridCase{"FreshGame", 0, 1, "OLLLLLLL"},
                                           LampGridCase{"ThresholdReachedExactly", 600, 2, "OOBBLLLL"},
                                           LampGridCase{"OneTapShort", 599, 2, "OOBLLLLL"},
                                           LampGridCase{"AllOwned", 20000, 8, "OOOOOOOO"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClassSceneTest, LampOneIsNeverLockedOnTheGridButItsDialogTestsTheThreshold) {
    // The sample threshold of lamp 1 is 0, which no tap count can miss. Raising it to 10 and
    // tapping 3 times is what makes grid and dialog differ.
    GameManager::getInstance()->settings["production"].asValueMap()["1"].asValueMap()["unlock"] =
        engine::Value(10);
    setTaps(3);
    ClassScene* scene = enterClassScene();
    engine::ui::Button* lamp1 = ClassScene::gridButton(scene->lampGrid, 0);
    EXPECT_FALSE(hasLockBadge(lamp1));
    EXPECT_TRUE(isWhite(buttonIcon(lamp1)));

    // Button names count from 0 and lamps from 1, so btnItem00 is lamp 1 and btnItem02 is lamp 3.
    game.tap("lampGrid/btnItem00");
    ASSERT_NE(openDialog(scene), nullptr);
    EXPECT_EQ(labelText(dialogPanelChild(scene, TAG_TEXT_LABEL)),
              "Tap the stage 10 times\nto unlock this lamp.");
    EXPECT_TRUE(isBlack(dialogPanelChild(scene, TAG_DIALOG_PICTURE)));
}

// 100 taps lie between the thresholds of lamp 2 (50) and lamp 3 (200), so lamp 3 is locked but
// still answers a tap. Its dialog shows the threshold in place of a price and hides both ways to
// pay.
TEST_F(ClassSceneTest, ALockedLampOpensItsDialogWithTheThreshold) {
    setTaps(100);
    ClassScene* scene = enterClassScene();
    const int presses = effectPlays(21);
    game.tap("lampGrid/btnItem02");
    EXPECT_EQ(effectPlays(21), presses + 1);
    engine::Node* dialog = openDialog(scene);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), Z_DIALOG);
    EXPECT_EQ(labelText(dialogPanelChild(scene, TAG_TEXT_LABEL)),
              "Tap the stage 200 times\nto unlock this lamp.");
    EXPECT_EQ(dialogPanelChild(scene, TAG_PRICE_LABEL), nullptr);
    engine::Node* picture = dialogPanelChild(scene, TAG_DIALOG_PICTURE);
    EXPECT_TRUE(isBlack(picture));
    // The dialog's picture has an underscore before the number, tapup_icon_03, while the grid's
    // icon is tapup_icon03. They are two different frames.
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(picture)->getSpriteFrameName(), "tapup_icon_03.png");
    EXPECT_FALSE(dialogChild(scene, "btnUse")->isVisible());
    EXPECT_FALSE(dialogChild(scene, "btnHave")->isVisible());
}

// 200 taps meet lamp 3's threshold exactly, and level 2 leaves it unowned. No count is saved here,
// so the count button shows whether or not the player can afford the lamp.
TEST_F(ClassSceneTest, ABuyableLampShowsItsPriceAndBothWaysToPay) {
    setTaps(200);
    setLevel(2);
    setGameMoney(50);
    ClassScene* scene = enterClassScene();
    game.tap("lampGrid/btnItem02");
    EXPECT_EQ(labelText(dialogPanelChild(scene, TAG_PRICE_LABEL)), "Price: 8,000 claps");
    EXPECT_EQ(dialogPanelChild(scene, TAG_TEXT_LABEL), nullptr);
    EXPECT_TRUE(isBlack(dialogPanelChild(scene, TAG_DIALOG_PICTURE)));
    EXPECT_TRUE(dialogChild(scene, "btnUse")->isVisible());
    engine::ui::Widget* have = dialogChild(scene, "btnHave");
    ASSERT_TRUE(have->isVisible());
    // The same tag marks the description on the panel and the price on this button. The panel has
    // none while a lamp is for sale, so the lookup must start from btnHave.
    engine::Node* price = have->getChildByTag(TAG_TEXT_LABEL);
    EXPECT_EQ(labelText(price), "10");
    EXPECT_EQ(price->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(price->getAnchorPoint(), engine::Vec2(1, 0.5f));
    EXPECT_EQ(plateFrame(scene), "") << "the holder still shows the layout's placeholder";
}

TEST_F(ClassSceneTest, AnOwnedLampShowsItsNamePlateAndText) {
    setTaps(20000);
    setLevel(4);
    ClassScene* scene = enterClassScene();
    game.tap("lampGrid/btnItem01");
    EXPECT_EQ(labelText(dialogPanelChild(scene, TAG_TEXT_LABEL)),
              "A tin lamp.\nThe front row can see you now.");
    EXPECT_TRUE(isWhite(dialogPanelChild(scene, TAG_DIALOG_PICTURE)));
    EXPECT_EQ(plateFrame(scene), "lamp_name02.png");
    EXPECT_EQ(dialogChild(scene, "imgName"), nullptr) << "the placeholder plate is gone";
    EXPECT_FALSE(dialogChild(scene, "btnUse")->isVisible());
}

struct BalanceCase {
    int balance;
    bool enabled;
};

class LampBalanceTest : public ClassSceneTest, public ::testing::WithParamInterface<BalanceCase> {};

// The lock is decided when the dialog opens, from the balance at that moment. A disabled button
// also carries the lock overlay, and an enabled one must not have it.
TEST_P(LampBalanceTest, TheGameMoneyButtonLocksWhenThePriceExceedsTheBalance) {
    setTaps(200);
    setLevel(2);
    setGameMoney(GetParam().balance);
    ClassScene* scene = enterClassScene();
    game.tap("lampGrid/btnItem02");  // lamp 3: 10 in game money
    engine::ui::Widget* have = dialogChild(scene, "btnHave");
    ASSERT_NE(have, nullptr);
    EXPECT_EQ(have->isEnabled(), GetParam().enabled);
    EXPECT_EQ(have->getChildByTag(ClassScene::TAG_LOCK_OVERLAY) != nullptr, !GetParam().enabled);
}

// The price is 10, so a balance of exactly 10 still pays and 9 is the first that does not.
INSTANTIATE_TEST_SUITE_P(Balances, LampBalanceTest,
                         ::testing::Values(BalanceCase{10, true}, BalanceCase{9, false},
                                           BalanceCase{0, false}),
                         [](const auto& info) { return "Balance" + std::to_string(info.param.balance); });

// Ownership is stored as one level, not per lamp, so buying lamp 5 from level 2 also gives lamps 3
// and 4 for the price of lamp 5 alone: 2000100 - 2000000 leaves 100.
TEST_F(ClassSceneTest, PayingWithTheCountOwnsEveryLampUpToTheOneBought) {
    setTaps(1500);
    setLevel(2);
    setCount("2000100");
    ClassScene* scene = enterClassScene();
    game.tap("lampGrid/btnItem04");  // lamp 5
    game.advance(1.0);
    game.tap("btnUse");
    EXPECT_EQ(store().getIntegerForKey("fecundity_level", 0), 5);
    EXPECT_EQ(std::stoll(store().getStringForKey("current_count", "")), 100);
    // The purchase is saved at once, while the new look comes with the effect. Both buttons are
    // disabled in the meantime, so a second tap cannot pay again.
    EXPECT_FALSE(dialogChild(scene, "btnUse")->isEnabled());
    EXPECT_FALSE(dialogChild(scene, "btnHave")->isEnabled());

    // The picture, the plate and the grid icons are read after the effect has had time to finish.
    game.advance(1.1);
    EXPECT_TRUE(isWhite(dialogPanelChild(scene, TAG_DIALOG_PICTURE)));
    EXPECT_EQ(plateFrame(scene), "lamp_name05.png");
    for (int lamp = 2; lamp <= 5; ++lamp) {
        EXPECT_TRUE(isWhite(buttonIcon(ClassScene::gridButton(scene->lampGrid, lamp - 1))))
            << "lamp " << lamp;
    }
    EXPECT_NE(openDialog(scene), nullptr) << "the dialog stays open after a purchase";

    // Lamps 3 and 4 were never bought one by one, yet they open as owned.
    game.tap("btnClose");
    game.advance(0.5);
    game.tap("lampGrid/btnItem03");
    EXPECT_EQ(plateFrame(scene), "lamp_name04.png");
    EXPECT_FALSE(dialogChild(scene, "btnUse")->isVisible());
}

// 7999 is one short of lamp 3's price of 8000. A refusal changes neither count nor level; it plays
// effect 22 and turns the price red for less than half a second.
TEST_F(ClassSceneTest, ACountTooSmallIsRefusedWithTheShake) {
    setTaps(200);
    setLevel(2);
    setCount("7999");
    ClassScene* scene = enterClassScene();
    game.tap("lampGrid/btnItem02");
    game.advance(1.0);
    const int refusals = effectPlays(22);
    game.tap("btnUse");
    EXPECT_EQ(effectPlays(22), refusals + 1);
    EXPECT_EQ(dialogPanelChild(scene, TAG_PRICE_LABEL)->getColor(), engine::Color3B::RED);
    EXPECT_EQ(store().getIntegerForKey("fecundity_level", 0), 2);
    EXPECT_EQ(std::stod(store().getStringForKey("current_count", "")), 7999);
    game.advance(0.5);
    EXPECT_EQ(dialogPanelChild(scene, TAG_PRICE_LABEL)->getColor(), engine::Color3B::BLACK);
}

// btnHave buys nothing itself. It stores the lamp and its price on the scene and opens the confirm
// dialog; Yes then completes the purchase from that stored pair, 25 - 10 = 15, and resets it.
TEST_F(ClassSceneTest, PayingWithGameMoneyGoesThroughTheConfirmDialog) {
    setTaps(200);
    setLevel(2);
    setGameMoney(25);
    ClassScene* scene = enterClassScene();
    game.tap("lampGrid/btnItem02");
    game.advance(1.0);
    game.tap("btnHave");
    EXPECT_EQ(scene->pendingLamp, 3);
    EXPECT_EQ(scene->pendingLampPrice, 10);
    ASSERT_NE(scene->getChildByTag(TAG_CONFIRM_DIALOG), nullptr);
    EXPECT_EQ(store().getIntegerForKey("fecundity_level", 0), 2) << "nothing is bought before Yes";

    game.advance(1.0);
    game.tap("btnYes");
    EXPECT_EQ(store().getIntegerForKey("fecundity_level", 0), 3);
    EXPECT_EQ(gameMoney(), 15);
    EXPECT_EQ(scene->pendingLamp, ClassScene::NO_PENDING_LAMP);
    EXPECT_EQ(scene->pendingLampPrice, 0);
    game.advance(1.1);
    EXPECT_TRUE(isWhite(buttonIcon(ClassScene::gridButton(scene->lampGrid, 2))));
}

// The balance of 10 is enough when btnHave is tapped and drops to 9 before the purchase, so the
// handler must compare again rather than rely on the enabled button. Posting the event directly
// takes the place of tapping Yes.
TEST_F(ClassSceneTest, GameMoneySpentElsewhereBeforeYesShowsTheShortfallAndKeepsThePendingLamp) {
    setTaps(200);
    setLevel(2);
    setGameMoney(10);
    ClassScene* scene = enterClassScene();
    game.tap("lampGrid/btnItem02");
    game.advance(1.0);
    game.tap("btnHave");
    setGameMoney(9);
    engine::NotificationCenter::getInstance()->postNotification("lamp_item");
    EXPECT_EQ(store().getIntegerForKey("fecundity_level", 0), 2);
    EXPECT_EQ(gameMoney(), 9);
    EXPECT_TRUE(scene->modalOpen);
    EXPECT_EQ(scene->pendingLamp, 3);
    EXPECT_EQ(scene->pendingLampPrice, 10);
}

// The pending pair is set by hand to reach the handler without the dialogs. The first event pays
// 10 of the 100 and clears the pair, so the second finds nothing to buy and the balance stays at
// 90.
TEST_F(ClassSceneTest, ASecondLampItemAfterThePurchaseChargesNothingAndKeepsTheLevel) {
    setTaps(200);
    setLevel(2);
    setGameMoney(100);
    ClassScene* scene = enterClassScene();
    scene->pendingLamp = 3;
    scene->pendingLampPrice = 10;
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->postNotification("lamp_item");
    center->postNotification("lamp_item");
    EXPECT_EQ(gameMoney(), 90);
    EXPECT_EQ(store().getIntegerForKey("fecundity_level", 0), 3);

    // A stale pending lamp below the level owned is not paid for either.
    scene->pendingLamp = 2;
    // If the handler paid for this lamp, the balance would fall to 85 and the level could drop
    // from 3 to 2.
    scene->pendingLampPrice = 5;
    center->postNotification("lamp_item");
    EXPECT_EQ(gameMoney(), 90);
    EXPECT_EQ(store().getIntegerForKey("fecundity_level", 0), 3);
}

TEST_F(ClassSceneTest, ALampButtonDoesNothingWhileAStoryPlays) {
    ClassScene* scene = enterClassScene();
    // A bare node with the story layer's tag and z order is enough to block the buttons; no real
    // story has to run.
    auto* storyLayer = engine::Node::create();
    scene->addChild(storyLayer, Z_STORY_LAYER, TAG_STORY_LAYER);
    const int presses = effectPlays(21);
    game.tap("lampGrid/btnItem00");
    EXPECT_EQ(openDialog(scene), nullptr);
    EXPECT_EQ(effectPlays(21), presses);
    // An unchanged scale shows that the tap was turned away before any press animation began, just
    // as the unchanged effect count shows for the sound.
    EXPECT_EQ(ClassScene::gridButton(scene->lampGrid, 0)->getScaleX(), 1.0f);
}
