// The boost items: the grid of three, the use-and-buy dialog, the purchase
// through the confirm dialog, the start of a boost, its remaining time and its
// end as the shop shows it. Only one boost runs at a time.

#include <string>

#include "core/CountArithmetic.h"
#include "core/IndexedName.h"
#include "core/ItemCountStore.h"
#include "core/SavedKeys.h"
#include "core/SettingText.h"
#include "core/Settings.h"
#include "core/SettingsLimits.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "scenes/ItemDialogButtons.h"
#include "scenes/ShopScene.h"

namespace {

// Runs the boost items from the grid button through the dialog to purchase, use and expiry. The
// store is the shared state: a held count per item, IS_BOOST_KEY for the running boost and
// BOOST_TIME for its seconds. Handlers write the store first, then call refresh methods that read
// it again, so the order of writing and refreshing matters. Widgets are found by name or tag at
// each use and not kept, which lets a refresh pass over a dialog that is closed. A purchase is
// split in two, with pendingPrice and pendingItem carrying it across the confirm dialog.
constexpr const char* ITEM_DIALOG_LAYOUT = "layoutdata/DialogItem.json";
constexpr float DIALOG_POP_SECONDS = 0.2f;
constexpr int LABEL_SIZE = 23;
constexpr float COUNT_LABEL_DROP = 50;
constexpr int Z_COUNT_LABEL = 5;
constexpr int DIALOG_TEXT_SIZE = 26;
constexpr int TIME_LABEL_SIZE = 20;
constexpr int Z_DIALOG_CONTENT = 2;
constexpr int Z_TIME_LABEL = 5;
constexpr int CONFIRM_TEXT_SIZE = 30;

// A touch counts as a press only when it ends on the button; begin, move and cancel are ignored by
// the handlers that ask this.
bool isEnded(engine::ui::Widget::TouchEventType type) {
    return type == engine::ui::Widget::TouchEventType::ENDED;
}

// Guards the item numbers used to form widget names, dialog tags and store keys. NO_PENDING_ITEM,
// which is -1, fails the test, and buyBoostItem relies on that.
bool isBoostItem(int item) {
    return item >= 0 && item < BOOST_ITEM_COUNT;
}

// The held-count line under a grid button.
std::string heldText(int held) {
    return settingText({"shop", "boost_item_text"}, "d", held);
}

engine::ui::Button* dialogButton(engine::Node* panel, const char* name) {
    auto* button = dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(panel, name));
    if (button == nullptr) {
        engine::logError("ShopScene: %s has no button \"%s\"", ITEM_DIALOG_LAYOUT, name);
    }
    return button;
}

}  // namespace

// Yields null without a panel, for a number that is not a grid item, or when the layout lacks the
// button. Callers test the result, so a damaged boost key in the store ends in a warning or a
// skipped step.
engine::ui::Widget* ShopScene::boostGridButton(int item) const {
    if (boostPanel == nullptr || !isBoostItem(item)) {
        return nullptr;
    }
    return engine::ui::Helper::seekWidgetByName(boostPanel, indexedName("btnItem%02d", item));
}

engine::ui::Widget* ShopScene::boostImageOf(engine::Node* button) const {
    return button != nullptr ? engine::ui::Helper::seekWidgetByName(button, "imgBoost") : nullptr;
}

