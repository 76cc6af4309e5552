// The power-up items: one per class, available once the class is released
// (or after any reincarnation), obtained once for count or for game money,
// with a short reveal in the open dialog and on the grid.

#include <cstdlib>
#include <string>

#include "core/IndexedName.h"
#include "core/ItemCountStore.h"
#include "core/SavedKeys.h"
#include "core/SettingText.h"
#include "core/Settings.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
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

constexpr const char* ITEM_DIALOG_LAYOUT = "layoutdata/DialogItem.json";
constexpr float DIALOG_POP_SECONDS = 0.2f;
constexpr int DIALOG_TEXT_SIZE = 26;
constexpr int Z_DIALOG_CONTENT = 2;
constexpr int Z_GRID_ICON = 1;
constexpr int CONFIRM_TEXT_SIZE = 30;
constexpr float TINT_SECONDS = 1.0f;
constexpr float PLATE_FADE_IN_SECONDS = 0.5f;
constexpr float FADE_OUT_SECONDS = 0.3f;

// A touch listener is called for several phases of one touch; acting on the release alone keeps a
// single tap from being handled more than once.
bool isEnded(engine::ui::Widget::TouchEventType type) {
    return type == engine::ui::Widget::TouchEventType::ENDED;
}

bool isClass(int n) {
    return n >= 1 && n <= CLASS_COUNT;
}

// y counts from the middle of the panel and the anchor is the top edge, so longer text grows
// downwards: -50 puts the top of the text 50 below the middle. The text gets the panel's width
// less 60, so 540 on a panel 600 wide.
engine::Label* dialogLabel(const std::string& text, const engine::Size& panel, float y) {
    engine::Label* label = Common::createWithFont(text, GAME_FONT, DIALOG_TEXT_SIZE);
    label->setAnchorPoint(engine::Vec2(0.5f, 1));
    label->setPosition(panel.width / 2 + 10, panel.height / 2 + y);
    label->setAlignment(engine::TextHAlignment::CENTER);
    label->setColor(engine::Color3B::BLACK);
    Common::setScreenWidth(label, panel.width - 60);
    label->setLineHeight(static_cast<float>(Common::getLineHeight(DIALOG_TEXT_SIZE)));
    return label;
}

std::string ownedText(int n) {
    const std::string name = settingString("classes", n, "name");
    return settingText({"item", "class", "dialog_text2"}, "s", name.c_str());
}

// Gives null, after logging, when the widget is missing or is no Button; callers then leave out
// that button and carry on with the rest.
engine::ui::Button* dialogButton(engine::Node* panel, const char* name) {
    auto* button = dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(panel, name));
    if (button == nullptr) {
        engine::logError("ShopScene: %s has no button \"%s\"", ITEM_DIALOG_LAYOUT, name);
    }
    return button;
}

}  // namespace

void ShopScene::setShopPowerItemEvent() {
    // One reincarnation opens the items of all classes, even those whose release key is not set;
    // without one, each class needs its own key.
    const bool reincarnated = keyValueStore->getIntegerForKey(SavedKeys::REINCARNATION, 0) > 0;
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        if (!reincarnated && !keyValueStore->getBoolForKey(SavedKeys::classRelease(n).c_str(), false)) {
            continue;
        }
        auto* button = dynamic_cast<engine::ui::Button*>(
            engine::ui::Helper::seekWidgetByName(powerUpPanel, indexedName("btnItem%02d", n - 1)));
        if (button == nullptr) {
            continue;
        }
        button->addTouchEventListener(
            [this, n](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onPowerItemButton(sender, type, n);
            });
        engine::Node* icon = openGridButton(button, indexedName("%02ditem.png", n));
        // The black tint turns the icon into a silhouette until the item is owned.
        if (!keyValueStore->getBoolForKey(SavedKeys::classItem(n).c_str(), false)) {
            icon->setColor(engine::Color3B::BLACK);
        }
        // The tag lets itemReleaseAnimation find this icon later and tint it to white while the
        // grid is open.
        button->addChild(icon, Z_GRID_ICON, TAG_BUTTON_ICON);
    }
}

void ShopScene::onPowerItemButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int n) {
    if (!pressGridButton(sender, type)) {
        return;
    }
    Sounds::playSE(SE_PRESS);
    createPowerItemDialog(n);
}

