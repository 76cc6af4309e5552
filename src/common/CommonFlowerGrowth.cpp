// The flower's growth: every collected flower guest is one point of
// experience; when a level's need is reached the flower moves up one level
// behind a white flash, and level 6 is the bloom.

#include <cmath>

#include "common/Common.h"
#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "core/SavedKeys.h"
#include "core/Settings.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"

namespace {

constexpr const char* FLOWER_FRAME = "syera_%d.png";
constexpr const char* GAUGE_CAPTION = "imgGaugeText";

engine::ProgressTimer* gaugeOf(const Common& layer) {
    return dynamic_cast<engine::ProgressTimer*>(layer.flowerGauge);
}

// The picture of a level replaces whatever the crystal holds.
void showFlowerPicture(Common& layer, int level) {
    if (layer.crystalImage == nullptr) {
        return;
    }
    layer.crystalImage->removeAllChildren();
    engine::Sprite* flower = engine::Sprite::createWithSpriteFrameName(indexedName(FLOWER_FRAME, level));
    flower->setAnchorPoint(engine::Vec2(0, 0));
    layer.crystalImage->addChild(flower);
}

void hideGauge(Common& layer) {
    if (layer.flowerLayout != nullptr) {
        if (engine::Node* caption = engine::ui::Helper::seekWidgetByName(layer.flowerLayout, GAUGE_CAPTION)) {
            caption->setVisible(false);
        }
    }
    if (layer.gaugeFrame != nullptr) {
        layer.gaugeFrame->setVisible(false);
    }
}

void endLevelUp(Common& layer, int newLevel) {
    if (newLevel >= FLOWER_BLOOM_LEVEL) {
        if (!layer.keyValueStore->getBoolForKey(SavedKeys::SHOW_ENDING, false)) {
            hideGauge(layer);
            layer.createFlowerBloomDialog();
        } else {
            engine::NotificationCenter::getInstance()->postNotification("flower_luminescence");
        }
    }
    layer.pendingScenarioId = 0;
    Sounds::stopSe(SE_FLOWER_LEVEL_UP);
    // Guests collected while the flash ran count now: the gauge shows them,
    // and a need they already meet starts the next level-up.
    if (newLevel < FLOWER_BLOOM_LEVEL) {
        layer.updateFlowerGauge();
    }
}

void levelUp(Common& layer, int level) {
    layer.pendingScenarioId = PENDING_FLOWER_LEVEL_UP;
    Sounds::playSE(SE_FLOWER_LEVEL_UP);
    const int newLevel = level + 1;
    layer.keyValueStore->setIntegerForKey(SavedKeys::FLOWER_LEVEL, newLevel);
    layer.keyValueStore->setIntegerForKey(SavedKeys::FLOWER_EXP, 0);
    layer.keyValueStore->flush();

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::ui::Layout* flash = engine::ui::Layout::create();
    flash->setName(FLOWER_FLASH_NAME);
    flash->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
    flash->setBackGroundColor(engine::Color3B::WHITE);
    flash->setOpacity(0);
    flash->setContentSize(window);
    flash->setAnchorPoint(engine::Vec2(0, 1));
    flash->setPosition(0, window.height);
    layer.addChild(flash, Z_FADE);

    Common* target = &layer;
    flash->runAction(engine::Sequence::create(
        {engine::FadeIn::create(FLOWER_FLASH_IN_SECONDS), engine::CallFunc::create([target, newLevel] {
             showFlowerPicture(*target, newLevel);
             if (engine::ProgressTimer* gauge = gaugeOf(*target)) {
                 gauge->setPercentage(0);
             }
         }),
         engine::DelayTime::create(FLOWER_FLASH_HOLD_SECONDS),
         engine::FadeOut::create(FLOWER_FLASH_OUT_SECONDS),
         // The flash lives on the layer, so the layer outlives this step.
         engine::CallFunc::create([target, flash, newLevel] {
             flash->removeFromParentAndCleanup(true);
             endLevelUp(*target, newLevel);
         })}));
}

}  // namespace

int Common::flowerExpNeeded(int level) {
    const int need = settingInt("flower", level, "exp");
    if (need < 1) {
        engine::logError("Common: settings flower/%d/exp is %d; a need of 1 is used", level, need);
        return 1;
    }
    return need;
}

void Common::updateFlowerGauge() {
    const int level = keyValueStore->getIntegerForKey(SavedKeys::FLOWER_LEVEL, 1);
    if (level > FLOWER_LEVEL_COUNT) {
        return;
    }
    engine::ProgressTimer* gauge = gaugeOf(*this);
    if (gauge == nullptr || crystalImage == nullptr) {
        // Only the flower scene shows the flower; elsewhere the experience waits.
        engine::logDebug("Common::updateFlowerGauge: no flower gauge on this scene");
        return;
    }
    // One level-up at a time: its end checks again.
    if (pendingScenarioId == PENDING_FLOWER_LEVEL_UP) {
        return;
    }
    const int experience = keyValueStore->getIntegerForKey(SavedKeys::FLOWER_EXP, 0);
    const float share = static_cast<float>(experience) / static_cast<float>(flowerExpNeeded(level));
    if (share >= 1) {
        levelUp(*this, level);
        return;
    }
    gauge->setPercentage(share * 100);
}
