// Heap allocations per frame of the home scene in steady state, headless,
// drawn through a backend that keeps its quads (as a window does), and with a
// finger dragging the class lines: every operator new of this program is
// counted. Ten minutes of play warm the scene up first, so that buffers have
// grown, every chat conversation has been shown and guests have come and gone.
// The figures say what a frame asks of the heap; none of them is a target. Guests are kept from arriving in
// the measured frames: a visit stores its record as new saved keys (the visit history grows by design), which
// the guest-visit figure counts on its own.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "HomeSession.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/RenderBackend.h"
#include "engine/storage/UserDefault.h"

namespace {

long gAllocations = 0;
constexpr double WARM_UP_SECONDS = 600;
// Longer than the measured minute: the arrival countdown steps once a second.
constexpr int GUEST_PUT_OFF_STEPS = 3600;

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
    home.session().advance(WARM_UP_SECONDS);
    home.putOffGuests(GUEST_PUT_OFF_STEPS);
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

// One whole guest visit after the warm-up: the countdown's last step, the
// arrival with its sound and figure, the stay and the leaving. What it
// allocates is the visit's record: its class and date under two new saved keys.
void BM_GuestVisitAllocations(benchmark::State& state) {
    HomeSession home;
    home.session().advance(WARM_UP_SECONDS);
    engine::UserDefault& store = home.store();
    long made = 0;
    long visits = 0;
    for (auto _ : state) {
        home.putOffGuests(1);
        const int before = store.getIntegerForKey("raid_count", -1);
        const long start = gAllocations;
        home.session().advance(2.0);
        if (!home.hasGuest()) {
            state.SkipWithError("no guest arrived");
            return;
        }
        // Until the guest has gone home again.
        home.session().advance(GUEST_STAY_STEPS + 5);
        made += gAllocations - start;
        visits += store.getIntegerForKey("raid_count", -1) - before;
    }
    state.counters["allocs_per_visit"] = static_cast<double>(made) / static_cast<double>(state.iterations());
    state.counters["records_per_visit"] =
        static_cast<double>(visits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GuestVisitAllocations)->Iterations(5);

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