void ShopScene::createPowerItemDialog(int n) {
    if (!isClass(n)) {
        engine::logError("ShopScene: no power-up item for class %d", n);
        return;
    }
    // The reveal and the refusal shake work on the one dialog under this tag.
    while (engine::Node* old = getChildByTag(TAG_DIALOG)) {
        removeChild(old, true);
    }
    const bool owned = keyValueStore->getBoolForKey(SavedKeys::classItem(n).c_str(), false);
    engine::ui::Widget* root =
        engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(ITEM_DIALOG_LAYOUT);
    positionFillDefference(root);
    engine::ui::Widget* panel = engine::ui::Helper::seekWidgetByName(root, "imgDialog");
    if (panel == nullptr) {
        engine::logError("ShopScene: %s has no \"imgDialog\"; the power-up dialog stays closed",
                         ITEM_DIALOG_LAYOUT);
        return;
    }
    const engine::Size size = panel->getContentSize();

    if (owned) {
        panel->addChild(dialogLabel(ownedText(n), size, -50), Z_DIALOG_CONTENT, TAG_TEXT_LABEL);
        if (engine::ui::Widget* plateHolder = engine::ui::Helper::seekWidgetByName(panel, "imgLabel")) {
            // The holder is emptied first, or the layout's blank plate would remain behind the
            // name plate.
            plateHolder->removeAllChildren();
            engine::Sprite* plate =
                engine::Sprite::createWithSpriteFrameName(indexedName("name_item_%d.png", n));
            plate->setAnchorPoint(engine::Vec2(0, 0));
            plateHolder->addChild(plate);
        }
    } else {
        // One item has two prices: "release" is paid in count and read as 64 bits, while "price"
        // below is paid in game money and is an int.
        const int64_t releasePrice = settingInt64Text("item", "class", n, "release");
        const std::string amount = numberFormat(releasePrice, settingString("common", "class_unit"));
        panel->addChild(dialogLabel(settingText({"classes", "dialog_text1"}, "s", amount.c_str()), size, -30),
                        Z_DIALOG_CONTENT, TAG_PRICE_LABEL);
        panel->addChild(dialogLabel(ownedText(n), size, -73), Z_DIALOG_CONTENT, TAG_TEXT_LABEL);

        if (engine::ui::Button* change = dialogButton(panel, "btnChange")) {
            change->setVisible(true);
            // Plain digits, unlike the formatted amount on the label, because onChangeButton reads
            // them back with strtoll, which stops at the first character that is no digit. A price
            // of 1200000 travels as "1200000".
            const std::string priceText = std::to_string(releasePrice);
            change->addTouchEventListener(
                [this, priceText, n](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                    onChangeButton(sender, type, priceText, n);
                });
        }
        const int price = settingInt("item", "class", n, "price");
        if (engine::ui::Button* have = dialogButton(panel, "btnHave")) {
            have->setVisible(true);
            have->addTouchEventListener(
                [this, price, n](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                    onBuyPowerItemButton(sender, type, price, n);
                });
            addGameMoneyPrice(have, price, TAG_TEXT_LABEL);
            // Having exactly the price is enough: at a price of 50, a balance of 50 leaves the
            // button open and 49 locks it. This reflects the balance at opening; subtractGameMoney
            // decides again when the purchase is confirmed.
            if (ItemCountStore::getItemCount(SavedKeys::GAME_MONEY_CATEGORY) < price) {
                lockItemButton(have, TAG_LOCK_OVERLAY);
            }
        }
    }

    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(indexedName("dialog_item_%d.png", n));
    picture->setAnchorPoint(engine::Vec2(0.5f, 0));
    picture->setPosition(size.width / 2 + 15, 320);
    if (!owned) {
        picture->setColor(engine::Color3B::BLACK);
    }
    panel->addChild(picture, Z_DIALOG_CONTENT, TAG_DIALOG_PICTURE);

    if (engine::ui::Button* close = dialogButton(panel, "btnClose")) {
        close->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onClosePowerItemDialog(sender, type);
        });
    }

    addChild(root, Z_DIALOG, TAG_DIALOG);
    showDialog(root, DIALOG_POP_SECONDS);
}

// Pays with count and gives the item at once, with no confirm dialog. The order matters: the owned
// check comes before the payment, and the item is given only after the payment has succeeded.
void ShopScene::onChangeButton(engine::Ref*, engine::ui::Widget::TouchEventType type,
                               const std::string& priceText, int n) {
    if (!isEnded(type)) {
        return;
    }
    // An item is obtained once; a late second press must not take the count again.
    if (keyValueStore->getBoolForKey(SavedKeys::classItem(n).c_str(), false)) {
        return;
    }
    if (!subtractCurrentCount(std::strtoll(priceText.c_str(), nullptr, 10))) {
        canNotReleased();
        return;
    }
    Sounds::playSE(SE_PRESS);
    itemReleaseAnimation(n);
}

// Spends nothing yet. Price and class wait in the pending fields, where buyPowerupItem picks them
// up, since its own parameter carries neither. They are set before the confirm dialog opens, so
// the answer finds the values of this press.
void ShopScene::onBuyPowerItemButton(engine::Ref*, engine::ui::Widget::TouchEventType type, int price,
                                     int n) {
    if (!isEnded(type)) {
        return;
    }
    Sounds::playSE(SE_PRESS);
    pendingPrice = price;
    pendingItem = n;
    createConfirmDialog(settingText({"dialog", "heart_confirm"}, "d", price), "powerup_item",
                        CONFIRM_TEXT_SIZE);
}

