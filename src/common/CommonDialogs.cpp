// The dialog frame: pop-in and fade-out of every dialog, the tap-to-close
// message with its touch listener, the yes/close confirm dialog, the locked
// grid button; and the content dialogs opened from the header.

#include "common/Common.h"
#include "core/GameManager.h"
#include "core/SavedKeys.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"

namespace {

constexpr const char* MODAL_DIALOG_FILE = "layoutdata/DialogModal.json";
constexpr const char* CONFIRM_DIALOG_FILE = "layoutdata/DialogConfirm.json";
constexpr const char* DIALOG_PANEL = "imgDialog";
// Ahead of the buttons' scene-graph listeners, so the closing touch is seen first.
constexpr int TOUCH_EVENT_PRIORITY = -100;
// Releases in the first 0.3 s after a message appears cannot close it, because no listener exists
// yet.
constexpr float MODAL_TOUCH_DELAY = 0.3f;
constexpr float DIALOG_POP_SECONDS = 0.2f;
// Used for every dialog's fade-out, and for the fade-in of dialogs shown without a pop.
constexpr float QUICK_FADE_SECONDS = 0.1f;
constexpr int REINCARNATION_LINE_HEIGHT = 95;

// The panel a dialog's content is placed on; the root itself when a damaged
// layout lacks it, so the text still shows.
engine::ui::Widget* findPanel(engine::ui::Widget* root, const char* file) {
    if (engine::ui::Widget* panel = engine::ui::Helper::seekWidgetByName(root, DIALOG_PANEL)) {
        return panel;
    }
    engine::logError("Common: %s has no panel \"%s\"; the text goes on the root", file, DIALOG_PANEL);
    return root;
}

engine::ui::Button* findButton(engine::ui::Widget* panel, const char* name, const char* file) {
    // The cast of a null result is null too, so a missing widget and one of another type end the
    // same way: an error is logged and null returned. Callers must check before attaching a
    // listener.
    auto* button = dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(panel, name));
    if (button == nullptr) {
        engine::logError("Common: %s has no button \"%s\"", file, name);
    }
    return button;
}

// Wrap width, line height and position are left to the caller, as they depend on the panel. With
// the anchor in the middle, the position set later is the text's centre.
engine::Label* createDialogText(const std::string& text, int fontSize) {
    engine::Label* label = Common::createWithFont(text, GAME_FONT, fontSize);
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    label->setColor(engine::Color3B::BLACK);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return label;
}

// Button listeners are also called for began, moved and cancelled touches. Acting on ENDED alone
// means one action per press, and none when the touch is cancelled.
bool isEnded(engine::ui::Widget::TouchEventType type) {
    return type == engine::ui::Widget::TouchEventType::ENDED;
}

}  // namespace

// The root is made transparent before the fade starts, so it does not flash at full opacity. A
// duration of 0 or less gives a plain 0.1 s fade without the pop, and a layout without the panel
// fades in without it as well.
void Common::showDialog(engine::Node* root, float duration) {
    if (root == nullptr) {
        return;
    }
    positionFillDefference(root);
    root->setOpacity(0);
    if (duration <= 0) {
        root->runAction(engine::FadeIn::create(QUICK_FADE_SECONDS));
        return;
    }
    root->runAction(engine::FadeIn::create(duration));
    engine::Node* panel = engine::ui::Helper::seekWidgetByName(root, DIALOG_PANEL);
    if (panel == nullptr) {
        return;
    }
    panel->setScale(0.1f);
    panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The panel overshoots and settles: 0.1 to 1.1, down to 0.8, then 1.0. Each leg takes the full
    // duration, so 0.2 s means a 0.6 s pop, while the fade beside it is over after 0.2 s.
    panel->runAction(engine::Sequence::create(
        engine::ScaleTo::create(duration, 1.1f), engine::ScaleTo::create(duration, 0.8f),
        engine::ScaleTo::create(duration, 1.0f), engine::CallFunc::create(nullptr)));
}

