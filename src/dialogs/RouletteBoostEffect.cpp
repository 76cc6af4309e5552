// The glow on the home square while the wheel boost runs.

#include "common/Common.h"
#include "dialogs/RouletteDraw.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Widget.h"

namespace {
constexpr const char* BOOST_EFFECT_EXPORT = "layoutdata/BoostEffect.ExportJson";
}

void Common::rouletteEffectAnimation() {
    // Only the home scene has a square.
    if (square == nullptr || square->getChildByTag(TAG_BOOST_EFFECT) != nullptr) {
        return;
    }
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(BOOST_EFFECT_EXPORT);
    engine::Armature* effect = engine::Armature::create("BoostEffect");
    effect->getAnimation()->play("boost");
    effect->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = square->getContentSize();
    effect->setPosition(size.width / 2, size.height / 2);
    square->addChild(effect, Z_BOOST_EFFECT, TAG_BOOST_EFFECT);
}
