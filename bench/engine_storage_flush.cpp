// The count tick writes three text keys and flushes twenty times a second;
// one such flush on a store of 300 keys is measured here, and one whose
// values did not change (an idle scene), which must not reach SQLite.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/storage/UserDefault.h"

namespace {

class ScratchStore {
public:
    ScratchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tapstage-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            folder_ = pattern;
        }
        engine::FileUtils::getInstance().setWritablePath(folder_);
        engine::UserDefault::destroyInstance();
        engine::UserDefault* store = engine::UserDefault::getInstance();
        for (int i = 0; i < 300; ++i) {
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
    ~ScratchStore() {
        engine::UserDefault::destroyInstance();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

private:
    std::string folder_;
};

// Each iteration is one tick's flush, timed alone. The log is folded into the
// file on the store's own thread; a flush put off meanwhile is written at the
// next tick, and its retries count in its time. Besides the mean (the time
// column), the counters give the median, the 99th percentile and the worst
// single flush: the mean carries the rare flush that waits on the disk.
void BM_CountTickFlush(benchmark::State& state) {
    ScratchStore scratch;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    long long count = 1000000;
    long long putOff = 0;
    std::vector<double> micros;
    micros.reserve(1 << 20);
    for (auto _ : state) {
        ++count;
        const auto start = std::chrono::steady_clock::now();
        store->setStringForKey("current_count", std::to_string(count));
        store->setStringForKey("total_count", std::to_string(count * 3));
        store->setStringForKey("highest_count", std::to_string(count * 2));
        const uint64_t before = store->getFlushCount();
        store->flush();
        auto spent = std::chrono::steady_clock::now() - start;
        while (store->getFlushCount() == before) {
            ++putOff;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const auto retry = std::chrono::steady_clock::now();
            store->flush();
            spent += std::chrono::steady_clock::now() - retry;
        }
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
        micros.push_back(std::chrono::duration<double, std::micro>(spent).count());
    }
    state.counters["flushes"] = static_cast<double>(store->getFlushCount());
    state.counters["put_off"] = static_cast<double>(putOff);
    std::sort(micros.begin(), micros.end());
    for (const auto& [name, share] :
         {std::pair{"p50_us", 0.5}, std::pair{"p99_us", 0.99}, std::pair{"max_us", 1.0}}) {
        const size_t index =
            std::min(micros.size() - 1, static_cast<size_t>(share * static_cast<double>(micros.size())));
        state.counters[name] = micros.empty() ? 0.0 : micros[index];
    }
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
    store->settle();  // written, even if the log's fold put the flush off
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

}  // namespace

BENCHMARK_MAIN();