void ShopScene::buyPowerupItem(engine::Ref*) {
    // Nothing waiting (a second confirm answered after the first went
    // through), or the item is owned already: nothing is spent.
    if (!isClass(pendingItem) ||
        keyValueStore->getBoolForKey(SavedKeys::classItem(pendingItem).c_str(), false)) {
        engine::logWarn("ShopScene: \"powerup_item\" with nothing to buy (class %d); nothing spent",
                        pendingItem);
        return;
    }
    // On a refusal the pending fields stay set, so another confirm tries the same purchase again.
    if (!subtractGameMoney(pendingPrice)) {
        createModalDialog(settingString("dialog", "heart_none"), CONFIRM_TEXT_SIZE);
        return;
    }
    updateGameMoneyLabel(nullptr);
    itemReleaseAnimation(pendingItem);
    // Cleared only after itemReleaseAnimation has been given the class number. NO_PENDING_ITEM has
    // to lie outside 1 to CLASS_COUNT for isClass above to turn a second confirm away.
    pendingPrice = 0;
    pendingItem = NO_PENDING_ITEM;
}

// Both ways to pay end here. The caller must have taken the payment already, as only the class
// number is checked. After the save the rest is display, and a missing widget just drops its part
// of the animation.
void ShopScene::itemReleaseAnimation(int n) {
    if (!isClass(n)) {
        return;
    }
    // Saved and flushed before anything moves, so the paid item does not depend on the animation
    // reaching its end. updateFecundity comes after the write, so whatever it reads from the store
    // includes the new item.
    keyValueStore->setBoolForKey(SavedKeys::classItem(n).c_str(), true);
    keyValueStore->flush();
    updateFecundity();

    // The dialog may have been closed meanwhile: the item is owned all the
    // same, and the grid still shows it.
    engine::Node* root = getChildByTag(TAG_DIALOG);
    engine::ui::Widget* panel =
        root != nullptr ? engine::ui::Helper::seekWidgetByName(root, "imgDialog") : nullptr;
    if (panel != nullptr) {
        if (engine::Node* picture = panel->getChildByTag(TAG_DIALOG_PICTURE)) {
            // Raised only when there is a picture, because the callback at the end of that
            // picture's sequence is what lowers it again.
            releaseBusy = true;
            picture->runAction(
                engine::Sequence::create(engine::TintTo::create(TINT_SECONDS, 255, 255, 255),
                                         engine::CallFunc::create([this] { onReleaseTintEnd(); })));
        }
        if (engine::ui::Widget* plateHolder = engine::ui::Helper::seekWidgetByName(panel, "imgLabel")) {
            engine::Sprite* plate =
                engine::Sprite::createWithSpriteFrameName(indexedName("name_item_%d.png", n));
            plate->setAnchorPoint(engine::Vec2(0, 0));
            // Starts transparent, or the plate would show at full opacity before the fade-in
            // begins.
            plate->setOpacity(0);
            plateHolder->addChild(plate);
            plate->runAction(engine::FadeIn::create(PLATE_FADE_IN_SECONDS));
            // The blank plate fades out in 0.3 s while the name takes 0.5 s to appear. It stays in
            // the holder, invisible.
            if (engine::ui::Widget* blankPlate =
                    engine::ui::Helper::seekWidgetByName(plateHolder, "imgName")) {
                blankPlate->runAction(engine::FadeOut::create(FADE_OUT_SECONDS));
            }
        }
        for (const char* name : {"btnChange", "btnHave"}) {
            if (engine::ui::Button* button = dialogButton(panel, name)) {
                // Fading leaves the buttons in the panel, so they are disabled at once to keep an
                // invisible button from taking a tap.
                button->setEnabled(false);
                button->runAction(engine::FadeOut::create(FADE_OUT_SECONDS));
            }
        }
    }

    // Runs with or without an open dialog. Class 3 is btnItem02; its icon exists only if
    // setShopPowerItemEvent wired that button, otherwise nothing is tinted.
    if (engine::ui::Widget* gridButton =
            engine::ui::Helper::seekWidgetByName(powerUpPanel, indexedName("btnItem%02d", n - 1))) {
        if (engine::Node* icon = gridButton->getChildByTag(TAG_BUTTON_ICON)) {
            icon->runAction(engine::TintTo::create(TINT_SECONDS, 255, 255, 255));
        }
    }
}

// Called by the sequence in itemReleaseAnimation once the picture's tint has run for TINT_SECONDS.
void ShopScene::onReleaseTintEnd() {
    releaseBusy = false;
}

void ShopScene::onClosePowerItemDialog(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // The same closing as the boost item dialog: sound 20, then the root fades out.
    onCloseItemDialog(sender, type);
}
