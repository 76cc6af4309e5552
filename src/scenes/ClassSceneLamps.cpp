// The lamps: the eight production levels on the first grid of the class
// scene, the lamp dialog in its locked, buyable and owned states, the two ways
// to pay (count at once, game money through the confirm dialog and
// "lamp_item") and the purchase effect.

#include <algorithm>
#include <climits>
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
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "scenes/ClassScene.h"
#include "scenes/ItemDialogButtons.h"

namespace {

// Draws the lamps and sells them, with two saved values deciding a lamp's state: the tap count
// unlocks it for sale, and the lamp level says up to which lamp the player owns. Grid buttons
// count from 0 and lamps from 1, so lamp n sits on button n - 1. A press opens a dialog that reads
// both values afresh. Either way of paying takes the payment first, then stores the level, then
// runs the effect; the game money way parks lamp and price in the pending pair until "lamp_item"
// arrives.
constexpr const char* LAMP_DIALOG_LAYOUT = "layoutdata/DialogItem.json";
constexpr float DIALOG_POP_SECONDS = 0.2f;

constexpr float PRESSED_SCALE = 1.1f;

constexpr int DIALOG_CONTENT_Z = 2;
constexpr float PICTURE_OFFSET_X = 10;
// The picture is anchored at its bottom centre, so this is the height of its lower edge in the
// panel.
constexpr float PICTURE_Y = 290;
constexpr int TEXT_SIZE = 26;
constexpr float TEXT_OFFSET_X = 5;
constexpr float TEXT_OFFSET_Y = -50;
constexpr float TEXT_WIDTH_MARGIN = 50;
constexpr int CONFIRM_TEXT_SIZE = 30;
constexpr int REFUSAL_TEXT_SIZE = 30;

// The longest time of the purchase effect. The fades start together with the tint and end after
// 0.5 seconds at the latest, so they are through when onLampTintEnd runs.
constexpr float TINT_SECONDS = 1.0f;
constexpr float BUTTON_FADE_SECONDS = 0.3f;
constexpr float PLATE_FADE_IN_SECONDS = 0.5f;
constexpr float PLACEHOLDER_FADE_SECONDS = 0.3f;

bool isEnded(engine::ui::Widget::TouchEventType type) {
    return type == engine::ui::Widget::TouchEventType::ENDED;
}

// Leading decimal digits, as the game stores counts; clamped to the int range
// so a huge saved counter cannot wrap into a small one.
int leadingInt(const std::string& text) {
    // Text without leading digits gives 0, and strtoll itself stops at the long long limits. A
    // saved "3000000000" becomes 2147483647, where a bare cast would make it -1294967296 and lock
    // every lamp with an unlock count above zero.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

engine::ui::Widget* findWidget(engine::Node* parent, const char* name) {
    engine::ui::Widget* widget = engine::ui::Helper::seekWidgetByName(parent, name);
    if (widget == nullptr) {
        engine::logError("ClassScene: %s has no \"%s\"", LAMP_DIALOG_LAYOUT, name);
    }
    return widget;
}

// Unlike findWidget, this also gives null when the name exists but belongs to a widget that is not
// a button. Callers go on without the button in that case.
engine::ui::Button* findButton(engine::Node* parent, const char* name) {
    auto* button = dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(parent, name));
    if (button == nullptr) {
        engine::logError("ClassScene: %s has no button \"%s\"", LAMP_DIALOG_LAYOUT, name);
    }
    return button;
}

// Anchored and placed at the lower left corner, so the plate lines up with the corner of whatever
// holder it is added to.
engine::Sprite* namePlate(int n) {
    engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName(indexedName("lamp_name%02d.png", n));
    plate->setAnchorPoint(engine::Vec2(0, 0));
    plate->setPosition(0, 0);
    return plate;
}

}  // namespace

