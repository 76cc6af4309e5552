// The cross-promotion button of the notice panel: the icon of one of the
// maker's other apps, drawn at random from the settings' list, switched to
// another draw every few seconds while the list offers a choice.

#include <string>

#include "core/IndexedName.h"
#include "core/Settings.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "platform/Native.h"
#include "scenes/RecordScene.h"

namespace {

constexpr const char* QUIL_AD_SHEET = "layoutdata/common/quil_ad.plist";
constexpr float QUIL_AD_X = 320;
constexpr float QUIL_AD_Y = 205.5f;

}  // namespace

void RecordScene::displayQuilAds() {
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(QUIL_AD_SHEET);
    const size_t entries = settingVector("quil_ad").size();
    if (entries == 0) {
        return;
    }
    engine::ui::Button* button = engine::ui::Button::create();
    button->setName("btnQuilAd");
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    button->setPosition(QUIL_AD_X, QUIL_AD_Y);
    showQuilAd(button);
    noticePanel->addChild(button, Z_CROSS_PROMOTION, TAG_CROSS_PROMOTION);
    if (entries >= 2) {
        schedule([this](float dt) { updateQuilAds(dt); }, QUIL_AD_TIMER, QUIL_AD_SECONDS, REPEAT_FOREVER,
                 QUIL_AD_SECONDS);
    }
}

void RecordScene::updateQuilAds(float) {
    auto* button = dynamic_cast<engine::ui::Button*>(noticePanel->getChildByTag(TAG_CROSS_PROMOTION));
    if (button != nullptr) {
        showQuilAd(button);
    }
}

void RecordScene::showQuilAd(engine::ui::Button* button) {
    // Read anew at every draw; a list that has emptied since leaves the icon as it is.
    const size_t entries = settingVector("quil_ad").size();
    if (entries == 0) {
        engine::logWarn("RecordScene: the quil_ad list is empty; the promotion stays as it is");
        return;
    }
    const int chosen = static_cast<int>(engine::Random::next32() % entries);
    button->loadTextures(indexedName("app_%02d.png", chosen), "", "",
                         engine::ui::Widget::TextureResType::PLIST);
    // The handler keeps its own copy: a later draw cannot change what an old handler opens.
    const std::string url = settingString("quil_ad", chosen, "url_android");
    button->addTouchEventListener(
        [this, url](engine::Ref*, engine::ui::Widget::TouchEventType type) { onQuilAdButton(type, url); });
}

void RecordScene::onQuilAdButton(engine::ui::Widget::TouchEventType type, const std::string& url) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) {
        return;
    }
    Sounds::playSE(SE_PRESS);
    if (url.empty()) {
        // settingString has already named the entry that lacks its page.
        engine::logWarn("RecordScene: the promoted app has no page to open");
        return;
    }
    engine::logDebug("RecordScene: promotion opens %s", url.c_str());
    Native::show(url);
}
