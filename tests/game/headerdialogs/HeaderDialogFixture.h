#pragma once
// A launched game on a plain play scene, with the effects and music played
// and the pages handed to the host (read back from the debug lines).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameTest.h"
#include "common/Common.h"
#include "core/GameManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"

class HeaderDialogTest : public GameTest {
protected:
    void SetUp() override {
        launchGame({.pastTutorial = false, .openingTalkSeen = false, .loadingSheet = false});
        captureLog();
    }

    // The new scene's layer, entered (one frame has run).
    Common* enter(int sceneId) { return enterPlayScene(sceneId); }

    int pagesOpened(const std::string& url) const { return logged("Common: open page " + url); }

    static engine::ui::Widget* widget(engine::Node* root, const std::string& name) {
        return engine::ui::Helper::seekWidgetByName(root, name);
    }
    static engine::ui::Button* button(engine::Node* root, const std::string& name) {
        return dynamic_cast<engine::ui::Button*>(widget(root, name));
    }
    static bool bright(engine::ui::Button* button) { return button->getColor() == engine::Color3B::WHITE; }
};