// One number stands for all owned lamps: lamp n is owned when the level is at least n. Buying lamp
// 5 at level 2 therefore brings lamps 3 and 4 as well. The default of 1 makes the first lamp owned
// from the start.
int ClassScene::lampLevel() const {
    return keyValueStore->getIntegerForKey(SavedKeys::FECUNDITY_LEVEL, 1);
}

int ClassScene::tapCount() const {
    return leadingInt(keyValueStore->getStringForKey(SavedKeys::TAP_COUNT, "0"));
}

// Gives each button one of three looks. With level 3 and enough taps for lamp 5 but not for lamp
// 6, lamps 1 to 3 show in colour, 4 and 5 as black shapes, and 6 to 8 keep the base button with a
// lock badge.
void ClassScene::setClassLampEvent() {
    const int level = lampLevel();
    const int taps = tapCount();
    for (int i = 0; i < LAMP_COUNT; ++i) {
        const int n = i + 1;
        engine::ui::Button* button = gridButton(lampGrid, i);
        if (button == nullptr) {
            continue;
        }
        const engine::Size size = button->getContentSize();
        // Lamp 1 is where every game starts: never shown locked.
        const bool locked = i > 0 && taps < settingInt({"production", n, "unlock"});
        if (locked) {
            engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName("lock_batch.png");
            // The anchor sits on the button's top right corner, so the badge ends flush at the
            // right and a tenth of its height rises above the top edge.
            badge->setAnchorPoint(engine::Vec2(1, 0.9f));
            badge->setPosition(size.width, size.height);
            button->addChild(badge);
        }
        button->setCascadeOpacityEnabled(false);
        // Attached before the locked case leaves the loop, so that a locked lamp can still be
        // pressed and its dialog can tell how many taps it needs.
        button->addTouchEventListener(
            [this, n](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onLampButton(sender, type, n);
            });
        if (locked) {
            continue;
        }
        // Clears the base button's own children first, so that the icon is the only thing left on
        // the box.
        button->removeAllChildren();
        loadButtonTexture(button, "box_on.png");
        engine::Sprite* icon =
            engine::Sprite::createWithSpriteFrameName(indexedName("tapup_icon%02d.png", n));
        icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        icon->setPosition(size.width * 0.5f, size.height * 0.5f);
        // Black hides the picture but keeps its outline. Tinting to 255, 255, 255 brings the
        // colours back, which is what the purchase effect does.
        if (level < n) {
            icon->setColor(engine::Color3B::BLACK);
        }
        // lampReleaseAnimation finds the icon by this tag. A locked button has none and is passed
        // over there.
        button->addChild(icon, 1, TAG_BUTTON_ICON);
    }
}

// Takes presses for lamps in any state and leaves it to createLampDialog to tell them apart. The
// sound belongs to an accepted press only.
void ClassScene::onLampButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int n) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (button == nullptr) {
        return;
    }
    switch (type) {
        case engine::ui::Widget::TouchEventType::BEGAN:
            button->setScale(PRESSED_SCALE);
            break;
        case engine::ui::Widget::TouchEventType::CANCELED:
            button->setScale(1.0f);
            break;
        case engine::ui::Widget::TouchEventType::MOVED:
            break;
        case engine::ui::Widget::TouchEventType::ENDED:
            // The press is refused while a story plays, but the button does
            // not stay enlarged.
            button->setScale(1.0f);
            if (hasStoryLayer()) {
                return;
            }
            Sounds::playSE(SE_PRESS);
            createLampDialog(n);
            break;
    }
}

