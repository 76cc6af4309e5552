#pragma once
// A launched game past the tutorial on a plain play scene, with the
// movie-reward kit stand-in told whether it has videos, and the reads the
// reward-video tests share.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "app/LoadingScene.h"
#include "app/PlayScene.h"
#include "common/Common.h"
#include "core/BuildSettings.h"
#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "core/ItemCountStore.h"
#include "core/SettingText.h"
#include "core/Settings.h"
#include "core/Sounds.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "platform/AdManager.h"
#include "platform/AdfurikunStub.h"

class MovieTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousLevel_ = engine::getLogLevel();
        engine::setLogLevel(engine::LogLevel::Debug);
        previousSink_ =
            engine::setLogSink([this](engine::LogLevel, const std::string& line) { log.push_back(line); });
        game.launch();
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(LoadingScene::SHEET);
        game.store().setBoolForKey("tutorial_end", true);
        game.store().flush();
    }
    void TearDown() override {
        Adfurikun::ADFMovieReward::reset();
        engine::setLogSink(previousSink_);
        engine::setLogLevel(previousLevel_);
    }

    // The kit with or without videos; a video is prepared a moment after.
    void videosReady(bool available) {
        Adfurikun::ADFMovieReward::reset();
        Adfurikun::ADFMovieReward::Simulation simulation;
        simulation.videosAvailable = available;
        simulation.prepareSeconds = 0.5f;
        simulation.videoSeconds = 3.0f;
        Adfurikun::ADFMovieReward::setSimulation(simulation);
        Adfurikun::ADFMovieReward::initializeWithAppID(MOVIE_REWARD_APP_ID);
    }

    // A play scene of the home tab, entered, with the kit's delegate on it.
    Common* enter() {
        GameManager::getInstance()->sceneId = SceneId::Home;
        engine::Scene* scene = PlayScene::createScene();
        layer = dynamic_cast<Common*>(scene->getChildren().front());
        engine::Director::getInstance()->replaceScene(scene);
        game.advance(1.0);
        engine::AudioEngine::clearRecord();
        return layer;
    }

    void openOffer() {
        layer->createMovieDialog(0);
        game.advance(1.0);
    }
    engine::Node* offer() const { return layer->getChildByTag(TAG_DIALOG); }
    engine::ui::Button* button(const char* name) const {
        return dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(offer(), name));
    }
    // The text of the newest tap-to-close message, or "<none>".
    std::string messageText() const {
        if (!layer->modalOpen || layer->modalDialog == nullptr) {
            return "<none>";
        }
        engine::Node* panel = engine::ui::Helper::seekWidgetByName(layer->modalDialog, "imgDialog");
        for (engine::Node* child : panel->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                return label->getString();
            }
        }
        return "<none>";
    }

    static void setGift(int gift) {
        GameManager::getInstance()->settings["dialog"].asValueMap()["movie_gift"] = engine::Value(gift);
    }
    static int money() { return ItemCountStore::getItemCount("game_money"); }
    static std::string rewardText(int gift) { return settingText({"dialog", "movie_res"}, "d", gift); }

    static int audioCalls(engine::AudioCall::Kind kind, const std::string& pathEnd = "") {
        const auto& record = engine::AudioEngine::getRecord();
        return static_cast<int>(
            std::count_if(record.begin(), record.end(), [&](const engine::AudioCall& call) {
                return call.kind == kind && call.path.ends_with(pathEnd);
            }));
    }
    static int effectPlays(int id) {
        return audioCalls(engine::AudioCall::Kind::PlayEffect, indexedName("se%02d.wav", id));
    }
    int logged(const std::string& fragment) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& line) {
            return line.find(fragment) != line.npos;
        }));
    }

    GameHarness game;
    Common* layer = nullptr;
    std::vector<std::string> log;

private:
    engine::LogLevel previousLevel_ = engine::LogLevel::Info;
    engine::LogSink previousSink_;
};
