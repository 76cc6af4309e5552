#pragma once
// A launched game on a plain play scene, with the effects and music played
// and the pages handed to the host (read back from the debug lines).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "app/PlayScene.h"
#include "common/Common.h"
#include "core/GameManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"

class HeaderDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.launch();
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

    void setBool(const char* key, bool value) {
        game.store().setBoolForKey(key, value);
        game.store().flush();
    }

    static int effectPlays(int id) {
        return count(engine::AudioCall::Kind::PlayEffect, "se" + std::to_string(id) + ".wav");
    }
    static int musicPlays(int id) {
        return count(engine::AudioCall::Kind::PlayMusic,
                     "bgm" + std::string(id < 10 ? "0" : "") + std::to_string(id) + ".wav");
    }
    static int count(engine::AudioCall::Kind kind, const std::string& file) {
        const auto& record = engine::AudioEngine::getRecord();
        return static_cast<int>(std::count_if(
            record.begin(), record.end(),
            [&](const engine::AudioCall& call) { return call.kind == kind && call.path.ends_with(file); }));
    }

    int pagesOpened(const std::string& url) const {
        const std::string line = "Common: open page " + url;
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& entry) {
            return entry.find(line) != std::string::npos;
        }));
    }

    static engine::ui::Widget* widget(engine::Node* root, const std::string& name) {
        return engine::ui::Helper::seekWidgetByName(root, name);
    }
    static engine::ui::Button* button(engine::Node* root, const std::string& name) {
        return dynamic_cast<engine::ui::Button*>(widget(root, name));
    }
    static bool bright(engine::ui::Button* button) { return button->getColor() == engine::Color3B::WHITE; }

    GameHarness game;
    std::vector<std::string> log;

private:
    engine::LogLevel previousLevel_ = engine::LogLevel::Info;
    engine::LogSink previousSink_;
};
