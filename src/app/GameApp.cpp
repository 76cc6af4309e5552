/*
 * Sets the application object up, takes it down, and supplies helpers that the launch and offline
 * code call. The constructor registers the scenes before the launch code runs the first one. The
 * ad-settings callback only logs its status.
 */
#include "app/GameApp.h"

#include "app/GameScenes.h"
#include "core/BuildSettings.h"
#include "core/GameTypes.h"
#include "core/SavedKeys.h"
#include "core/SettingsTable.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/LayoutActionManager.h"
#include "engine/ui/LayoutReader.h"
#include "platform/AdfurikunStub.h"

GameApp::GameApp() {
    registerGameScenes();
    engine::logDebug("GameApp: created");
}

GameApp::~GameApp() {
    // The launch code schedules its save retry with this object as the target, so that callback
    // must go before the object does.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    engine::ui::LayoutReader::destroyInstance();
    engine::ui::LayoutActionManager::destroyInstance();
}

void GameApp::loadPlexonCallBack(int status) {
    engine::logDebug("GameApp: ad-settings request finished with status %d", status);
    Adfurikun::ADFMovieReward::initializeWithAppID(MOVIE_REWARD_APP_ID);
}

engine::ValueMap GameApp::getSettings() {
    return loadSettingsTable();
}

engine::ResolutionPolicy GameApp::designPolicyForFrame(const engine::Size& frameSize) {
    const float ratio = frameSize.width / frameSize.height;
    // A 740 x 1000 frame is letter-boxed too: 0.74 rounds slightly up in single precision, and the
    // comparison is made in double.
    return static_cast<double>(ratio) > 0.74 ? engine::ResolutionPolicy::SHOW_ALL
                                             : engine::ResolutionPolicy::FIXED_WIDTH;
}

void GameApp::initAds(const engine::Vec2&, float, float) {}

int GameApp::getReleaseClass() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    int released = 0;
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        if (store->getIntegerForKey(SavedKeys::classCount(n).c_str(), 0) > 0) {
            ++released;
        }
    }
    return released;
}