// The label hangs from its top edge, 50 below the panel's middle, so longer texts grow downwards.
// On a panel 600 wide it is centred at x 305 and wraps at 550.
void ClassScene::addLampText(engine::ui::Widget* panel, const std::string& text, int tag) {
    const engine::Size panelSize = panel->getContentSize();
    engine::Label* label = createWithFont(text, GAME_FONT, TEXT_SIZE);
    label->setAnchorPoint(engine::Vec2(0.5f, 1));
    label->setPosition(panelSize.width * 0.5f + TEXT_OFFSET_X, panelSize.height * 0.5f + TEXT_OFFSET_Y);
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    label->setColor(engine::Color3B::BLACK);
    label->setLineHeight(static_cast<float>(getLineHeight(TEXT_SIZE)));
    setScreenWidth(label, panelSize.width - TEXT_WIDTH_MARGIN);
    panel->addChild(label, DIALOG_CONTENT_Z, tag);
}

// Reads level and taps again instead of trusting the look of the grid, so a lamp whose badge was
// drawn earlier is offered for sale once the taps suffice. If the layout has no "imgDialog", it
// returns before anything is added to the scene.
void ClassScene::createLampDialog(int n) {
    const int level = lampLevel();
    const int taps = tapCount();
    const int unlock = settingInt({"production", n, "unlock"});

    // One lamp dialog at a time: the purchase effect and the refusal shake
    // work on the first child under TAG_DIALOG, which must be this one.
    while (engine::Node* old = getChildByTag(TAG_DIALOG)) {
        removeChild(old, true);
    }
    engine::ui::Widget* root =
        engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(LAMP_DIALOG_LAYOUT);
    positionFillDefference(root);
    engine::ui::Widget* panel = findWidget(root, "imgDialog");
    if (panel == nullptr) {
        return;
    }
    dialogPanel = panel;
    const engine::Size panelSize = panel->getContentSize();

    // The frame name has an underscore before the number and the grid icon's has not: these are
    // two different pictures of the same lamp.
    engine::Sprite* picture =
        engine::Sprite::createWithSpriteFrameName(indexedName("tapup_icon_%02d.png", n));
    picture->setAnchorPoint(engine::Vec2(0.5f, 0));
    picture->setPosition(panelSize.width * 0.5f + PICTURE_OFFSET_X, PICTURE_Y);
    panel->addChild(picture, DIALOG_CONTENT_Z, TAG_DIALOG_PICTURE);

    // The tap test comes before the level test. The pay buttons thus appear only when the taps
    // have reached the unlock count and the level is still below n; a count equal to the unlock
    // count is enough.
    if (taps < unlock) {
        addLampText(panel, settingText({"production", "dialog_text1"}, "d", unlock), TAG_TEXT_LABEL);
        picture->setColor(engine::Color3B::BLACK);
    } else if (level < n) {
        picture->setColor(engine::Color3B::BLACK);
        const std::string price = numberFormat(settingInt64Text({"production", n, "release"}),
                                               settingString("common", "class_unit"));
        addLampText(panel, settingText({"classes", "dialog_text1"}, "s", price.c_str()), TAG_PRICE_LABEL);
        showLampPayButtons(panel, n);
    } else {
        // An owned lamp shows its name plate at once in place of the layout's placeholder. Right
        // after a purchase, lampReleaseAnimation gets there by fading one out and the other in.
        if (engine::ui::Widget* plateHolder = findWidget(panel, "imgLabel")) {
            plateHolder->removeAllChildren();
            plateHolder->addChild(namePlate(n), 0);
        }
        addLampText(panel, settingString({"production", n, "dialog_text"}), TAG_TEXT_LABEL);
    }

    closeButton = findButton(panel, "btnClose");
    if (closeButton != nullptr) {
        closeButton->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onCloseLampDialog(sender, type);
            });
    }
    // The root must be a direct child of the scene: the tag lookup finds it there, and
    // onCloseLampDialog climbs until it meets a node whose parent is the scene.
    addChild(root, Z_DIALOG, TAG_DIALOG);
    showDialog(root, DIALOG_POP_SECONDS);
}

