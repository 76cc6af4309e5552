// One frame of the home scene (see HomeSession.h) drawn by the desktop
// backend with SDL's software renderer into a 640 x 1136 picture, as a
// window at the device's size shows it; and the same at its busiest. Also
// the draw walk alone (transforms, colours, quads) into the null backend.
#include <benchmark/benchmark.h>

#include "HomeSession.h"
#include "engine/scene/NullRenderer.h"

namespace {

void BM_HomeDrawWalk(benchmark::State& state) {
    HomeSession home(true);
    engine::NullRenderer quads;
    for (auto _ : state) {
        quads.beginFrame({640, 1136});
        home.scene()->visit(quads, engine::AffineTransform::identity());
        quads.endFrame();
    }
    state.counters["quads"] = static_cast<double>(quads.getLastFrameQuads().size());
}
BENCHMARK(BM_HomeDrawWalk)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

#ifdef TAPSTAGE_DESKTOP
#include "engine/desktop/OffscreenCanvas.h"
#include "engine/desktop/SdlRenderBackend.h"

namespace {

void drawFrames(benchmark::State& state, bool busiest) {
    HomeSession home(busiest);
    engine::OffscreenCanvas canvas;
    std::string error;
    if (!canvas.create(640, 1136, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::SdlRenderBackend& backend = canvas.getBackend();
    engine::Director* director = engine::Director::getInstance();
    director->setRenderBackend(&backend);
    // The first frames load the pictures.
    home.session().runFrame(1.0f / 60);
    size_t quads = 0;
    for (auto _ : state) {
        backend.beginFrame(director->getWinSize());
        home.scene()->visit(backend, engine::AffineTransform::identity());
        backend.endFrame();
        quads = backend.getLastFrameQuads().size();
    }
    director->setRenderBackend(nullptr);
    state.counters["quads"] = static_cast<double>(quads);
    state.counters["walkers"] = home.walkerCount();
    state.counters["rising_labels"] = home.risingLabelCount();
    state.counters["bubbles"] = home.shownBubbles();
    state.counters["guest"] = home.hasGuest() ? 1 : 0;
}

void BM_DrawHomeFrame(benchmark::State& state) {
    drawFrames(state, false);
}
BENCHMARK(BM_DrawHomeFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DrawBusiestHomeFrame(benchmark::State& state) {
    drawFrames(state, true);
}
BENCHMARK(BM_DrawBusiestHomeFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

#else

namespace {

// Built without SDL2: there is nothing to draw with.
void BM_DrawHomeFrame(benchmark::State& state) {
    state.SkipWithError("built without the desktop backend");
}
BENCHMARK(BM_DrawHomeFrame);

}  // namespace

#endif

BENCHMARK_MAIN();
