#pragma once
// A launched game whose running scene a test replaces with a plain play scene
// of a tab, the tab bar built by it, and the effects played.

#include <gtest/gtest.h>

#include <string>

#include "GameTest.h"
#include "common/Common.h"
#include "core/GameManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"

class TabBarTest : public GameTest {
protected:
    void SetUp() override { launchGame(JUST_LAUNCHED); }

    // The new scene's layer, entered (one frame has run).
    Common* enter(int sceneId) { return enterPlayScene(sceneId); }

    bool flag(const char* key) { return savedBool(key); }
};

constexpr const char* BADGE_KEYS[] = {
    "", "tab_batch_home", "tab_batch_flower", "tab_batch_class", "tab_batch_shop", "tab_batch_record"};
constexpr const char* TAB_BUTTONS[] = {"", "btnHome", "btnFlower", "btnChara", "btnShop", "btnRecord"};
