#pragma once
// A launched game whose running scene a test replaces with a plain play scene
// built under the scene id it names, as the scene changes of the game do.

#include <gtest/gtest.h>

#include <string>

#include "GameTest.h"
#include "common/Common.h"
#include "core/GameManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Widget.h"

class CommonTest : public GameTest {
protected:
    void SetUp() override { launchGame(JUST_LAUNCHED); }

    // The new scene's layer, entered (one frame has run).
    Common* enter(int sceneId) { return enterPlayScene(sceneId); }

    std::string text(const char* key) { return store().getStringForKey(key, "<none>"); }
    double number(const char* key) { return std::stod(text(key)); }
};

// Counts the posts of one notification while it lives.
class PostCounter {
public:
    explicit PostCounter(const std::string& name) : name_(name) {
        engine::NotificationCenter::getInstance()->addObserver(
            this, [this](engine::Ref*) { ++count; }, name_);
    }
    ~PostCounter() { engine::NotificationCenter::getInstance()->removeObserver(this, name_); }
    int count = 0;

private:
    std::string name_;
};
