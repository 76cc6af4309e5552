#pragma once
// A launched game after the tutorial with the flower scene built on the saved
// state a test writes first, as the flower tab builds it; the debug lines
// logged and the effects played are kept for the test to read.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "app/LoadingScene.h"
#include "core/GameManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"
#include "scenes/FlowerScene.h"

class FlowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousLevel_ = engine::getLogLevel();
        engine::setLogLevel(engine::LogLevel::Debug);
        previousSink_ =
            engine::setLogSink([this](engine::LogLevel, const std::string& line) { log.push_back(line); });
        game.launch();
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(LoadingScene::SHEET);
        setBool("tutorial_end", true);
        setBool("show_opening_talk", true);
        setBool("flower_tutorial_end", true);
        GameManager::getInstance()->epilogueFinished = false;
    }
    void TearDown() override {
        engine::setLogSink(previousSink_);
        engine::setLogLevel(previousLevel_);
        GameManager::getInstance()->epilogueFinished = false;
    }

    engine::UserDefault& store() { return game.store(); }
    void setBool(const char* key, bool value) {
        store().setBoolForKey(key, value);
        store().flush();
    }
    void setInt(const char* key, int value) {
        store().setIntegerForKey(key, value);
        store().flush();
    }
    int savedInt(const char* key, int fallback = -99) { return store().getIntegerForKey(key, fallback); }
    bool savedBool(const char* key) { return store().getBoolForKey(key, false); }

    // The experience that level needs, in the settings table the game holds.
    static void setNeed(int level, int need) {
        engine::ValueMap& flower = GameManager::getInstance()->settings["flower"].asValueMap();
        flower[std::to_string(level)].asValueMap()["exp"] = engine::Value(need);
    }

    // Builds the flower scene as the flower tab does and runs its first frame.
    FlowerScene* enterFlower() {
        GameManager::getInstance()->sceneId = SceneId::Flower;
        engine::Scene* scene = FlowerScene::createScene();
        auto* layer = dynamic_cast<FlowerScene*>(scene->getChildren().front());
        engine::Director::getInstance()->replaceScene(scene);
        game.advance(1.0 / 60);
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

    int logged(const std::string& fragment) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        }));
    }
    int scenariosStarted(int id) const {
        return logged("scenarioStart: scenario " + std::to_string(id) + " ");
    }

    static int audioCalls(engine::AudioCall::Kind kind, int id) {
        const std::string file = "se" + std::to_string(id) + ".wav";
        const auto& record = engine::AudioEngine::getRecord();
        return static_cast<int>(std::count_if(
            record.begin(), record.end(),
            [&](const engine::AudioCall& call) { return call.kind == kind && call.path.ends_with(file); }));
    }

    GameHarness game;
    std::vector<std::string> log;

private:
    engine::LogLevel previousLevel_ = engine::LogLevel::Info;
    engine::LogSink previousSink_;
};
