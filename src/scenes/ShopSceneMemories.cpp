// The memories panel: the gallery of the ten class pictures. A picture
// unlocked elsewhere shows as its thumbnail and opens the picture dialog.

#include "core/IndexedName.h"
#include "core/SavedKeys.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "scenes/ShopScene.h"

namespace {
// Covers btnItem00 to btnItem06, which stand for countdown numbers 1 to 7.
constexpr int COUNTDOWN_BUTTONS = 7;
}  // namespace

void ShopScene::setShopMemoEvent() {
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        // A locked picture gets neither listener nor thumbnail, so its button keeps the look the
        // layout gave it.
        if (!keyValueStore->getBoolForKey(SavedKeys::classPicture(n).c_str(), false)) {
            continue;
        }
        // Pictures count from 1, widgets from 0: picture 1 sits on btnItem00 but takes
        // memories_btn_01.png. A missing widget, or one that is no Button, gives null and is
        // skipped.
        auto* button = dynamic_cast<engine::ui::Button*>(
            engine::ui::Helper::seekWidgetByName(memoryPanel, indexedName("btnItem%02d", n - 1)));
        if (button == nullptr) {
            continue;
        }
        // n is captured by value, because the loop is over by the time a tap arrives.
        button->addTouchEventListener(
            [this, n](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onMemoryButton(sender, type, n);
            });
        button->addChild(openGridButton(button, indexedName("memories_btn_%02d.png", n)));
    }
}

void ShopScene::onMemoryButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int n) {
    if (!pressGridButton(sender, type)) {
        return;
    }
    Sounds::playSE(SE_PRESS);
    createPictureDialog(n);
}

void ShopScene::setShopCountdownEvent() {
    if (countdownPanel == nullptr) {
        return;
    }
    // No saved key is asked here, so each button found is wired and gets its picture.
    for (int i = 0; i < COUNTDOWN_BUTTONS; ++i) {
        auto* button = dynamic_cast<engine::ui::Button*>(
            engine::ui::Helper::seekWidgetByName(countdownPanel, indexedName("btnItem%02d", i)));
        if (button == nullptr) {
            continue;
        }
        // Picture and dialog use a number one above the widget index: i = 6 gives btnItem06,
        // btn_countdown07.png and createCountdownDialog(7).
        const int n = i + 1;
        button->addTouchEventListener(
            [this, n](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onCountdownButton(sender, type, n);
            });
        button->addChild(openGridButton(button, indexedName("btn_countdown%02d.png", n)));
    }
}

void ShopScene::onCountdownButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int n) {
    if (!pressGridButton(sender, type)) {
        return;
    }
    Sounds::playSE(SE_PRESS);
    createCountdownDialog(n);
}
