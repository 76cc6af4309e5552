/*
 * Builds a playing arrow armature with a transparent touch button on it, either singly or as the
 * left and right pair of a paging panel. addArrowPair works out both positions from the panel's
 * size and has addArrow build each side, which adds the arrow to the panel and hands back both
 * pointers. Touch listeners are left to the caller, as is showing or hiding the arrows when the
 * page changes.
 */
#include "dialogs/PagingArrow.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/scene/Node.h"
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
    // Child coordinates start at the arrow's lower left corner, so this is the arrow's centre less
    // 25 both ways: a 60 px wide arrow puts the button at x = 5.
    touch->setPosition(size.width * 0.5f - TOUCH_BUTTON_OFFSET, size.height * 0.5f - TOUCH_BUTTON_OFFSET);
    touch->setOpacity(0);
    arrow->addChild(touch);
    *arrowOut = arrow;
    return touch;
}

ArrowPair addArrowPair(engine::Node* panel, const std::string& namePrefix) {
    const engine::Size size = panel->getContentSize();
    const float y = size.height * 0.5f + ARROW_Y_OFFSET;
    ArrowPair pair;
    pair.leftTouch = addArrow(panel, "layoutdata/LeftArrow.ExportJson", "LeftArrow",
                              engine::Vec2(LEFT_ARROW_X, y), false, &pair.left);
    pair.rightTouch = addArrow(panel, "layoutdata/RightArrow.ExportJson", "RightArrow",
                               engine::Vec2(size.width - RIGHT_ARROW_INSET, y), true, &pair.right);
    pair.left->setName(namePrefix + "LeftArrow");
    pair.right->setName(namePrefix + "RightArrow");
    return pair;
}

}  // namespace paging
