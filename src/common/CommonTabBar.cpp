// The tab bar at the bottom of every play scene, its scroll-to-top button and
// the badges. Badges are saved flags, so they survive scene changes and
// restarts until the player opens that tab.

#include <array>

#include "common/Common.h"
#include "core/GameManager.h"
#include "core/SavedKeys.h"
#include "core/SceneRegistry.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* FOOTER_FILE = "layoutdata/Footer.json";
constexpr const char* FOOTER_BUTTONS = "layoutFooter";
constexpr const char* WHITE_PICTURE = "layoutdata/white.png";
constexpr const char* SCROLL_TOP_BUTTON = "btnScrollTop";
constexpr float SCROLL_TOP_SECONDS = 0.3f;

// One row per tab. The scene id serves both as the key that lookOf searches for and as the scene
// the button opens.
struct TabLook {
    int tab;
    const char* buttonName;
    const char* badgeKey;
    const char* badgeFrame;
    // The point of the badge that lies on the button's top-right corner. With {1.0, 0.8} the right
    // edges meet and a fifth of the badge's height rises above the button; with {0.8, 0.7} a fifth
    // of its width also sticks out to the right.
    engine::Vec2 badgeAnchor;
};

// The order must match the members array in createTabBar, which is filled with the same index.
// Moving a row here alone would store a button in another tab's member.
const std::array<TabLook, 5> TABS = {{
    {SceneId::Home, "btnHome", SavedKeys::TAB_BATCH_HOME, "batch_01.png", {1.0f, 0.8f}},
    {SceneId::Flower, "btnFlower", SavedKeys::TAB_BATCH_FLOWER, "batch_02.png", {0.8f, 0.7f}},
    {SceneId::Class, "btnChara", SavedKeys::TAB_BATCH_CLASS, "batch_01.png", {1.0f, 0.8f}},
    {SceneId::Shop, "btnShop", SavedKeys::TAB_BATCH_SHOP, "batch_01.png", {1.0f, 0.8f}},
    {SceneId::Record, "btnRecord", SavedKeys::TAB_BATCH_RECORD, "batch_01.png", {1.0f, 0.8f}},
}};

// Gives nullptr for a scene that has no tab, which callers use to ignore such ids. The pointer
// leads into the constant table, so it stays valid.
const TabLook* lookOf(int tab) {
    for (const TabLook& look : TABS) {
        if (look.tab == tab)
            return &look;
    }
    return nullptr;
}

// The badge sprite of a tab, at the top-right corner of its button.
engine::Sprite* createBadge(const TabLook& look, engine::ui::Button* button) {
    engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName(look.badgeFrame);
    badge->setAnchorPoint(look.badgeAnchor);
    const engine::Size size = button->getContentSize();
    badge->setPosition(size.width, size.height);
    return badge;
}

}  // namespace