// Needs boostPanel in place, and adds captions and counts without removing old ones, so it belongs
// to the build and not to a refresh. Later changes of the counts go through updateBoostLabel.
void ShopScene::setShopItemEvent() {
    const int boostKey = keyValueStore->getIntegerForKey(SavedKeys::IS_BOOST_KEY, NO_BOOST_KEY);
    for (int i = 0; i < BOOST_ITEM_COUNT; ++i) {
        auto* button = dynamic_cast<engine::ui::Button*>(boostGridButton(i));
        if (button == nullptr) {
            engine::logError("ShopScene: the boost panel has no button \"%s\"",
                             indexedName("btnItem%02d", i).c_str());
            // A missing button also costs its caption and count, as both are placed from it. The
            // other items go on.
            continue;
        }
        button->setCascadeOpacityEnabled(false);
        button->addTouchEventListener(
            [this, i](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onShopItemButton(sender, type, i);
            });

        engine::Label* caption =
            createWithFont(settingString("item", "boost", i, "label"), GAME_FONT, LABEL_SIZE);
        caption->setAlignment(engine::TextHAlignment::CENTER);
        caption->setAnchorPoint(engine::Vec2(0.5f, 1));
        // The formula takes the button's position as its centre. For a button at y 200 and 130
        // high the caption's top lies at 200 - (65 + 2) = 133, and the held count starts 50 lower
        // at 83.
        caption->setPosition(button->getPositionX(),
                             button->getPositionY() - (button->getContentSize().height / 2 + 2));
        boostPanel->addChild(caption);

        const int held = keyValueStore->getIntegerForKey(SavedKeys::boostCount(i).c_str(), 0);
        engine::Label* count = createWithFont(heldText(held), GAME_FONT, LABEL_SIZE);
        count->setAnchorPoint(engine::Vec2(0.5f, 1));
        count->setPosition(caption->getPositionX(), caption->getPositionY() - COUNT_LABEL_DROP);
        // The tag is the item number, by which updateBoostLabel finds the label again. It is a
        // child of the panel and not of the button, so clearing the button's children leaves it
        // alone.
        boostPanel->addChild(count, Z_COUNT_LABEL, i);

        // Restores the look of a boost that was already running when the shop was opened. The time
        // itself is put on the picture by updateBoostCountLabel.
        if (boostKey == i) {
            button->setEnabled(false);
            if (engine::ui::Widget* boostImage = boostImageOf(button)) {
                boostImage->setVisible(true);
            }
        }
    }
}

// Reads the counts from the store, so a changed count must be written before the call. An item
// whose label was never made is skipped.
void ShopScene::updateBoostLabel() {
    for (int i = 0; i < BOOST_ITEM_COUNT; ++i) {
        if (auto* label = dynamic_cast<engine::Label*>(boostPanel->getChildByTag(i))) {
            label->setString(heldText(keyValueStore->getIntegerForKey(SavedKeys::boostCount(i).c_str(), 0)));
        }
    }
}

void ShopScene::onShopItemButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int item) {
    if (!pressGridButton(sender, type)) {
        return;
    }
    Sounds::playSE(SE_PRESS);
    createItemDialog(item);
}

// Used both when the dialog is made and when it is refreshed, so the two texts cannot differ in
// form. The "f d d" list must match the placeholders of the setting in order: multiplier, minutes,
// held count.
std::string ShopScene::boostDialogText(int item) const {
    const double magnification = settingNumber({"item", "boost", item, "effect_mag"}, 0, MAX_SETTING_FACTOR);
    const int minutes =
        static_cast<int>(settingNumber({"item", "boost", item, "effect_time"}, 0, MAX_SETTING_MINUTES));
    const int held = keyValueStore->getIntegerForKey(SavedKeys::boostCount(item).c_str(), 0);
    // The text shows the multiplier with single precision, as designers see it.
    return settingText({"item", "boost", "dialog_text"}, "f d d",
                       static_cast<double>(static_cast<float>(magnification)), minutes, held);
}

