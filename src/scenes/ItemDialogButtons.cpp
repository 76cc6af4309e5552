#include "scenes/ItemDialogButtons.h"

#include <string>
#include <vector>

#include "common/Common.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace {

constexpr const char* LOCK_FRAME = "button_lock.png";
constexpr int PRICE_SIZE = 38;
constexpr float PRICE_RIGHT_MARGIN = 18;
constexpr int BUTTON_CONTENT_Z = 2;

}  // namespace

engine::Label* addGameMoneyPrice(engine::ui::Button* button, int price, int tag) {
    const engine::Size size = button->getContentSize();
    engine::Label* label = Common::createWithFont(std::to_string(price), GAME_FONT, PRICE_SIZE);
    label->setAnchorPoint(engine::Vec2(1, 0.5f));
    label->setPosition(size.width - PRICE_RIGHT_MARGIN, size.height * 0.5f);
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    label->setColor(engine::Color3B::WHITE);
    Common::setScreenWidth(label, size.width * 0.5f);
    button->addChild(label, BUTTON_CONTENT_Z, tag);
    return label;
}

void lockItemButton(engine::ui::Button* button, int tag) {
    engine::Sprite* lock = engine::Sprite::createWithSpriteFrameName(LOCK_FRAME);
    lock->setAnchorPoint(engine::Vec2(0, 0));
    lock->setPosition(0, 0);
    // The lock picture need not have the button's size; stretched, it leaves
    // no bright strip of the button uncovered.
    const engine::Size buttonSize = button->getContentSize();
    const engine::Size lockSize = lock->getContentSize();
    if (lockSize.width > 0 && lockSize.height > 0) {
        lock->setScaleX(buttonSize.width / lockSize.width);
        lock->setScaleY(buttonSize.height / lockSize.height);
    }
    // Texts already on the button go back above the lock: the price of a
    // locked purchase is what the player still wants to read.
    std::vector<engine::Node*> texts;
    for (engine::Node* child : button->getChildren()) {
        if (dynamic_cast<engine::Label*>(child) != nullptr)
            texts.push_back(child);
    }
    button->addChild(lock, BUTTON_CONTENT_Z, tag);
    for (engine::Node* text : texts)
        text->setLocalZOrder(text->getLocalZOrder());
    button->setEnabled(false);
}
