// One headless frame of the home scene (see HomeSession.h): the header
// ticking, ten released class lines with their figures, thirty walkers under
// the depth timer; and the same at its busiest (a guest, both chat bubbles,
// ten rising labels).
#include <benchmark/benchmark.h>

#include "HomeSession.h"

namespace {

void runFrames(benchmark::State& state, bool busiest) {
    HomeSession home(busiest);
    for (auto _ : state) {
        home.session().runFrame(1.0f / 60);
    }
    state.counters["walkers"] = home.walkerCount();
    state.counters["rising_labels"] = home.risingLabelCount();
}

void BM_HomeFrame(benchmark::State& state) {
    runFrames(state, false);
}
BENCHMARK(BM_HomeFrame)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BusiestHomeFrame(benchmark::State& state) {
    runFrames(state, true);
}
BENCHMARK(BM_BusiestHomeFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