// Removes any dialog already open for the item, assembles the new one off the scene and adds it
// only when complete. Each item has its own tag, 402 for item 2, so updateItemDialog can tell
// whether its dialog is open.
void ShopScene::createItemDialog(int item) {
    if (!isBoostItem(item)) {
        engine::logError("ShopScene: no boost item %d", item);
        return;
    }
    const int tag = TAG_ITEM_DIALOG_BASE + item;
    // A second press during the pop-in must not leave two dialogs under one tag.
    while (engine::Node* old = getChildByTag(tag)) {
        removeChild(old, true);
    }
    engine::ui::Widget* root =
        engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(ITEM_DIALOG_LAYOUT);
    positionFillDefference(root);
    engine::ui::Widget* panel = engine::ui::Helper::seekWidgetByName(root, "imgDialog");
    // The root has not been added to the scene yet, so returning here leaves no half-built dialog
    // on screen.
    if (panel == nullptr) {
        engine::logError("ShopScene: %s has no \"imgDialog\"; the item dialog stays closed",
                         ITEM_DIALOG_LAYOUT);
        return;
    }
    const engine::Size size = panel->getContentSize();

    engine::Label* text = createWithFont(boostDialogText(item), GAME_FONT, DIALOG_TEXT_SIZE);
    text->setAnchorPoint(engine::Vec2(0.5f, 1));
    // For a panel 560 wide and 800 high the text's top centre lies at (290, 350) and its lines are
    // 500 wide.
    text->setPosition(size.width / 2 + 10, size.height / 2 - 50);
    text->setAlignment(engine::TextHAlignment::CENTER);
    text->setColor(engine::Color3B::BLACK);
    setScreenWidth(text, size.width - 60);
    text->setLineHeight(static_cast<float>(getLineHeight(DIALOG_TEXT_SIZE)));
    // updateItemDialog(int) finds the text by this tag. The price on "btnHave" uses the same tag,
    // but as a child of that button, so the two searches start from different parents.
    panel->addChild(text, Z_DIALOG_CONTENT, TAG_TEXT_LABEL);

    if (engine::ui::Button* use = dialogButton(panel, "btnUse")) {
        use->setVisible(true);
        use->addTouchEventListener(
            [this, item](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onUseBoostButton(sender, type, item);
            });
    }
    // A new button has no old lock to clear, so false keeps whatever the layout put on it when the
    // item can be used.
    decideUseButton(panel, item, false);

    const int price = settingInt("item", "boost", item, "price");
    if (engine::ui::Button* have = dialogButton(panel, "btnHave")) {
        have->setVisible(true);
        have->addTouchEventListener(
            [this, price, item](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onBuyBoostButton(sender, type, price, item);
            });
        addGameMoneyPrice(have, price, TAG_TEXT_LABEL);
        // A balance equal to the price is enough: with 10 in hand an item at 10 stays open and one
        // at 11 is locked.
        if (ItemCountStore::getItemCount(SavedKeys::GAME_MONEY_CATEGORY) < price) {
            lockItemButton(have, TAG_LOCK_OVERLAY);
        }
    }

    engine::Sprite* picture =
        engine::Sprite::createWithSpriteFrameName(indexedName("boost_item%02d.png", item));
    picture->setAnchorPoint(engine::Vec2(0.5f, 0));
    picture->setPosition(size.width / 2 + 15, 320);
    panel->addChild(picture, Z_DIALOG_CONTENT, TAG_DIALOG_PICTURE);

    if (engine::ui::Widget* plateHolder = engine::ui::Helper::seekWidgetByName(panel, "imgLabel")) {
        plateHolder->removeAllChildren();
        engine::Sprite* plate =
            engine::Sprite::createWithSpriteFrameName(indexedName("name_t_item_%d.png", item + 1));
        plate->setAnchorPoint(engine::Vec2(0, 0));
        plateHolder->addChild(plate);
    }

    if (engine::ui::Button* close = dialogButton(panel, "btnClose")) {
        close->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onCloseItemDialog(sender, type);
        });
    }

    addChild(root, Z_DIALOG, tag);
    // Comes after addChild, so the pop-in plays on a dialog that is already part of the scene.
    showDialog(root, DIALOG_POP_SECONDS);
}

// The button is locked when no item is held or while any boost runs, as the boosts exclude each
// other. Both facts come from the store, so it must be up to date before the call.
void ShopScene::decideUseButton(engine::ui::Widget* panel, int item, bool clearWhenUnlocked) {
    engine::ui::Button* use = dialogButton(panel, "btnUse");
    if (use == nullptr) {
        return;
    }
    const int held = keyValueStore->getIntegerForKey(SavedKeys::boostCount(item).c_str(), 0);
    const bool boostRunning =
        keyValueStore->getIntegerForKey(SavedKeys::IS_BOOST_KEY, NO_BOOST_KEY) != NO_BOOST_KEY;
    if (held < 1 || boostRunning) {
        // Clearing first leaves one lock overlay, even when the button was locked before.
        use->removeAllChildren();
        lockItemButton(use, TAG_LOCK_OVERLAY);
    } else if (clearWhenUnlocked) {
        // The lock overlay is a child of the button, so removing the children and enabling it
        // again undoes the lock.
        use->removeAllChildren();
        use->setEnabled(true);
    }
}

void ShopScene::decideHaveButton(engine::ui::Widget* panel, int item) {
    engine::ui::Button* have = dialogButton(panel, "btnHave");
    if (have == nullptr) {
        return;
    }
    const int price = settingInt("item", "boost", item, "price");
    if (auto* label = dynamic_cast<engine::Label*>(have->getChildByTag(TAG_TEXT_LABEL))) {
        label->setString(std::to_string(price));
    }
    // One overlay at most, however often the dialog is refreshed.
    if (ItemCountStore::getItemCount(SavedKeys::GAME_MONEY_CATEGORY) < price &&
        have->getChildByTag(TAG_LOCK_OVERLAY) == nullptr) {
        lockItemButton(have, TAG_LOCK_OVERLAY);
    }
}

