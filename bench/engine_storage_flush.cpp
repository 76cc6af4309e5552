// The count tick writes three text keys and flushes twenty times a second;
// one such flush on a store of 300 keys is measured here, alone and beside
// the same write made with SQLite directly, and one whose values did not
// change (an idle scene), which must not reach SQLite.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "DirectSqlite.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/UserDefault.h"

namespace {

using Clock = std::chrono::steady_clock;

using bench::DirectSqlite;
using bench::ScratchFolder;
using bench::STORE_KEYS;

// The store in a folder of its own, holding 300 keys of the game's kinds.
class ScratchStore {
public:
    ScratchStore() {
        engine::FileUtils::getInstance().setWritablePath(folder_.path());
        engine::UserDefault::destroyInstance();
        engine::UserDefault* store = engine::UserDefault::getInstance();
        for (int i = 0; i < STORE_KEYS; ++i) {
            const std::string key = "key_" + std::to_string(i);
            switch (i % 3) {
                case 0:
                    store->setIntegerForKey(key.c_str(), i);
                    break;
                case 1:
                    store->setBoolForKey(key.c_str(), i % 2 == 0);
                    break;
                default:
                    store->setStringForKey(key.c_str(), std::to_string(i * 1000003));
                    break;
            }
        }
        store->flush();
    }
    ~ScratchStore() { engine::UserDefault::destroyInstance(); }

private:
    ScratchFolder folder_;
};

// The times of single writes, told as counters: the median, the 99th
// percentile, the worst and the mean, in microseconds.
class WriteTimes {
public:
    WriteTimes() { micros_.reserve(1 << 20); }
    void add(Clock::duration spent) {
        micros_.push_back(std::chrono::duration<double, std::micro>(spent).count());
    }
    double mean() const {
        return micros_.empty() ? 0.0
                               : std::accumulate(micros_.begin(), micros_.end(), 0.0) /
                                     static_cast<double>(micros_.size());
    }
    double share(double part) {
        if (micros_.empty()) {
            return 0.0;
        }
        std::sort(micros_.begin(), micros_.end());
        return micros_[std::min(micros_.size() - 1,
                                static_cast<size_t>(part * static_cast<double>(micros_.size())))];
    }
    void report(benchmark::State& state, const std::string& prefix) {
        state.counters[prefix + "mean_us"] = mean();
        for (const auto& [name, part] :
             {std::pair{"p50_us", 0.5}, std::pair{"p99_us", 0.99}, std::pair{"max_us", 1.0}}) {
            state.counters[prefix + name] = share(part);
        }
    }

private:
    std::vector<double> micros_;
};

// One tick's writes to the store and their flush; false when the flush did
// not write (it failed and kept its changes).
bool tickFlush(engine::UserDefault& store, long long count) {
    store.setStringForKey("current_count", std::to_string(count));
    store.setStringForKey("total_count", std::to_string(count * 3));
    store.setStringForKey("highest_count", std::to_string(count * 2));
    const uint64_t before = store.getFlushCount();
    store.flush();
    return store.getFlushCount() != before;
}

// Each iteration is one tick's flush, timed alone. The log is folded into the
// file on the store's own thread. Besides the mean (the time column), the
// counters give the median, the 99th percentile and the worst single flush:
// the mean carries the rare flush that waits on the disk.
void BM_CountTickFlush(benchmark::State& state) {
    ScratchStore scratch;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    long long count = 1000000;
    long long unwritten = 0;
    WriteTimes times;
    for (auto _ : state) {
        const auto start = Clock::now();
        unwritten += tickFlush(*store, ++count) ? 0 : 1;
        const auto spent = Clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
        times.add(spent);
    }
    state.counters["flushes"] = static_cast<double>(store->getFlushCount());
    state.counters["unwritten"] = static_cast<double>(unwritten);
    times.report(state, "");
}
BENCHMARK(BM_CountTickFlush)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The tick on a scene with nothing produced: the three keys rewritten with
// the values they hold, then the flush. `flushes` counts the transactions
// written while it ran (0 expected).
void BM_UnchangedCountTickFlush(benchmark::State& state) {
    ScratchStore scratch;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const std::string count = "1000000.000000";
    store->setStringForKey("current_count", count);
    store->setStringForKey("total_count", count);
    store->setStringForKey("highest_count", count);
    store->flush();
    const uint64_t before = store->getFlushCount();
    for (auto _ : state) {
        store->setStringForKey("current_count", count);
        store->setStringForKey("total_count", count);
        store->setStringForKey("highest_count", count);
        store->flush();
    }
    state.counters["flushes"] = static_cast<double>(store->getFlushCount() - before);
}
BENCHMARK(BM_UnchangedCountTickFlush)->Unit(benchmark::kNanosecond);

// The store's flush and the same write made with SQLite directly, one after
// the other in each iteration (each on a file of its own), so that both meet
// the same moments of a busy machine. The time column is the store's; the
// counters give both sides and the store's over SQLite's, for the mean and
// the median.
void BM_FlushBesideDirectSqlite(benchmark::State& state) {
    ScratchStore scratch;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    DirectSqlite direct;
    const std::string keys[3] = {"current_count", "total_count", "highest_count"};
    std::string values[3];
    long long count = 1000000;
    WriteTimes storeTimes;
    WriteTimes directTimes;
    for (auto _ : state) {
        ++count;
        auto start = Clock::now();
        tickFlush(*store, count);
        const auto spent = Clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
        storeTimes.add(spent);

        start = Clock::now();
        values[0] = std::to_string(count);
        values[1] = std::to_string(count * 3);
        values[2] = std::to_string(count * 2);
        direct.writeThree(keys, values);
        directTimes.add(Clock::now() - start);
    }
    storeTimes.report(state, "store_");
    directTimes.report(state, "sqlite_");
    const auto ratio = [](double store, double sqlite) { return sqlite > 0 ? store / sqlite : 0.0; };
    state.counters["mean_ratio"] = ratio(state.counters["store_mean_us"], state.counters["sqlite_mean_us"]);
    state.counters["p50_ratio"] = ratio(state.counters["store_p50_us"], state.counters["sqlite_p50_us"]);
}
BENCHMARK(BM_FlushBesideDirectSqlite)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
