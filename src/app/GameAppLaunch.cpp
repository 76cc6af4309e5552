/*
 * Brings the game from process start to its first scene, and back again when it returns to the
 * screen. The launch loads the settings, prepares the saved state, grants the time away, fixes the
 * design resolution and then runs the splash scene. Both ways in grant the time away only after
 * the tutorial has ended, and they share the saved state through the one store.
 */
#include "app/GameApp.h"
#include "app/SplashScene.h"
#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "core/SavedKeys.h"
#include "core/Settings.h"
#include "core/SettingsCheck.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/UserDefault.h"
#include "platform/Plexon.h"

namespace {

const char* const READ_RETRY_KEY = "read_saved_state";

}  // namespace

bool GameApp::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    if (director->getOpenGLView() == nullptr) {
        director->setOpenGLView(engine::GLView::create("My Game"));
    }
    engine::GLView* view = director->getOpenGLView();
    // The device frame, before any design resolution changes the window size.
    const engine::Size frameSize = director->getWinSize();

    GameManager* manager = GameManager::getInstance();
    manager->settings = getSettings();
    clearSettingWarnings();
    checkSettingsTable(manager->settings);

    initGameData();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (store->getBoolForKey(SavedKeys::TUTORIAL_END, false)) {
        localNotificationCancel();
        setRaidData();
    }
    if (store->hasUnreadSave()) {
        // Flushes read it too, but only after a write; the first scenes may
        // write nothing for a while.
        director->getScheduler()->schedule(
            [this, store](float) {
                // Tried once a second until the read succeeds; the job then removes itself with
                // the same target and key it was scheduled under.
                if (store->retryRead()) {
                    engine::logInfo("GameApp: the saved state has been read");
                    engine::Director::getInstance()->getScheduler()->unschedule(this, READ_RETRY_KEY);
                }
            },
            this, READ_RETRY_KEY, 1.0f);
    }

    view->setDesignResolutionSize(DESIGN_WIDTH, DESIGN_HEIGHT, designPolicyForFrame(frameSize));
    // The window size is asked for again because the design resolution has just changed it; the
    // frame size taken above would give the device's width.
    director->setContentScaleFactor(static_cast<float>(DESIGN_WIDTH) / director->getWinSize().width);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60);

    manager->sceneId = SceneId::Launch;
    director->runWithScene(SplashScene::createScene());

    store->setBoolForKey(SavedKeys::DID_FINISH_LAUNCHING, true);
    store->flush();

    Plexon::loadPlexon(loadPlexonCallBack);
    return true;
}

void GameApp::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Before the tutorial has ended only the animation restarts, and no absence is granted.
    if (!store->getBoolForKey(SavedKeys::TUTORIAL_END, false)) {
        return;
    }
    store->setBoolForKey(SavedKeys::WILL_ENTER_FOREGROUND, true);
    store->flush();
    // Cancelling first loses no visits, since setRaidData works from the saved visit times and not
    // from the notices.
    localNotificationCancel();
    setRaidData();
}
