#pragma once
// A launched game with the home scene built on the saved state a test writes
// first, as the home tab builds it.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GameTest.h"
#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "scenes/MainScene.h"

class HomeTest : public GameTest {
protected:
    void SetUp() override {
        launchGame();
        // The wheel's help, which would cover the square, is a test of its own.
        setBool("is_roulette_help_dialog", true);
    }

    void TearDown() override { engine::Random::clearQueue(); }

    // Builds the home scene and runs it until its entry has finished.
    MainScene* enterHome() { return enterScene<MainScene>(SceneId::Home); }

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
};