void Common::hideDialog(engine::Node* root) {
    if (root == nullptr) {
        return;
    }
    // The callback lives on root, which is on this layer: it cannot outlive it.
    root->runAction(engine::Sequence::create(engine::FadeOut::create(QUICK_FADE_SECONDS),
                                             engine::CallFunc::create([this, root] {
                                                 // The dialog is removed only once the fade has
                                                 // finished, so callers may not count on it being
                                                 // gone when hideDialog() returns.
                                                 root->removeFromParentAndCleanup(true);
                                                 GameManager* manager = GameManager::getInstance();
                                                 // Closing a dialog also drives the tutorial. Only in
                                                 // the MembersAdded step does it go on to the guest
                                                 // visit and dialog 3.
                                                 if (manager->tutorialStep != TutorialStep::MembersAdded) {
                                                     return;
                                                 }
                                                 // The step is moved on before the next dialog is
                                                 // made, so closing that one does not come through
                                                 // here again.
                                                 manager->tutorialStep = TutorialStep::GuestVisit;
                                                 if (square != nullptr) {
                                                     square->removeChildByTag(TAG_ARROW, true);
                                                 }
                                                 createTutorialDialog(3);
                                             })));
}

void Common::createModalDialog(const std::string& text, int fontSize) {
    // Only the newest message is tracked and closable; an older one still up
    // would stay on screen for good.
    if (modalOpen && modalDialog != nullptr && modalDialog->getParent() == this) {
        modalDialog->removeFromParentAndCleanup(true);
    }
    modalOpen = true;
    modalDialog = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(MODAL_DIALOG_FILE);
    modalDialog->setCascadeOpacityEnabled(true);
    engine::ui::Widget* panel = findPanel(modalDialog, MODAL_DIALOG_FILE);
    const engine::Size panelSize = panel->getContentSize();

    engine::Label* label = createDialogText(text, fontSize);
    // The text wraps 50 units inside the panel: a 600-wide panel gives 550, with the centre at x =
    // 310.
    setScreenWidth(label, panelSize.width - 50);
    label->setPosition(panelSize.width * 0.5f + 10, panelSize.height * 0.5f);
    label->setLineHeight(static_cast<float>(getLineHeight(static_cast<float>(fontSize))));
    panel->addChild(label);

    addChild(modalDialog, Z_POPUP);
    // The pop-in then fades only the root's own background; panel and text show at once.
    modalDialog->setCascadeOpacityEnabled(false);
    showDialog(modalDialog, DIALOG_POP_SECONDS);
    addTouchEvent(MODAL_TOUCH_DELAY);
}

// At most one timer and one listener exist at a time. Whatever an earlier message left is dropped
// first, so a new message restarts the delay.
void Common::addTouchEvent(float delay) {
    removeTouchEvent();
    // A timer of this layer: it dies with the layer, so it never registers a
    // listener for a layer that is gone.
    scheduleOnce(
        [this](float) {
            removeTouchEvent();
            engine::RefPtr<engine::EventListenerTouchOneByOne> listener =
                engine::EventListenerTouchOneByOne::create();
            // The touch is passed on, so a button under the finger still receives the tap that
            // closes the message.
            listener->setSwallowTouches(false);
            listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
                return onTouchBegan(touch, event);
            };
            listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) {
                onTouchMoved(touch, event);
            };
            listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
                onTouchEnded(touch, event);
            };
            listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
                onTouchCancelled(touch, event);
            };
            // The reference is kept because a fixed-priority listener belongs to no node and does
            // not go away with one; removeTouchEvent() needs it to take the listener out.
            touchListener = listener;
            engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
                listener.get(), TOUCH_EVENT_PRIORITY);
        },
        delay, TOUCH_EVENT_TIMER);
}

void Common::removeTouchEvent() {
    // This comes before the null check: during the delay there is a pending timer but no listener
    // yet, and returning first would let the timer register one later.
    unschedule(TOUCH_EVENT_TIMER);
    if (!touchListener) {
        return;
    }
    // Held until the end: this may run inside the listener's own callback.
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener = std::move(touchListener);
    // The member is empty before the dispatcher is called, so a second call finds nothing left to
    // remove.
    touchListener = nullptr;
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener.get());
}

// The touch has to be claimed here, or the listener would not be told when it ends, and the
// closing happens in onTouchEnded().
bool Common::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void Common::onTouchMoved(engine::Touch*, engine::Event*) {}

