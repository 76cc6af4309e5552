// The share boost: a free boost under its own key, granted when the player
// comes back from the share sheet that this scene's share dialog opened.

#include "core/SavedKeys.h"
#include "core/Settings.h"
#include "core/SettingsLimits.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "engine/base/Log.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "scenes/ShopScene.h"

void ShopScene::onShareButton(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) {
        return;
    }
    if (keyValueStore->getIntegerForKey(SavedKeys::IS_BOOST_KEY, NO_BOOST_KEY) != NO_BOOST_KEY) {
        return;
    }
    Sounds::playSE(SE_PRESS);
    createShareDialog();
}

void ShopScene::startShareBoost(engine::Ref*) {
    engine::logDebug("ShopScene: the share sheet has closed (share pending: %d)", sharePending ? 1 : 0);
    if (!sharePending) {
        return;
    }
    sharePending = false;
    // One boost at a time: a boost that runs already keeps its key and time.
    const int running = keyValueStore->getIntegerForKey(SavedKeys::IS_BOOST_KEY, NO_BOOST_KEY);
    if (running != NO_BOOST_KEY) {
        engine::logWarn("ShopScene: boost %d runs; no share boost", running);
        return;
    }
    if (shareButton != nullptr) {
        shareButton->setEnabled(false);
        if (engine::ui::Widget* boostImage = boostImageOf(shareButton)) {
            boostImage->setVisible(true);
        }
    }
    keyValueStore->setIntegerForKey(SavedKeys::IS_BOOST_KEY, SHARE_BOOST_KEY);
    keyValueStore->setIntegerForKey(
        SavedKeys::BOOST_TIME,
        static_cast<int>(
            settingNumber({"item", "boost", SHARE_BOOST_KEY, "effect_time"}, 0, MAX_SETTING_MINUTES) * 60.0));
    keyValueStore->flush();
    updateFecundity();
    startBoostCountdown();
}
