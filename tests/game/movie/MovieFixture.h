#pragma once
// A launched game past the tutorial on a plain play scene, with the
// movie-reward kit stand-in told whether it has videos, and the reads the
// reward-video tests share.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "GameTest.h"
#include "common/Common.h"
#include "core/BuildSettings.h"
#include "core/GameManager.h"
#include "core/IndexedName.h"
#include "core/ItemCountStore.h"
#include "core/SettingText.h"
#include "core/Settings.h"
#include "core/Sounds.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "platform/AdManager.h"
#include "platform/AdfurikunStub.h"

class MovieTest : public GameTest {
protected:
    void SetUp() override {
        captureLog();
        launchGame({.openingTalkSeen = false});
    }
    void TearDown() override { Adfurikun::ADFMovieReward::reset(); }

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
        layer = enterPlayScene(SceneId::Home, 1.0);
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
                return std::string(label->getString());
            }
        }
        return "<none>";
    }

    static void setGift(int gift) {
        GameManager::getInstance()->settings["dialog"].asValueMap()["movie_gift"] = engine::Value(gift);
    }
    static int money() { return ItemCountStore::getItemCount("game_money"); }
    static std::string rewardText(int gift) { return settingText({"dialog", "movie_res"}, "d", gift); }

    Common* layer = nullptr;
};
