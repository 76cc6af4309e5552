#pragma once
// A launched game whose running scene a test replaces with a plain play scene
// built under the scene id it names, as the scene changes of the game do.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameHarness.h"
#include "app/LoadingScene.h"
#include "app/PlayScene.h"
#include "common/Common.h"
#include "core/GameManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Widget.h"

class CommonTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.launch();
        // The loading scene of every launch leaves these frames in the cache.
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(LoadingScene::SHEET);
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

    engine::UserDefault& store() { return game.store(); }
    void setText(const char* key, const std::string& value) {
        store().setStringForKey(key, value);
        store().flush();
    }
    void setInt(const char* key, int value) {
        store().setIntegerForKey(key, value);
        store().flush();
    }
    void setBool(const char* key, bool value) {
        store().setBoolForKey(key, value);
        store().flush();
    }
    std::string text(const char* key) { return store().getStringForKey(key, "<none>"); }
    double number(const char* key) { return std::stod(text(key)); }

    // How many music plays of track `id` the audio engine has recorded.
    static int musicPlays(int id) {
        const std::string file = "bgm0" + std::to_string(id) + ".wav";
        const auto& record = engine::AudioEngine::getRecord();
        return static_cast<int>(
            std::count_if(record.begin(), record.end(), [&](const engine::AudioCall& call) {
                return call.kind == engine::AudioCall::Kind::PlayMusic && call.path.ends_with(file);
            }));
    }
    static int effectPlays(int id) {
        const std::string file = "se" + std::to_string(id) + ".wav";
        const auto& record = engine::AudioEngine::getRecord();
        return static_cast<int>(
            std::count_if(record.begin(), record.end(), [&](const engine::AudioCall& call) {
                return call.kind == engine::AudioCall::Kind::PlayEffect && call.path.ends_with(file);
            }));
    }

    GameHarness game;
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