// A release anywhere on the screen closes the message, not only one on the panel. modalOpen is
// cleared at once, so another release during the fade does nothing.
void Common::onTouchEnded(engine::Touch*, engine::Event*) {
    if (!modalOpen) {
        return;
    }
    removeTouchEvent();
    modalOpen = false;
    hideDialog(modalDialog);
    // After the tutorial, a waiting scenario starts as the message closes and its id is reset to
    // 0, which means none, so it starts once. During the tutorial the id is dropped and dialog 2
    // follows instead.
    if (keyValueStore->getBoolForKey(SavedKeys::TUTORIAL_END, false)) {
        if (pendingScenarioId != 0) {
            scenarioStart(pendingScenarioId);
            pendingScenarioId = 0;
        }
    } else {
        createTutorialDialog(2);
        pendingScenarioId = 0;
    }
}

void Common::onTouchCancelled(engine::Touch*, engine::Event*) {}

// notificationName does two jobs: it is posted when yes is pressed, and it selects the text
// layout. The dialog does not know what the action does; an observer of that name must carry it
// out.
void Common::createConfirmDialog(const std::string& text, const std::string& notificationName, int fontSize) {
    engine::ui::Widget* root =
        engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(CONFIRM_DIALOG_FILE);
    positionFillDefference(root);
    engine::ui::Widget* panel = findPanel(root, CONFIRM_DIALOG_FILE);
    engine::ui::Button* yes = findButton(panel, "btnYes", CONFIRM_DIALOG_FILE);
    engine::ui::Button* close = findButton(panel, "btnClose", CONFIRM_DIALOG_FILE);
    const engine::Size panelSize = panel->getContentSize();

    engine::Label* label = createDialogText(text, fontSize);
    // On a 600 x 400 panel the reincarnation text wraps at 600 around (315, 252) with fixed
    // 95-unit lines. Any other text wraps at 500 around (300, 235), with a line height taken from
    // its font size.
    if (notificationName == "reincarnation") {
        setScreenWidth(label, panelSize.width);
        label->setLineHeight(static_cast<float>(REINCARNATION_LINE_HEIGHT));
        label->setPosition(panelSize.width * 0.5f + 15, panelSize.height * 0.5f + 52);
    } else {
        setScreenWidth(label, panelSize.width - 100);
        label->setLineHeight(static_cast<float>(getLineHeight(static_cast<float>(fontSize))));
        label->setPosition(panelSize.width * 0.5f, panelSize.height * 0.5f + 35);
    }
    panel->addChild(label);

    // Either press closes the dialog, so both buttons go dead at once: a
    // press on the other one during the fade would play and fade again.
    auto closeWith = [yes, close] {
        if (yes != nullptr)
            yes->setEnabled(false);
        if (close != nullptr)
            close->setEnabled(false);
    };
    // A missing button is tolerated: the dialog still appears and the other button keeps working.
    if (yes != nullptr) {
        yes->addTouchEventListener(
            [this, root, closeWith, notificationName](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                if (!isEnded(type)) {
                    return;
                }
                Sounds::playSE(SE_PRESS);
                // The buttons are disabled before the notification goes out, so they are already
                // dead while the observers run.
                closeWith();
                engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
                center->postNotification(notificationName);
                // Posted after "boost_item", so the money display is refreshed once that
                // purchase's observers have been called.
                if (notificationName == "boost_item") {
                    center->postNotification("update_game_money");
                }
                hideDialog(root);
            });
    }
    if (close != nullptr) {
        close->addTouchEventListener(
            [this, root, closeWith](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                if (!isEnded(type)) {
                    return;
                }
                Sounds::playSE(SE_CLOSE);
                closeWith();
                hideDialog(root);
            });
    }

    addChild(root, Z_CONFIRM_DIALOG, TAG_CONFIRM_DIALOG);
    showDialog(root, DIALOG_POP_SECONDS);
}

// Both frames must already be in the sprite frame cache. The button comes back without a parent,
// and its icon carries TAG_BUTTON_ICON so that a caller can find or replace it.
engine::ui::Button* Common::getBaseButton() {
    engine::ui::Button* button = engine::ui::Button::create();
    loadButtonTexture(button, "box_off.png");
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("hatena.png");
    icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The size comes from the texture loaded above, so it must be read after loadButtonTexture()
    // for the icon to land in the middle.
    const engine::Size size = button->getContentSize();
    icon->setPosition(size.width * 0.5f, size.height * 0.5f);
    button->addChild(icon, 1, TAG_BUTTON_ICON);
    return button;
}
