// The count tick writes three text keys and flushes twenty times a second;
// one such flush on a store of 300 keys is measured here.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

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

void BM_CountTickFlush(benchmark::State& state) {
    ScratchStore scratch;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    long long count = 1000000;
    for (auto _ : state) {
        ++count;
        store->setStringForKey("current_count", std::to_string(count));
        store->setStringForKey("total_count", std::to_string(count * 3));
        store->setStringForKey("highest_count", std::to_string(count * 2));
        store->flush();
    }
    state.counters["flushes"] = static_cast<double>(store->getFlushCount());
}
BENCHMARK(BM_CountTickFlush)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
