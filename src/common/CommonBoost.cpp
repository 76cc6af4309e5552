// The boost and wheel-boost countdowns: one second each per tick, on the live
// scene only (time away does not count them down).

#include "common/Common.h"
#include "core/GameManager.h"
#include "core/SavedKeys.h"
#include "engine/events/NotificationCenter.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Widget.h"

void Common::boostItemTimeCount(float) {
    const bool inShop = GameManager::getInstance()->sceneId == SceneId::Shop;
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    // A boost stored with t seconds runs t ticks: the tick that finds 1 ends it.
    const int secondsLeft = keyValueStore->getIntegerForKey(SavedKeys::BOOST_TIME, 0);
    if (secondsLeft < 2) {
        unschedule("boostItemTimeCount");
        keyValueStore->setIntegerForKey(SavedKeys::BOOST_TIME, 0);
        keyValueStore->setIntegerForKey(SavedKeys::IS_BOOST_KEY, NO_BOOST_KEY);
        updateFecundity();
        if (inShop) {
            center->postNotification("boost_callback");
        }
    } else {
        keyValueStore->setIntegerForKey(SavedKeys::BOOST_TIME, secondsLeft - 1);
    }
    keyValueStore->flush();
    if (inShop) {
        center->postNotification("update_boost_label");
    }
}

void Common::rouletteCountdown(float) {
    const bool onHome = GameManager::getInstance()->sceneId == SceneId::Home;
    // Counts down to 0 and ends on the tick that finds 0.
    const int secondsLeft = keyValueStore->getIntegerForKey(SavedKeys::ROULETTE_SEC, ROULETTE_BOOST_SECONDS);
    if (secondsLeft < 1) {
        if (onHome && boostTimeImage != nullptr) {
            boostTimeImage->setVisible(false);
            if (square != nullptr) {
                square->removeChildByTag(TAG_BOOST_EFFECT, true);
            }
        }
        keyValueStore->setBoolForKey(SavedKeys::IS_ROULETTE_BOOST, false);
        keyValueStore->setIntegerForKey(SavedKeys::ROULETTE_SEC, ROULETTE_BOOST_SECONDS);
        keyValueStore->flush();
        updateFecundity();
        unschedule("rouletteCountdown");
        setBgm();
        return;
    }
    keyValueStore->setIntegerForKey(SavedKeys::ROULETTE_SEC, secondsLeft - 1);
    keyValueStore->flush();
    if (onHome && boostTimeImage != nullptr) {
        engine::NotificationCenter::getInstance()->postNotification("update_roulette_count");
    }
}
