/*
 * Gives game tests their launch, saved state, sound counts and log capture. launchGame() starts
 * the harness and then writes the flags asked for; the setters write through the same store and
 * flush at once, so a value survives a restart. Sound counts read the audio engine's record, while
 * log counts read lines gathered since captureLog().
 */
#include "GameTest.h"

#include <algorithm>

#include "app/LoadingScene.h"
#include "core/IndexedName.h"
#include "core/SceneRegistry.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/UserDefault.h"

// Restores the log's level and sink when the fixture ends, whatever its
// TearDown did.
struct GameTest::LogRecorder {
    explicit LogRecorder(std::vector<std::string>& lines) {
        previousLevel = engine::getLogLevel();
        engine::setLogLevel(engine::LogLevel::Debug);
        // The sink writes into the fixture's own vector. The recorder is declared after that
        // vector and so is destroyed before it, which takes the sink away while the vector still
        // exists.
        previousSink = engine::setLogSink(
            [&lines](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogRecorder() {
        engine::setLogSink(previousSink);
        engine::setLogLevel(previousLevel);
    }
    engine::LogLevel previousLevel = engine::LogLevel::Info;
    engine::LogSink previousSink;
};

// Constructors and destructor are defined here because unique_ptr needs the complete LogRecorder,
// which the header only declares.
GameTest::GameTest() = default;
GameTest::GameTest(GameHarness::Setup setup) : game(setup) {}
GameTest::~GameTest() = default;

void GameTest::launchGame(const Launch& how) {
    game.launch();
    if (how.loadingSheet) {
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(LoadingScene::SHEET);
    }
    // With neither flag wanted, nothing is written or flushed, so the store stays as the launch
    // left it.
    if (!how.pastTutorial && !how.openingTalkSeen) {
        return;
    }
    if (how.pastTutorial) {
        store().setBoolForKey("tutorial_end", true);
    }
    if (how.openingTalkSeen) {
        store().setBoolForKey("show_opening_talk", true);
    }
    store().flush();
}

engine::Scene* GameTest::makeRegisteredScene(int sceneId) {
    return SceneRegistry::create(sceneId);
}

engine::Scene* GameTest::makePlayScene() {
    return SceneRegistry::createFallback();
}

void GameTest::setBool(const std::string& key, bool value) {
    store().setBoolForKey(key.c_str(), value);
    store().flush();
}

void GameTest::setInt(const std::string& key, int value) {
    store().setIntegerForKey(key.c_str(), value);
    store().flush();
}

void GameTest::setText(const std::string& key, const std::string& value) {
    store().setStringForKey(key.c_str(), value);
    store().flush();
}

int GameTest::savedInt(const std::string& key, int fallback) const {
    return store().getIntegerForKey(key.c_str(), fallback);
}

bool GameTest::savedBool(const std::string& key) const {
    return store().getBoolForKey(key.c_str(), false);
}

int GameTest::audioCalls(engine::AudioCall::Kind kind, const std::string& pathEnd) {
    const auto& record = engine::AudioEngine::getRecord();
    return static_cast<int>(std::count_if(record.begin(), record.end(), [&](const engine::AudioCall& call) {
        // Every string ends with the empty string, so an empty pathEnd counts all calls of the
        // kind.
        return call.kind == kind && call.path.ends_with(pathEnd);
    }));
}

int GameTest::effectPlays(int id) {
    // The pattern pads the number to two digits: id 3 looks for paths ending in "se03.wav".
    return audioCalls(engine::AudioCall::Kind::PlayEffect, indexedName("se%02d.wav", id));
}

int GameTest::musicPlays(int id) {
    return audioCalls(engine::AudioCall::Kind::PlayMusic, indexedName("bgm%02d.wav", id));
}

void GameTest::captureLog() {
    // A second recorder would be built before the first is destroyed, and the first one's
    // destructor would then put the old sink back and end the capture.
    if (!logRecorder_) {
        logRecorder_ = std::make_unique<LogRecorder>(log);
    }
}

// Counts lines, not occurrences: a line holding the fragment twice adds one. Without captureLog()
// the result is 0.
int GameTest::logged(const std::string& fragment) const {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    }));
}