// Builds the bar for the scene of the given tab: loads the footer, connects the five buttons, adds
// the scroll-to-top button where it applies, then settles the badges. The buttons are locked last
// if the tutorial is still running.
void Common::createTabBar(int tab) {
    footer = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(FOOTER_FILE);
    addChild(footer, Z_BAR, TAG_FOOTER);
    footer->setAnchorPoint(engine::Vec2(0, 0));
    footer->setPositionY(0);

    engine::ui::Widget* buttons = engine::ui::Helper::seekWidgetByName(footer, FOOTER_BUTTONS);
    // Without the panel the buttons are looked up from the footer itself, so a renamed panel costs
    // an error line rather than the whole bar.
    if (buttons == nullptr) {
        engine::logError("Common: %s has no panel \"%s\"", FOOTER_FILE, FOOTER_BUTTONS);
        buttons = footer;
    }
    // Pointers to the members, so that one loop can fill them and the tutorial check at the end
    // can walk over them again.
    engine::ui::Button** members[] = {&homeTabButton, &flowerTabButton, &classTabButton, &shopTabButton,
                                      &recordTabButton};
    for (size_t i = 0; i < TABS.size(); ++i) {
        const TabLook& look = TABS[i];
        auto* button =
            dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(buttons, look.buttonName));
        *members[i] = button;
        // The member already holds nullptr by now, so tabButton reports this tab as missing and
        // the badge code passes over it.
        if (button == nullptr) {
            engine::logError("Common: %s has no tab button \"%s\"", FOOTER_FILE, look.buttonName);
            continue;
        }
        const int target = look.tab;
        button->addTouchEventListener(
            [this, button, target](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                // Acts on release only; the other touch phases of the same tap are ignored.
                if (type != engine::ui::Widget::TouchEventType::ENDED) {
                    return;
                }
                // Only home stays open while a scenario waits for its dialog to close.
                if (target != SceneId::Home && pendingScenarioId != 0) {
                    return;
                }
                // An open story layer blocks all five tabs, home included.
                if (getChildByTag(TAG_STORY_LAYER) != nullptr) {
                    return;
                }
                GameManager* manager = GameManager::getInstance();
                // A tap on the tab already open changes no scene. It takes the list back to its
                // top, except on the flower tab, which has no scroll-to-top button either.
                if (manager->sceneId == target) {
                    if (target != SceneId::Flower && scrollView != nullptr) {
                        scrollView->jumpToTop();
                    }
                    return;
                }
                Sounds::playSE(SE_PRESS);
                button->setEnabled(false);
                // Set before the new scene is created, so code that runs while it is being built
                // already reads the target's id.
                manager->sceneId = target;
                engine::Director::getInstance()->replaceScene(SceneRegistry::create(target));
            });
    }

    // The flower and record scenes get no scroll-to-top button.
    if (tab != SceneId::Flower && tab != SceneId::Record) {
        engine::Sprite* up = engine::Sprite::createWithSpriteFrameName("up.png");
        up->setAnchorPoint(engine::Vec2(0, 0));
        // Placed inside the footer's coordinates, 5 above its top edge: with a footer 100 high the
        // arrow picture starts at y = 105.
        up->setPosition(5, footer->getContentSize().height + 5);
        footer->addChild(up);

        // The arrow is a plain sprite; this button lies over it to take the touches.
        engine::ui::Button* scrollTop = engine::ui::Button::create(
            WHITE_PICTURE, WHITE_PICTURE, WHITE_PICTURE, engine::ui::Widget::TextureResType::LOCAL);
        scrollTop->setName(SCROLL_TOP_BUTTON);
        const engine::Size picture = scrollTop->getContentSize();
        const engine::Size target = up->getContentSize();
        // Stretches the white picture to the arrow's size: an arrow 60 wide over a picture 20 wide
        // gives a scale of 3. The check keeps an empty picture from causing a division by zero.
        if (picture.width > 0 && picture.height > 0) {
            scrollTop->setScaleX(target.width / picture.width);
            scrollTop->setScaleY(target.height / picture.height);
        }
        scrollTop->setAnchorPoint(engine::Vec2(0, 0));
        scrollTop->setCascadeOpacityEnabled(false);
        // Hides the white picture only. The arrow is its parent and stays visible.
        scrollTop->setOpacity(0);
        scrollTop->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            // The scroll view is looked at when the tap comes, not when the bar is built, so a
            // scene may create its list after calling createTabBar.
            if (type == engine::ui::Widget::TouchEventType::ENDED && scrollView != nullptr) {
                scrollView->scrollToTop(SCROLL_TOP_SECONDS, false);
            }
        });
        up->addChild(scrollTop);
    }

    // Needs the button members filled above, since the badges are hung on them.
    updateTabBar(tab);

    // A missing flag reads as false, so a first start has its tabs locked. endTutorial saves the
    // flag and enables them again.
    if (!keyValueStore->getBoolForKey(SavedKeys::TUTORIAL_END, false)) {
        for (engine::ui::Button** member : members) {
            if (*member != nullptr)
                (*member)->setEnabled(false);
        }
    }
}

// Gives nullptr both for an id without a tab and for a button that is not there, so callers need a
// single check.
engine::ui::Button* Common::tabButton(int type) const {
    switch (type) {
        case SceneId::Home:
            return homeTabButton;
        case SceneId::Flower:
            return flowerTabButton;
        case SceneId::Class:
            return classTabButton;
        case SceneId::Shop:
            return shopTabButton;
        case SceneId::Record:
            return recordTabButton;
        default:
            return nullptr;
    }
}

// Raises a tab's badge: the flag is saved in any case, the sprite added only when the button
// exists. An id without a tab returns before the sound and the save.
void Common::addBatch(int type) {
    const TabLook* look = lookOf(type);
    if (look == nullptr) {
        return;
    }
    if (type == SceneId::Home) {
        Sounds::playSE(SE_GUEST_ARRIVAL);
    }
    keyValueStore->setBoolForKey(look->badgeKey, true);
    // A scene without the bar (a story) still raises the flag: the next bar shows it.
    if (engine::ui::Button* button = tabButton(type)) {
        button->addChild(createBadge(*look, button), 0);
    }
    keyValueStore->flush();
}

// Marks a tab as seen and draws the badges of the others. The flag is cleared first, so the tab
// just opened gets no badge. An id without a tab clears nothing, but the badges are still drawn.
void Common::updateTabBar(int type) {
    if (const TabLook* look = lookOf(type)) {
        keyValueStore->setBoolForKey(look->badgeKey, false);
    }
    keyValueStore->flush();
    updateBatch();
}

// Works from the saved flags alone, which is how a badge raised in a scene without the bar comes
// to be shown.
void Common::updateBatch() {
    for (const TabLook& look : TABS) {
        engine::ui::Button* button = tabButton(look.tab);
        if (button != nullptr && keyValueStore->getBoolForKey(look.badgeKey, false)) {
            button->addChild(createBadge(look, button));
        }
    }
}

void Common::hideBatch(int type) {
    const TabLook* look = lookOf(type);
    if (look == nullptr) {
        return;
    }
    keyValueStore->setBoolForKey(look->badgeKey, false);
    if (engine::ui::Button* button = tabButton(type)) {
        // This takes off everything attached to the button, so a tab button must carry no child
        // other than badges.
        button->removeAllChildren();
    }
    keyValueStore->flush();
}
