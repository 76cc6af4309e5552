// One frame of a play scene: the base layer with its header and the count
// tick, which writes and flushes three saved keys twenty times a second.
// Run from the repository root (or with TAPSTAGE_ASSETS set).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "GameHarness.h"
#include "app/LoadingScene.h"
#include "app/PlayScene.h"
#include "common/Common.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"

namespace {

// A launched game on the home frame with a running rate.
class PlaySession {
public:
    PlaySession() {
        // A relative asset folder would be looked up under itself on the next launch.
        if (getenv("TAPSTAGE_ASSETS") == nullptr) {
            setenv("TAPSTAGE_ASSETS", std::filesystem::absolute("assets").c_str(), 1);
        }
        engine::setLogLevel(engine::LogLevel::Warn);
        game_.launch();
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(LoadingScene::SHEET);
        game_.store().setStringForKey("fecundity", "123456.789");
        game_.store().setStringForKey("current_count", "987654321");
        game_.store().flush();
        GameManager::getInstance()->sceneId = SceneId::Home;
        engine::Director::getInstance()->replaceScene(PlayScene::createScene());
        game_.advance(0.5);
    }
    GameSession& session() { return game_.session(); }

private:
    GameHarness game_;
};

// Frames of 1/60 s: every third one runs the tick.
void BM_PlayFrame(benchmark::State& state) {
    PlaySession play;
    for (auto _ : state) {
        play.session().runFrame(1.0f / 60);
    }
}
BENCHMARK(BM_PlayFrame)->Repetitions(5)->ReportAggregatesOnly(true);

// Frames of 0.05 s: the tick (three writes and a flush) runs in every one.
void BM_PlayFrameEveryTick(benchmark::State& state) {
    PlaySession play;
    for (auto _ : state) {
        play.session().runFrame(0.05f);
    }
}
BENCHMARK(BM_PlayFrameEveryTick)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
