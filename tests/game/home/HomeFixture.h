#pragma once
// A launched game with the home scene built on the saved state a test writes
// first, as the home tab builds it.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "app/LoadingScene.h"
#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "scenes/MainScene.h"

class HomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.launch();
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(LoadingScene::SHEET);
        store().setBoolForKey("tutorial_end", true);
        store().setBoolForKey("show_opening_talk", true);
        // The wheel's help, which would cover the square, is a test of its own.
        store().setBoolForKey("is_roulette_help_dialog", true);
        store().flush();
    }

    void TearDown() override { engine::Random::clearQueue(); }

    engine::UserDefault& store() { return game.store(); }

    // Builds the home scene and runs it until its entry has finished.
    MainScene* enterHome() {
        GameManager::getInstance()->sceneId = SceneId::Home;
        engine::Scene* scene = MainScene::createScene();
        auto* layer = dynamic_cast<MainScene*>(scene->getChildren().front());
        engine::Director::getInstance()->replaceScene(scene);
        game.advance(1.0 / 60);
        return layer;
    }

    // The walkers on the square, by serial.
    static std::vector<engine::Node*> walkers(const MainScene* home) {
        std::vector<engine::Node*> found;
        for (int s = 1; s < GameManager::getInstance()->squareGuestCounter; ++s) {
            if (engine::Node* walker = home->square->getChildByTag(TAG_WALKER_BASE + s)) {
                found.push_back(walker);
            }
        }
        return found;
    }

    GameHarness game;
};
