// Starting over with a permanent production bonus: the class progress is
// reset, the reincarnation counted, and the game fades to a new home scene.

#include <climits>

#include "common/Common.h"
#include "core/GameManager.h"
#include "core/SavedKeys.h"
#include "core/SceneRegistry.h"
#include "core/Sounds.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "engine/storage/UserDefault.h"

namespace {

const char* const TAB_BADGE_KEYS[] = {SavedKeys::TAB_BATCH_HOME, SavedKeys::TAB_BATCH_FLOWER,
                                      SavedKeys::TAB_BATCH_CLASS, SavedKeys::TAB_BATCH_SHOP,
                                      SavedKeys::TAB_BATCH_RECORD};

}  // namespace

void Common::reincarnation(engine::Ref*) {
    // Every live layer observes the notification; during a scene fade the
    // outgoing layer does too. Only the running scene's layer starts over, so
    // one confirm counts one reincarnation.
    engine::Scene* scene = getScene();
    if (scene == nullptr || scene != engine::Director::getInstance()->getRunningScene()) {
        engine::logDebug("Common: reincarnation left to the running scene");
        return;
    }
    for (const char* key : TAB_BADGE_KEYS) {
        keyValueStore->setBoolForKey(key, false);
    }
    keyValueStore->setStringForKey(SavedKeys::CURRENT_COUNT, "0");
    keyValueStore->setStringForKey(SavedKeys::FECUNDITY, std::to_string(0.0));
    for (int n = 2; n <= CLASS_COUNT; ++n) {
        keyValueStore->setBoolForKey(SavedKeys::classRelease(n).c_str(), false);
        keyValueStore->setIntegerForKey(SavedKeys::classCount(n).c_str(), 0);
    }
    // Class 1 stays released, with one member.
    keyValueStore->setIntegerForKey(SavedKeys::classCount(1).c_str(), 1);
    keyValueStore->setBoolForKey(SavedKeys::GUEST_NOW, false);
    keyValueStore->setIntegerForKey(SavedKeys::GUEST_GOHOME_SEC, 0);
    keyValueStore->setIntegerForKey(SavedKeys::GUEST_SCHEDULE_SEC, 0);
    const int done = keyValueStore->getIntegerForKey(SavedKeys::REINCARNATION, 0);
    keyValueStore->setIntegerForKey(SavedKeys::REINCARNATION, done < INT_MAX ? done + 1 : done);
    keyValueStore->setBoolForKey(SavedKeys::REINCARNATION_POSSIBLE, false);
    keyValueStore->flush();

    Sounds::stopAllSe();
    updateFecundity();

    unschedule("updateNaviBarLabel");
    unschedule("guestCountDown");
    unschedule("guestGoHomeCountDown");

    GameManager::getInstance()->sceneId = SceneId::Home;
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(
        REINCARNATION_FADE_SECONDS, SceneRegistry::create(SceneId::Home), engine::Color3B::BLACK));
}
