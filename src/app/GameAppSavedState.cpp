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
    store->setIntegerForKey("play_bgm_id", 0);
    // Epoch seconds need 64 bits to survive 2038; saves that hold a 32-bit
    // value read back the same.
    if (store->getInteger64ForKey("game_start_time", 0) == 0) {
        store->setInteger64ForKey("game_start_time", engine::Clock::now());
    }
    store->flush();

    const std::optional<bool> tutorialEnded = store->readBoolForKey("tutorial_end");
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
    if (!tutorialEnded && store->hasKey("tutorial_end")) {
        engine::logWarn("GameApp: \"tutorial_end\" cannot be read; the progress is not reset");
        return;
    }
    store->setBoolForKey("show_opening_talk", false);
    store->setStringForKey("current_count", "0");
    store->setStringForKey("total_count", "0");
    store->setStringForKey("fecundity", std::to_string(0.0));
    store->setStringForKey("highest_count", "0");
    store->setStringForKey("tap_count", "0");
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        store->setBoolForKey(SavedKeys::classRelease(n).c_str(), false);
        store->setBoolForKey(SavedKeys::classPicture(n).c_str(), false);
        store->setIntegerForKey(SavedKeys::classCount(n).c_str(), 0);
        store->setBoolForKey(SavedKeys::classItem(n).c_str(), false);
    }
    store->flush();
}
