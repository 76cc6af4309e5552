#pragma once
// A launched game after the tutorial with class 1 released, a reward video
// ready or not as a test says, and scenes built on the saved state the test
// writes first: the home scene, a plain play scene of a tab, or a plain play
// scene under the flower's id with a flower layout standing in for the
// flower scene's.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameTest.h"
#include "common/Common.h"
#include "core/BuildSettings.h"
#include "core/GameManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Layout.h"
#include "platform/AdfurikunStub.h"
#include "scenes/MainScene.h"

class GuestTest : public GameTest {
protected:
    // 2026-12-31 19:00 local time: the device runs five hours behind UTC.
    static GameHarness::Setup localSetup() {
        GameHarness::Setup setup;
        setup.localOffsetSeconds = -5 * 3600;
        return setup;
    }

    GuestTest() : GameTest(localSetup()) {}

    void SetUp() override {
        launchGame();
        // The wheel is open and its help seen, so its arrow and help stay off the square.
        store().setBoolForKey("release_roulette", true);
        store().setBoolForKey("is_roulette_help_dialog", true);
        store().setIntegerForKey("class01_count", 1);
        store().flush();
        videoReady(true);
    }

    void TearDown() override {
        engine::Random::clearQueue();
        Adfurikun::ADFMovieReward::reset();
    }

    // Whether the movie-reward kit has a video to play from now on.
    void videoReady(bool ready) {
        Adfurikun::ADFMovieReward::reset();
        Adfurikun::ADFMovieReward::Simulation simulation;
        simulation.videosAvailable = ready;
        simulation.prepareSeconds = 0.01f;
        Adfurikun::ADFMovieReward::setSimulation(simulation);
        Adfurikun::ADFMovieReward::initializeWithAppID(MOVIE_REWARD_APP_ID);
        Adfurikun::ADFMovieReward::advance(0.1f);
    }

    // Builds the scene of sceneId (home: the home scene; others: a plain play
    // scene) and runs its first frame.
    Common* enter(int sceneId) {
        return sceneId == SceneId::Home ? enterScene(sceneId) : enterPlayScene(sceneId);
    }

    // A play scene under the flower's id with an empty flower layout on it.
    Common* enterFlower() {
        Common* layer = enter(SceneId::Flower);
        engine::ui::Layout* layout = engine::ui::Layout::create();
        layout->setContentSize(engine::Size(640, 1136));
        layer->addChild(layout, Z_CONTENT, TAG_FLOWER_LAYOUT);
        layer->flowerLayout = layout;
        return layer;
    }

    // Runs the countdown timers through `steps` more of their one-second steps
    // (the first step comes 0.1 s after scheduling; this stops half-way between two).
    void runSteps(int steps) { game.advance(steps); }
    // From a fresh schedule: to half-way between step `steps` and the next.
    void runFirstSteps(int steps) { game.advance(0.1 + (steps - 1) + 0.5); }
};
