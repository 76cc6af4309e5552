#pragma once
// A launched game whose running scene a test replaces with a plain play scene,
// with touches injected phase by phase, the effects played and the debug
// lines the dialogs log.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "app/LoadingScene.h"
#include "app/PlayScene.h"
#include "common/Common.h"
#include "core/GameManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.launch();
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(LoadingScene::SHEET);
        previousLevel_ = engine::getLogLevel();
        engine::setLogLevel(engine::LogLevel::Debug);
        previousSink_ =
            engine::setLogSink([this](engine::LogLevel, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        engine::setLogSink(previousSink_);
        engine::setLogLevel(previousLevel_);
    }

    // The new scene's layer, entered (one frame has run).
    Common* enter(int sceneId) {
        GameManager::getInstance()->sceneId = sceneId;
        engine::Scene* scene = PlayScene::createScene();
        auto* layer = dynamic_cast<Common*>(scene->getChildren().front());
        engine::Director::getInstance()->replaceScene(scene);
        game.advance(1.0 / 60);
        return layer;
    }

    static engine::EventDispatcher* dispatcher() {
        return engine::Director::getInstance()->getEventDispatcher();
    }
    void touchDown(int id, float x, float y) { dispatcher()->dispatchTouchBegan(id, engine::Vec2(x, y)); }
    void touchUp(int id, float x, float y) { dispatcher()->dispatchTouchEnded(id, engine::Vec2(x, y)); }

    void setBool(const char* key, bool value) {
        game.store().setBoolForKey(key, value);
        game.store().flush();
    }

    static int effectPlays(int id) {
        const std::string file = "se" + std::to_string(id) + ".wav";
        const auto& record = engine::AudioEngine::getRecord();
        return static_cast<int>(
            std::count_if(record.begin(), record.end(), [&](const engine::AudioCall& call) {
                return call.kind == engine::AudioCall::Kind::PlayEffect && call.path.ends_with(file);
            }));
    }

    int logged(const std::string& text) const {
        return static_cast<int>(std::count_if(
            log.begin(), log.end(), [&](const std::string& line) { return line.find(text) != line.npos; }));
    }

    GameHarness game;
    std::vector<std::string> log;

private:
    engine::LogLevel previousLevel_ = engine::LogLevel::Info;
    engine::LogSink previousSink_;
};
