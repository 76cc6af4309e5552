#pragma once
// A launched game whose running scene a test replaces with a plain play scene
// of a tab, the tab bar built by it, and the effects played.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameHarness.h"
#include "app/LoadingScene.h"
#include "app/PlayScene.h"
#include "common/Common.h"
#include "core/GameManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"

class TabBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.launch();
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
    // The layer of the scene running now.
    static Common* runningLayer() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<Common*>(scene->getChildren().front())
                                                      : nullptr;
    }

    void setBool(const char* key, bool value) {
        game.store().setBoolForKey(key, value);
        game.store().flush();
    }
    bool flag(const char* key) { return game.store().getBoolForKey(key, false); }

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

constexpr const char* BADGE_KEYS[] = {
    "", "tab_batch_home", "tab_batch_flower", "tab_batch_class", "tab_batch_shop", "tab_batch_record"};
constexpr const char* TAB_BUTTONS[] = {"", "btnHome", "btnFlower", "btnChara", "btnShop", "btnRecord"};