// Brings the text and both buttons in line with the store after a use or a purchase. A closed
// dialog has no node under the tag, and then nothing happens.
void ShopScene::updateItemDialog(int item) {
    if (!isBoostItem(item)) {
        return;
    }
    engine::Node* root = getChildByTag(TAG_ITEM_DIALOG_BASE + item);
    engine::ui::Widget* panel =
        root != nullptr ? engine::ui::Helper::seekWidgetByName(root, "imgDialog") : nullptr;
    if (panel == nullptr) {
        return;
    }
    if (auto* text = dynamic_cast<engine::Label*>(panel->getChildByTag(TAG_TEXT_LABEL))) {
        text->setString(boostDialogText(item));
    }
    decideUseButton(panel, item, true);
    decideHaveButton(panel, item);
}

// Spends one item and starts its boost. The count, the boost key and the time are written together
// and flushed before the refresh methods run, because those read them back. Called earlier, they
// would show the old count and leave the use button open.
void ShopScene::onUseBoostButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int item) {
    if (!isEnded(type)) {
        return;
    }
    const int held = keyValueStore->getIntegerForKey(SavedKeys::boostCount(item).c_str(), 0);
    // The button is locked in both cases; a stale press must neither drive the
    // count below zero nor replace the boost that runs.
    if (held < 1 || keyValueStore->getIntegerForKey(SavedKeys::IS_BOOST_KEY, NO_BOOST_KEY) != NO_BOOST_KEY) {
        engine::logWarn("ShopScene: boost item %d cannot be used now (held %d)", item, held);
        return;
    }
    Sounds::playSE(SE_PRESS);
    if (auto* use = dynamic_cast<engine::ui::Widget*>(sender)) {
        // Blocks a second press at once; the refresh further down then draws the lock.
        use->setEnabled(false);
    }
    if (engine::ui::Widget* button = boostGridButton(item)) {
        button->setEnabled(false);
        if (engine::ui::Widget* boostImage = boostImageOf(button)) {
            boostImage->setVisible(true);
        }
    }
    keyValueStore->setIntegerForKey(SavedKeys::boostCount(item).c_str(), held - 1);
    keyValueStore->setIntegerForKey(SavedKeys::IS_BOOST_KEY, item);
    keyValueStore->setIntegerForKey(
        SavedKeys::BOOST_TIME,
        static_cast<int>(settingNumber({"item", "boost", item, "effect_time"}, 0, MAX_SETTING_MINUTES) *
                         60.0));
    keyValueStore->flush();
    setShareButtonGrey();
    updateItemDialog(item);
    updateBoostLabel();
    // Called after IS_BOOST_KEY is written, so the store already names the new boost at this
    // point.
    updateFecundity();
    startBoostCountdown();
}

void ShopScene::startBoostCountdown() {
    // The delay equals the interval, so the first tick comes one second after the start and the
    // first second is not lost.
    schedule([this](float dt) { boostItemTimeCount(dt); }, "boostItemTimeCount", 1.0f, REPEAT_FOREVER, 1.0f);
}

// Spends nothing yet. It notes price and item and asks for confirmation; "boost_item" is the
// notification for which the constructor registered buyBoostItem, which completes the purchase.
void ShopScene::onBuyBoostButton(engine::Ref*, engine::ui::Widget::TouchEventType type, int price, int item) {
    if (!isEnded(type)) {
        return;
    }
    Sounds::playSE(SE_PRESS);
    // Both are set before the dialog is created, so they are in place whenever the answer comes.
    pendingPrice = price;
    pendingItem = item;
    createConfirmDialog(settingText({"dialog", "heart_confirm"}, "d", price), "boost_item",
                        CONFIRM_TEXT_SIZE);
}

void ShopScene::buyBoostItem(engine::Ref*) {
    // A second confirm dialog answered after the first purchase went through
    // finds no item waiting: nothing is spent for nothing.
    if (!isBoostItem(pendingItem)) {
        engine::logWarn("ShopScene: \"boost_item\" without a boost item waiting (%d); nothing bought",
                        pendingItem);
        return;
    }
    // The money is taken before the item is credited. If it cannot be taken, a message appears and
    // the held count stays as it was.
    if (!subtractGameMoney(pendingPrice)) {
        createModalDialog(settingString("dialog", "heart_none"), CONFIRM_TEXT_SIZE);
        return;
    }
    const std::string key = SavedKeys::boostCount(pendingItem);
    keyValueStore->setIntegerForKey(key.c_str(),
                                    addClampedInt(keyValueStore->getIntegerForKey(key.c_str(), 0), 1));
    keyValueStore->flush();
    updateBoostLabel();
    // Must come before the reset below, which replaces the item number that names the dialog to
    // refresh.
    updateItemDialog(pendingItem);
    pendingPrice = 0;
    pendingItem = NO_PENDING_ITEM;
}