// Called for a buyable lamp only; in the other states both buttons keep the visibility the layout
// gives them. The two prices are read here and copied into the listeners, so a press charges what
// held when the dialog was opened.
void ClassScene::showLampPayButtons(engine::ui::Widget* panel, int n) {
    if (engine::ui::Button* use = findButton(panel, "btnUse")) {
        // The count price is kept in 64 bits, since it may go beyond the int range; the game money
        // price is a plain int.
        const int64_t release = settingInt64Text({"production", n, "release"});
        use->setVisible(true);
        use->addTouchEventListener(
            [this, n, release](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onLampCountButton(sender, type, n, release);
            });
    }
    engine::ui::Button* have = findButton(panel, "btnHave");
    if (have == nullptr) {
        return;
    }
    const int price = settingInt({"production", n, "price"});
    have->setVisible(true);
    have->addTouchEventListener(
        [this, price, n](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onLampMoneyButton(sender, type, price, n);
        });
    addGameMoneyPrice(have, price, TAG_TEXT_LABEL);
    // A balance equal to the price is enough: with a price of 30, a balance of 30 leaves the
    // button open and 29 locks it. This is settled at opening, and buyLampItem still depends on
    // subtractGameMoney when paying.
    if (price > ItemCountStore::getItemCount(SavedKeys::GAME_MONEY_CATEGORY)) {
        lockItemButton(have, TAG_LOCK_OVERLAY);
    }
}

// Both ways of paying call this after the payment has been taken, so the level is flushed at once
// and not left for a later save. updateFecundity comes last, when the new level is already stored.
void ClassScene::storeLampLevel(int n) {
    // Buying a lamp below the level already owned never takes the level down.
    keyValueStore->setIntegerForKey(SavedKeys::FECUNDITY_LEVEL, std::max(lampLevel(), n));
    keyValueStore->flush();
    updateFecundity();
}

void ClassScene::onLampCountButton(engine::Ref*, engine::ui::Widget::TouchEventType type, int n,
                                   int64_t price) {
    if (!isEnded(type)) {
        return;
    }
    if (lampLevel() >= n) {
        // Already owned (bought a moment ago in this very dialog): nothing to pay for.
        return;
    }
    // A refusal leaves the level and the dialog's buttons as they were, so the player can try
    // again later. The ownership test has to stay above this call, because a successful call has
    // already taken the count.
    if (!subtractCurrentCount(price)) {
        canNotReleased();
        return;
    }
    Sounds::playSE(SE_PRESS);
    storeLampLevel(n);
    lampReleaseAnimation(n);
}

void ClassScene::onLampMoneyButton(engine::Ref*, engine::ui::Widget::TouchEventType type, int price, int n) {
    if (!isEnded(type)) {
        return;
    }
    Sounds::playSE(SE_PRESS);
    // Nothing is paid yet. The observer ignores the object it is sent, so lamp and price have to
    // travel in these two members, and they must be set before the confirm dialog opens. A later
    // press on another lamp replaces them.
    pendingLampPrice = price;
    pendingLamp = n;
    createConfirmDialog(settingText({"dialog", "heart_confirm"}, "d", price), "lamp_item", CONFIRM_TEXT_SIZE);
}

void ClassScene::buyLampItem(engine::Ref*) {
    // A second Yes (two confirm dialogs opened by quick presses) arrives after
    // the first has bought the lamp and cleared the pending pair: it must
    // neither charge again nor store a level of -1.
    if (pendingLamp < 1 || pendingLamp > LAMP_COUNT) {
        engine::logWarn("ClassScene: \"lamp_item\" with no lamp awaiting payment (pending %d); ignored",
                        pendingLamp);
        return;
    }
    // Covers a lamp that was bought with the count while its confirm dialog was still open. The
    // pair is cleared here too, so that further notifications end at the range test above.
    if (lampLevel() >= pendingLamp) {
        engine::logWarn("ClassScene: lamp %d is already owned; no game money taken", pendingLamp);
        pendingLampPrice = 0;
        pendingLamp = NO_PENDING_LAMP;
        return;
    }
    // When the money falls short, neither the level nor the grid changes, and the pending pair
    // stays as it is.
    if (!subtractGameMoney(pendingLampPrice)) {
        createModalDialog(settingString("dialog", "heart_none"), REFUSAL_TEXT_SIZE);
        return;
    }
    const int n = pendingLamp;
    storeLampLevel(n);
    lampReleaseAnimation(n);
    // Cleared only after the purchase is complete. NO_PENDING_LAMP is -1 and fails the range test,
    // which is how a repeated "lamp_item" is turned away.
    pendingLampPrice = 0;
    pendingLamp = NO_PENDING_LAMP;
}

