// One frame of the director on a busy scene: 500 nodes, 30 running actions
// and 10 timers, headless (the null backend keeps no pixels, so no draw walk).
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

// Ten groups and 490 children make the 500 nodes; scene and layer come on top. The timers keep the
// address in `ticks`, so it must outlive them.
void buildScene(engine::Director* director, int* ticks) {
    auto* view = engine::GLView::createWithFrameSize("bench", {1080, 1920});
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FIXED_WIDTH);
    director->setOpenGLView(view);
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    engine::Node* groups[10];
    for (int g = 0; g < 10; ++g) {
        groups[g] = engine::Node::create();
        layer->addChild(groups[g], g);
    }
    for (int i = 0; i < 490; ++i) {
        engine::Node* node = engine::Node::create();
        node->setPosition(static_cast<float>(i % 640), static_cast<float>(i % 1136));
        node->setContentSize({20, 20});
        // Each group gets 49 children whose z orders arrive unsorted: group 0 receives 0, 3, 6, 2
        // and so on.
        groups[i % 10]->addChild(node, i % 7);
        if (i < 30) {
            if (i % 2 == 0) {
                node->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 270)));
            } else {
                // Up 50 and back down in 0.4 seconds, so the node does not drift however long the
                // run is.
                node->runAction(engine::RepeatForever::create(engine::Sequence::create(
                    engine::MoveBy::create(0.2f, {0, 50}), engine::MoveBy::create(0.2f, {0, -50}))));
            }
        }
    }
    for (int t = 0; t < 10; ++t) {
        // At 60 frames a second a 0.05 second interval comes due about every third frame, so most
        // frames fire no timer.
        groups[t]->schedule([ticks](float) { ++*ticks; }, "tick", 0.05f);
    }
    director->runWithScene(scene);
}

void BM_SceneFrame(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    // The function runs again for each repetition, so each starts from an emptied director.
    director->reset();
    int ticks = 0;
    buildScene(director, &ticks);
    // One frame before timing keeps the new scene's first-frame work out of the figure.
    director->mainLoop(1.0f / 60);
    for (auto _ : state) {
        director->mainLoop(1.0f / 60);
    }
    benchmark::DoNotOptimize(ticks);
    // Drops the timers before `ticks`, which they write to, goes out of scope.
    director->reset();
}
BENCHMARK(BM_SceneFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
