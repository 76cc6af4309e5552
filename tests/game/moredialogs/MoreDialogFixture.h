#pragma once
// A launched game on a plain play scene, with the pages and mails handed to
// the host read back from the debug lines (no host runs in the tests).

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
#include "engine/ui/Widget.h"

class MoreDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.launch();
        previousLevel_ = engine::getLogLevel();
        engine::setLogLevel(engine::LogLevel::Debug);
        previousSink_ =
            engine::setLogSink([this](engine::LogLevel, const std::string& line) { log.push_back(line); });
        layer = enter(SceneId::Shop);
    }
    void TearDown() override {
        engine::setLogSink(previousSink_);
        engine::setLogLevel(previousLevel_);
    }

    Common* enter(int sceneId) {
        GameManager::getInstance()->sceneId = sceneId;
        engine::Scene* scene = PlayScene::createScene();
        auto* entered = dynamic_cast<Common*>(scene->getChildren().front());
        engine::Director::getInstance()->replaceScene(scene);
        game.advance(1.0 / 60);
        return entered;
    }

    // The lines after `mark` in the log, in order.
    std::vector<std::string> logged(const std::string& mark) const {
        std::vector<std::string> out;
        for (const std::string& line : log) {
            const size_t at = line.find(mark);
            if (at != std::string::npos) {
                out.push_back(line.substr(at + mark.size()));
            }
        }
        return out;
    }
    std::vector<std::string> pages() const { return logged("Common: open page "); }
    std::vector<std::string> mails() const { return logged("Common: open mail to "); }

    static int effectPlays(int id) {
        const std::string file = "se" + std::to_string(id) + ".wav";
        const auto& record = engine::AudioEngine::getRecord();
        return static_cast<int>(
            std::count_if(record.begin(), record.end(), [&](const engine::AudioCall& call) {
                return call.kind == engine::AudioCall::Kind::PlayEffect && call.path.ends_with(file);
            }));
    }

    int childrenTagged(int tag) const {
        const auto& children = layer->getChildren();
        return static_cast<int>(std::count_if(children.begin(), children.end(),
                                              [tag](engine::Node* child) { return child->getTag() == tag; }));
    }
    int childrenNamed(const std::string& name) const {
        const auto& children = layer->getChildren();
        return static_cast<int>(std::count_if(children.begin(), children.end(),
                                              [&](engine::Node* child) { return child->getName() == name; }));
    }

    // Taps a button by path once any pop-in has finished.
    void press(const std::string& path) {
        game.advance(0.3);
        ASSERT_TRUE(game.tap(path)) << path;
        game.advance(1.0 / 60);
    }

    GameHarness game;
    Common* layer = nullptr;
    std::vector<std::string> log;

private:
    engine::LogLevel previousLevel_ = engine::LogLevel::Info;
    engine::LogSink previousSink_;
};