void ClassScene::onCloseLampDialog(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (!isEnded(type)) {
        return;
    }
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (button != nullptr) {
        // Keeps a second tap from closing the same dialog again while it is on its way out.
        button->setEnabled(false);
    }
    Sounds::playSE(SE_CLOSE);
    engine::Node* root = button;
    // Climbs from the button to the dialog's root, so the depth of the button within the layout
    // does not matter.
    while (root != nullptr && root->getParent() != this) {
        root = root->getParent();
    }
    hideDialog(root);
}

// Expects the new level to be stored already and changes only what is seen, apart from
// releaseBusy. With a dialog open, that flag is cleared when the picture's tint ends; without one
// there is no tint to wait for, so it is cleared immediately.
void ClassScene::lampReleaseAnimation(int n) {
    engine::Node* dialog = getChildByTag(TAG_DIALOG);
    engine::ui::Widget* panel =
        dialog != nullptr ? engine::ui::Helper::seekWidgetByName(dialog, "imgDialog") : nullptr;
    if (panel != nullptr) {
        if (engine::Node* picture = panel->getChildByTag(TAG_DIALOG_PICTURE)) {
            picture->runAction(
                engine::Sequence::create(engine::TintTo::create(TINT_SECONDS, 255, 255, 255),
                                         engine::CallFunc::create([this] { onLampTintEnd(); })));
        }
        for (const char* name : {"btnUse", "btnHave"}) {
            if (engine::ui::Widget* button = engine::ui::Helper::seekWidgetByName(panel, name)) {
                // Disabled before the fade, since a button that is merely turning transparent
                // could still take a press.
                button->setEnabled(false);
                button->runAction(engine::FadeOut::create(BUTTON_FADE_SECONDS));
            }
        }
        if (engine::ui::Widget* plateHolder = engine::ui::Helper::seekWidgetByName(panel, "imgLabel")) {
            if (engine::Node* placeholder = plateHolder->getChildByName("imgName")) {
                placeholder->runAction(engine::FadeOut::create(PLACEHOLDER_FADE_SECONDS));
            }
            engine::Sprite* plate = namePlate(n);
            // Starts out invisible so that the fade-in has something to do; the plate is added
            // beside the placeholder, which fades out meanwhile.
            plate->setOpacity(0);
            plateHolder->addChild(plate, 0);
            plate->runAction(engine::FadeIn::create(PLATE_FADE_IN_SECONDS));
        }
    } else {
        // Bought with no lamp dialog open: the grid still shows the new lamps.
        releaseBusy = false;
    }
    // Here k is a grid index, so it stands for lamp k + 1. Buying lamp 4 runs k through 3, 2 and 1
    // and colours lamps 4, 3 and 2, including any skipped on the way. Index 0 is left out because
    // lamp 1 is owned from the start, and an icon already in colour does not change.
    for (int k = n - 1; k >= 1; --k) {
        engine::ui::Button* button = gridButton(lampGrid, k);
        engine::Node* icon = button != nullptr ? button->getChildByTag(TAG_BUTTON_ICON) : nullptr;
        if (icon != nullptr) {
            icon->runAction(engine::TintTo::create(TINT_SECONDS, 255, 255, 255));
        }
    }
}

// Runs once the picture has its full colours, one second after the purchase.
void ClassScene::onLampTintEnd() {
    releaseBusy = false;
}
