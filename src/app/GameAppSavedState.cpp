#include <optional>
#include <string>

#include "app/GameApp.h"
#include "core/GameTypes.h"
#include "core/SavedKeys.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/storage/UserDefault.h"

void GameApp::initGameData() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(SavedKeys::PLAY_BGM_ID, 0);
    // Epoch seconds need 64 bits to survive 2038; saves that hold a 32-bit
    // value read back the same.
    if (store->getInteger64ForKey(SavedKeys::GAME_START_TIME, 0) == 0) {
        store->setInteger64ForKey(SavedKeys::GAME_START_TIME, engine::Clock::now());
    }
    store->flush();

    const std::optional<bool> tutorialEnded = store->readBoolForKey(SavedKeys::TUTORIAL_END);
    if (tutorialEnded.value_or(false)) {
        return;
    }
    // A save that is there but could not be read yet holds the player's
    // progress; "tutorial_end" read from defaults must not start it over.
    if (store->hasUnreadSave()) {
        engine::logWarn("GameApp: the saved state could not be read; the progress is not reset");
        return;
    }
    // Nor may a flag that was written but cannot be read: it says nothing
    // about whether the tutorial ended, and the counts may be a player's.
    if (!tutorialEnded && store->hasKey(SavedKeys::TUTORIAL_END)) {
        engine::logWarn("GameApp: \"tutorial_end\" cannot be read; the progress is not reset");
        return;
    }
    store->setBoolForKey(SavedKeys::SHOW_OPENING_TALK, false);
    store->setStringForKey(SavedKeys::CURRENT_COUNT, "0");
    store->setStringForKey(SavedKeys::TOTAL_COUNT, "0");
    store->setStringForKey(SavedKeys::FECUNDITY, std::to_string(0.0));
    store->setStringForKey(SavedKeys::HIGHEST_COUNT, "0");
    store->setStringForKey(SavedKeys::TAP_COUNT, "0");
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        store->setBoolForKey(SavedKeys::classRelease(n).c_str(), false);
        store->setBoolForKey(SavedKeys::classPicture(n).c_str(), false);
        store->setIntegerForKey(SavedKeys::classCount(n).c_str(), 0);
        store->setBoolForKey(SavedKeys::classItem(n).c_str(), false);
    }
    store->flush();
}
