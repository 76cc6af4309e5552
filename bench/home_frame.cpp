// One frame of the home scene: the header ticking, ten released class lines
// with their figures, and thirty walkers on the square under the depth timer.
// Run from the repository root (or with TAPSTAGE_ASSETS set).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "GameHarness.h"
#include "app/LoadingScene.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "scenes/MainScene.h"

namespace {

constexpr int WALKERS = 30;

class HomeSession {
public:
    HomeSession() {
        // A relative asset folder would be looked up under itself on the next launch.
        if (getenv("TAPSTAGE_ASSETS") == nullptr) {
            setenv("TAPSTAGE_ASSETS", std::filesystem::absolute("assets").c_str(), 1);
        }
        engine::setLogLevel(engine::LogLevel::Warn);
        game_.launch();
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(LoadingScene::SHEET);
        engine::UserDefault& store = game_.store();
        store.setBoolForKey("tutorial_end", true);
        store.setBoolForKey("show_opening_talk", true);
        for (int n = 1; n <= CLASS_COUNT; ++n) {
            char key[32];
            std::snprintf(key, sizeof key, "class%d_release", n);
            store.setBoolForKey(key, true);
            std::snprintf(key, sizeof key, "show_class_scenario%d", n);
            store.setBoolForKey(key, true);
            std::snprintf(key, sizeof key, "class%02d_count", n);
            store.setIntegerForKey(key, 12);
        }
        store.setStringForKey("fecundity", "123456.789");
        store.setStringForKey("current_count", "987654321");
        store.flush();
        GameManager::getInstance()->sceneId = SceneId::Home;
        engine::Scene* scene = MainScene::createScene();
        home_ = dynamic_cast<MainScene*>(scene->getChildren().front());
        engine::Director::getInstance()->replaceScene(scene);
        game_.advance(0.5);
        while (walkerCount() < WALKERS) {
            home_->addSquareAnimation();
        }
        // Walkers that never leave keep the square full for every measured frame.
        for (engine::Node* child : home_->square->getChildren()) {
            if (child->getTag() > TAG_WALKER_BASE) {
                child->stopAllActions();
            }
        }
        game_.advance(0.5);
    }

    GameSession& session() { return game_.session(); }

    int walkerCount() const {
        int count = 0;
        for (engine::Node* child : home_->square->getChildren()) {
            count += child->getTag() > TAG_WALKER_BASE ? 1 : 0;
        }
        return count;
    }

private:
    GameHarness game_;
    MainScene* home_ = nullptr;
};

void BM_HomeFrame(benchmark::State& state) {
    HomeSession home;
    for (auto _ : state) {
        home.session().runFrame(1.0f / 60);
    }
    state.counters["walkers"] = home.walkerCount();
}
BENCHMARK(BM_HomeFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
