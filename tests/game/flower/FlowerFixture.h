#pragma once
// A launched game after the tutorial with the flower scene built on the saved
// state a test writes first, as the flower tab builds it; the debug lines
// logged and the effects played are kept for the test to read.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameTest.h"
#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"
#include "scenes/FlowerScene.h"

class FlowerTest : public GameTest {
protected:
    void SetUp() override {
        captureLog();
        launchGame();
        setBool("flower_tutorial_end", true);
        GameManager::getInstance()->epilogueFinished = false;
    }
    void TearDown() override { GameManager::getInstance()->epilogueFinished = false; }

    // The experience that level needs, in the settings table the game holds.
    static void setNeed(int level, int need) {
        engine::ValueMap& flower = GameManager::getInstance()->settings["flower"].asValueMap();
        flower[std::to_string(level)].asValueMap()["exp"] = engine::Value(need);
    }

    // Builds the flower scene as the flower tab does and runs its first frame.
    FlowerScene* enterFlower() {
        FlowerScene* layer = enterScene<FlowerScene>(SceneId::Flower);
        engine::AudioEngine::clearRecord();
        return layer;
    }

    static engine::ProgressTimer* gauge(const FlowerScene* flower) {
        return dynamic_cast<engine::ProgressTimer*>(flower->flowerGauge);
    }
    // The frame name of the flower picture the crystal holds ("" when none).
    static std::string flowerPicture(const FlowerScene* flower) {
        for (engine::Node* child : flower->crystalImage->getChildren()) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
                return sprite->getSpriteFrameName();
            }
        }
        return "";
    }
    static bool hasGlow(const FlowerScene* flower) {
        for (engine::Node* child : flower->crystalImage->getChildren()) {
            if (child->getDescriptionType() == "Armature") {
                return true;
            }
        }
        return false;
    }
    static engine::Node* widget(const FlowerScene* flower, const char* name) {
        return engine::ui::Helper::seekWidgetByName(flower->flowerLayout, name);
    }

    // Swipes the guest of a slot 40 points up, which collects it.
    void collect(FlowerScene* flower, int slot) {
        engine::Node* guest = flower->flowerLayout->getChildByTag(slot);
        ASSERT_NE(guest, nullptr) << "no guest in slot " << slot;
        const engine::Size size = guest->getContentSize();
        const engine::Vec2 centre = guest->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        game.session().swipe(centre, centre + engine::Vec2(0, 40), 0.1);
    }

    int scenariosStarted(int id) const {
        return logged("scenarioStart: scenario " + std::to_string(id) + " ");
    }

    static int audioCalls(engine::AudioCall::Kind kind, int id) {
        return GameTest::audioCalls(kind, indexedName("se%02d.wav", id));
    }
};
