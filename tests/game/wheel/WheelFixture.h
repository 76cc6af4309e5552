#pragma once
// A launched game past the tutorial and the wheel's first help, with the home
// scene built on the saved state a test writes first; the clock is the
// harness's set clock (2027-01-01 00:00 UTC, local time = UTC).

#include <gtest/gtest.h>

#include <string>

#include "GameTest.h"
#include "core/BuildSettings.h"
#include "core/GameManager.h"
#include "dialogs/RouletteDraw.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"
#include "platform/AdfurikunStub.h"
#include "scenes/MainScene.h"

// 2027-01-01 00:00 in UTC+9 is 2026-12-31 15:00 UTC.
constexpr int64_t JAN_1_2027_UTC = 1798761600;
constexpr int64_t UTC_PLUS_9 = 9 * 3600;

class WheelTest : public GameTest {
protected:
    void SetUp() override {
        launchGame();
        setBool("is_roulette_help_dialog", true);
    }

    void TearDown() override {
        engine::Random::clearQueue();
        Adfurikun::ADFMovieReward::reset();
    }

    MainScene* enterHome() {
        home = enterScene<MainScene>(SceneId::Home);
        return home;
    }

    // A dialog root on the scene layer by its layout's root name.
    engine::Node* dialog(const std::string& name) const { return home->getChildByName(name); }
    // How many of them are there.
    int dialogCount(const std::string& name) const {
        int found = 0;
        for (engine::Node* node : home->getChildren()) {
            found += node->getName() == name ? 1 : 0;
        }
        return found;
    }

    engine::ui::Widget* child(engine::Node* root, const std::string& name) const {
        return engine::ui::Helper::seekWidgetByName(root, name);
    }

    // Opens the wheel with the draw decided by the queued random values
    // (the percentage first, then the segment steps), and lets it pop in.
    engine::Node* openWheel(std::initializer_list<uint32_t> draws) {
        engine::Random::queue(std::vector<uint32_t>(draws));
        home->createRouletteDialog();
        game.advance(0.5);
        return dialog("dialogRoulette");
    }

    // Runs the frames and the wall clock together, one second at a time.
    void passSeconds(int seconds) {
        for (int s = 0; s < seconds; ++s) {
            engine::Clock::advance(1);
            game.advance(1.0);
        }
    }

    MainScene* home = nullptr;
};
