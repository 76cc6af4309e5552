// Heap allocations per frame of the home scene in steady state, headless,
// drawn through a backend that keeps its quads (as a window does), and with a
// finger dragging the class lines: every
// operator new of this program is counted. A minute of play warms the scene
// up first, so that buffers have grown and every periodic timer has run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "HomeSession.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/RenderBackend.h"

namespace {

long gAllocations = 0;

void* allocate(std::size_t size) {
    ++gAllocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

// Keeps the pixels it is given, so the director draws every frame through it.
class KeepingBackend : public engine::RenderBackend {
public:
    void beginFrame(const engine::Size&) override { quads_ = 0; }
    void drawQuad(const engine::Quad& quad) override {
        benchmark::DoNotOptimize(quad.corners[0]);
        ++quads_;
    }
    void endFrame() override {}
    long quads() const { return quads_; }

private:
    long quads_ = 0;
};

void countAllocations(benchmark::State& state, bool busiest, bool drawn, bool swiping = false) {
    HomeSession home(busiest);
    KeepingBackend backend;
    if (drawn) {
        engine::Director::getInstance()->setRenderBackend(&backend);
    }
    home.session().advance(60);
    // A finger held on the class lines, moving up and down a little every frame.
    engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
    const engine::Vec2 finger(320, 500);
    long frame = 0;
    auto moveFinger = [&] {
        touches->dispatchTouchMoved(1, finger + engine::Vec2(0, static_cast<float>(frame++ % 20)));
    };
    if (swiping) {
        touches->dispatchTouchBegan(1, finger);
        for (int i = 0; i < 600; ++i) {
            moveFinger();
            home.session().runFrame(1.0f / 60);
        }
    }
    const long before = gAllocations;
    long allocatingFrames = 0;
    for (auto _ : state) {
        const long start = gAllocations;
        if (swiping) {
            moveFinger();
        }
        home.session().runFrame(1.0f / 60);
        allocatingFrames += gAllocations != start ? 1 : 0;
    }
    if (swiping) {
        touches->dispatchTouchEnded(1, finger);
    }
    const long made = gAllocations - before;
    engine::Director::getInstance()->setRenderBackend(nullptr);
    state.counters["allocs_per_frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
    // The share of frames that allocated at all: the count tick (every third
    // frame) allocates nothing once its texts and saved values have grown, so
    // what is left comes from events (a chat bubble, a wink, a guest).
    state.counters["allocating_frames"] =
        static_cast<double>(allocatingFrames) / static_cast<double>(state.iterations());
    state.counters["quads"] = static_cast<double>(backend.quads());
}

void BM_HomeFrameAllocations(benchmark::State& state) {
    countAllocations(state, false, false);
}
BENCHMARK(BM_HomeFrameAllocations)->Iterations(3600);

void BM_DrawnHomeFrameAllocations(benchmark::State& state) {
    countAllocations(state, false, true);
}
BENCHMARK(BM_DrawnHomeFrameAllocations)->Iterations(3600);

void BM_BusiestHomeFrameAllocations(benchmark::State& state) {
    countAllocations(state, true, true);
}
BENCHMARK(BM_BusiestHomeFrameAllocations)->Iterations(3600);

void BM_SwipingHomeFrameAllocations(benchmark::State& state) {
    countAllocations(state, false, true, true);
}
BENCHMARK(BM_SwipingHomeFrameAllocations)->Iterations(3600);

}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

BENCHMARK_MAIN();