// Shows the remaining time on the picture of the running boost, which is the share button's for
// the share boost and a grid button's otherwise. The label is made on the first call and only gets
// new text afterwards.
void ShopScene::updateBoostCountLabel(engine::Ref*) {
    const int seconds = keyValueStore->getIntegerForKey(SavedKeys::BOOST_TIME, 0);
    // The seconds are split into minutes and rest: 125 gives 2 and 5.
    const std::string text = settingText({"shop", "boost_text"}, "d d", seconds / 60, seconds % 60);
    const int boostKey = keyValueStore->getIntegerForKey(SavedKeys::IS_BOOST_KEY, NO_BOOST_KEY);
    if (boostKey == NO_BOOST_KEY) {
        return;
    }
    engine::ui::Widget* target =
        boostImageOf(boostKey == SHARE_BOOST_KEY ? shareButton : boostGridButton(boostKey));
    if (target == nullptr) {
        engine::logWarn("ShopScene: no remaining-time picture for boost %d", boostKey);
        return;
    }
    // Made visible at each call, because nothing else in this method's path ensures it for a share
    // boost.
    target->setVisible(true);
    if (auto* label = dynamic_cast<engine::Label*>(target->getChildByTag(TAG_BOOST_TIME_LABEL))) {
        label->setString(text);
        return;
    }
    engine::Label* label = createWithFont(text, GAME_FONT, TIME_LABEL_SIZE);
    label->setAlignment(engine::TextHAlignment::CENTER);
    label->setColor(engine::Color3B::BLACK);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = target->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    target->addChild(label, Z_TIME_LABEL, TAG_BOOST_TIME_LABEL);
}

// Resets all the grid items and the share button, since the notification does not say which boost
// has ended. IS_BOOST_KEY must already be back to NO_BOOST_KEY, or decideUseButton would lock the
// open dialog again.
void ShopScene::updateItemDialog(engine::Ref*) {
    for (int i = 0; i < BOOST_ITEM_COUNT; ++i) {
        engine::ui::Widget* button = boostGridButton(i);
        if (button == nullptr) {
            continue;
        }
        button->setEnabled(true);
        if (engine::ui::Widget* boostImage = boostImageOf(button)) {
            // Takes the time label away with the picture's other children; updateBoostCountLabel
            // makes a new one for the next boost.
            boostImage->removeAllChildren();
            boostImage->setVisible(false);
        }
        if (engine::Node* root = getChildByTag(TAG_ITEM_DIALOG_BASE + i)) {
            if (engine::ui::Widget* panel = engine::ui::Helper::seekWidgetByName(root, "imgDialog")) {
                decideUseButton(panel, i, true);
            }
        }
    }
    if (shareButton != nullptr) {
        // Undoes setShareButtonGrey. After a share boost the tint is white already and only the
        // enabled state changes.
        shareButton->setColor(engine::Color3B::WHITE);
        shareButton->setEnabled(true);
        if (engine::ui::Widget* boostImage = boostImageOf(shareButton)) {
            boostImage->removeAllChildren();
            boostImage->setVisible(false);
        }
    }
}

void ShopScene::onCloseItemDialog(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (!isEnded(type)) {
        return;
    }
    Sounds::playSE(SE_CLOSE);
    auto* close = dynamic_cast<engine::ui::Widget*>(sender);
    if (close == nullptr) {
        return;
    }
    // A disabled button takes no second press, so hideDialog is not started twice from it.
    close->setEnabled(false);
    engine::Node* root = close;
    // Climbs from the button to the node that sits directly on the scene, the root that
    // createItemDialog added. One handler thus serves the dialogs of all items without knowing the
    // tag.
    while (root->getParent() != nullptr && root->getParent() != this) {
        root = root->getParent();
    }
    // If the climb ended at a node without a parent, the dialog is no longer on this scene and
    // there is nothing to hide.
    if (root->getParent() == this) {
        hideDialog(root);
    }
}
