#pragma once
// A launched game whose running scene a test replaces with a plain play scene,
// with touches injected phase by phase, the effects played and the debug
// lines the dialogs log.

#include <gtest/gtest.h>

#include <string>

#include "GameTest.h"
#include "common/Common.h"
#include "core/GameManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"

class DialogTest : public GameTest {
protected:
    void SetUp() override {
        launchGame(JUST_LAUNCHED);
        captureLog();
    }

    // The new scene's layer, entered (one frame has run).
    Common* enter(int sceneId) { return enterPlayScene(sceneId); }

    static engine::EventDispatcher* dispatcher() {
        return engine::Director::getInstance()->getEventDispatcher();
    }
    void touchDown(int id, float x, float y) { dispatcher()->dispatchTouchBegan(id, engine::Vec2(x, y)); }
    void touchUp(int id, float x, float y) { dispatcher()->dispatchTouchEnded(id, engine::Vec2(x, y)); }
};
