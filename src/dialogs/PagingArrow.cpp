#include "dialogs/PagingArrow.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"

namespace paging {
namespace {
constexpr const char* TOUCH_PICTURE = "layoutdata/white.png";
constexpr float TOUCH_BUTTON_SCALE = 100;
constexpr float TOUCH_BUTTON_OFFSET = 25;
}  // namespace

engine::ui::Button* addArrow(engine::Node* panel, const char* exportFile, const char* armatureName,
                             const engine::Vec2& position, bool visible, engine::Armature** arrowOut) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(exportFile);
    engine::Armature* arrow = engine::Armature::create(armatureName);
    arrow->getAnimation()->playWithIndex(0);
    arrow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    arrow->setPosition(position);
    arrow->setVisible(visible);
    panel->addChild(arrow);

    engine::ui::Button* touch = engine::ui::Button::create(TOUCH_PICTURE, TOUCH_PICTURE, TOUCH_PICTURE);
    touch->setScale(TOUCH_BUTTON_SCALE);
    touch->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = arrow->getContentSize();
    touch->setPosition(size.width * 0.5f - TOUCH_BUTTON_OFFSET, size.height * 0.5f - TOUCH_BUTTON_OFFSET);
    touch->setOpacity(0);
    arrow->addChild(touch);
    *arrowOut = arrow;
    return touch;
}

}  // namespace paging
