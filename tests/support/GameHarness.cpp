/*
 * Runs a whole game session on a temporary folder, from launch to removal of the folder. The
 * constructor makes the folder, launch() fixes the clock and the random source and starts a
 * session on it, and stop() ends the session but leaves the folder for another launch. Taps go to
 * the live session, so they need a launch first.
 */
#include "GameHarness.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "core/GameManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"

GameHarness::GameHarness() : GameHarness(Setup()) {}

GameHarness::GameHarness(Setup setup) : setup_(setup) {
    // mkdtemp overwrites the six X's in place, so the pattern must be a writable string; on
    // failure dataDir_ stays empty.
    std::string pattern = (std::filesystem::temp_directory_path() / "tapstage-test-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) {
        dataDir_ = made;
    }
}

GameHarness::~GameHarness() {
    // The session ends while its folder still exists; only then is the folder removed.
    stop();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!dataDir_.empty())
        std::filesystem::remove_all(dataDir_, ignored);
}

std::string GameHarness::assetsDir() {
    // Absolute once, so a later launch does not resolve it inside the asset folder itself.
    static const std::string dir = [] {
        // The variable is read on the first call only, so it must be set before that. Unset or
        // empty means "assets" under the current directory.
        const char* fromCtest = std::getenv("TAPSTAGE_ASSETS");
        return std::filesystem::absolute(fromCtest && *fromCtest ? fromCtest : "assets").string();
    }();
    return dir;
}

void GameHarness::launch() {
    // Clock and random source are set before the session exists, so the launch itself already runs
    // on the fixed values.
    engine::Clock::setFixed(setup_.epoch);
    engine::Clock::setLocalOffset(setup_.localOffsetSeconds);
    engine::Random::clearQueue();
    engine::Random::seed(setup_.randomSeed);
    const std::string assets = setup_.assetsDir.empty() ? assetsDir() : setup_.assetsDir;
    session_ = std::make_unique<GameSession>(GameSession::Config{dataDir_, assets, setup_.frame});
    std::string error;
    ASSERT_TRUE(session_->launch(error)) << error;
}

void GameHarness::stop() {
    // Makes a second stop() harmless, as when a test stops the game and the destructor does so
    // again.
    if (!session_)
        return;
    session_->enterBackground();
    session_->shutdown();
    session_.reset();
    GameManager::destroyInstance();
}

void GameHarness::restart() {
    stop();
    launch();
}

bool GameHarness::tap(const std::string& path) {
    std::string error;
    // The failure is recorded without ending the test; the returned value lets a caller assert on
    // it.
    bool ok = session_->tap(path, error);
    EXPECT_TRUE(ok) << error;
    return ok;
}

engine::UserDefault& GameHarness::store() const {
    return *engine::UserDefault::getInstance();
}

std::optional<std::string> GameHarness::saved(const std::string& key) const {
    return store().describeValue(key.c_str());
}
