#pragma once
// The one fixture of the game tests: a launched game on a fresh data folder
// (past the tutorial with the opening talk seen, or on a first run), scenes
// entered by id as the game's own scene changes make them, the saved state to
// write and read, the sounds played and, when asked for, every log line.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "common/Common.h"
#include "core/GameManager.h"
#include "engine/audio/AudioCall.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {
class UserDefault;
}

class GameTest : public ::testing::Test {
protected:
    // How a test's game is launched.
    struct Launch {
        bool pastTutorial = true;     // writes "tutorial_end"; false leaves it as the launch did
        bool openingTalkSeen = true;  // writes "show_opening_talk": the opening story is not played
        bool loadingSheet = true;     // the frames every launch's loading scene leaves in the cache
    };
    // The launch alone: nothing written beyond what the game writes itself.
    static constexpr Launch JUST_LAUNCHED{false, false, true};

    GameTest();
    explicit GameTest(GameHarness::Setup setup);
    ~GameTest() override;

    // Launches the game and writes (and flushes) what `how` says.
    void launchGame(const Launch& how);
    void launchGame() { launchGame(Launch{}); }

    // Makes the scene of `sceneId` through the scene registry, as the tabs and
    // the story endings do, runs it for `settle` seconds and returns its layer.
    template <typename Layer = Common>
    Layer* enterScene(int sceneId, double settle = 1.0 / 60) {
        GameManager::getInstance()->sceneId = sceneId;
        return runScene<Layer>(makeRegisteredScene(sceneId), settle);
    }

    // A plain play scene under `sceneId`: the frame of every scene (header,
    // count tick, timers and, for a tab, the tab bar) with no content.
    Common* enterPlayScene(int sceneId, double settle = 1.0 / 60) {
        GameManager::getInstance()->sceneId = sceneId;
        return runScene<Common>(makePlayScene(), settle);
    }

    // A layer of the test's own class (a scene with recording overrides),
    // initialised under `sceneId` and entered as its factory would;
    // `beforeInit` sets what the layer's init must already see.
    template <typename Layer>
    Layer* enterLayer(int sceneId, double settle = 1.0 / 60,
                      const std::function<void(Layer*)>& beforeInit = nullptr) {
        GameManager::getInstance()->sceneId = sceneId;
        auto* layer = new Layer();
        if (beforeInit) {
            beforeInit(layer);
        }
        EXPECT_TRUE(layer->init());
        layer->autorelease();
        engine::Scene* scene = Common::createScene();
        scene->addChild(layer);
        return runScene<Layer>(scene, settle);
    }

    // The layer of the scene running now, or null.
    template <typename Layer = Common>
    static Layer* runningLayer() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene != nullptr && !scene->getChildren().empty()
                   ? dynamic_cast<Layer*>(scene->getChildren().front())
                   : nullptr;
    }

    // --- saved state (every write is flushed) ---
    engine::UserDefault& store() const { return game.store(); }
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setText(const std::string& key, const std::string& value);
    // The saved value as text, "<none>" when never written.
    std::string saved(const std::string& key) const { return game.saved(key).value_or("<none>"); }
    int savedInt(const std::string& key, int fallback = -99) const;
    bool savedBool(const std::string& key) const;

    // --- sounds ---
    static int audioCalls(engine::AudioCall::Kind kind, const std::string& pathEnd = "");
    static int effectPlays(int id);
    static int musicPlays(int id);

    // --- log ---
    // From now until the fixture ends, every line at every level goes to `log`.
    void captureLog();
    // How many captured lines hold `fragment`.
    int logged(const std::string& fragment) const;

    GameHarness game;
    std::vector<std::string> log;

private:
    template <typename Layer>
    Layer* runScene(engine::Scene* scene, double settle) {
        auto* layer =
            dynamic_cast<Layer*>(scene->getChildren().empty() ? nullptr : scene->getChildren().front());
        engine::Director::getInstance()->replaceScene(scene);
        game.advance(settle);
        return layer;
    }
    static engine::Scene* makeRegisteredScene(int sceneId);
    static engine::Scene* makePlayScene();

    struct LogRecorder;
    std::unique_ptr<LogRecorder> logRecorder_;
};
