// A flush that meets the log's fold in progress is put off, not lost: closing
// the store writes it.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "tests/engine/storage/StoreFixture.h"
#include "tests/faults/storage/FaultVfs.h"

using faults::FaultVfs;
using testing_support::StoreFixture;

namespace {

// Holds every sync made off the test's own thread (the store's log fold)
// until released.
class SyncGate {
public:
    SyncGate() : testThread_(std::this_thread::get_id()) {
        FaultVfs::onSync([this] {
            if (std::this_thread::get_id() == testThread_)
                return;
            std::unique_lock<std::mutex> lock(mutex_);
            held_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return open_; });
        });
    }
    ~SyncGate() {
        release();
        FaultVfs::onSync(nullptr);
    }
    bool waitUntilHeld() {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(20), [this] { return held_; });
    }
    void release() {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::thread::id testThread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    bool open_ = false;
};

class PutOffFlush : public StoreFixture {
protected:
    void SetUp() override {
        FaultVfs::install();
        StoreFixture::SetUp();
    }
};

TEST_F(PutOffFlush, AFlushPutOffBehindTheLogsFoldIsWrittenAtClose) {
    store().setStringForKey("first", "x");
    store().flush();
    SyncGate gate;
    // About 130 pages of log in one flush: past the fold's 100, short of the
    // 200 at which the game's own thread would fold.
    const std::string page(3500, 'v');
    for (int i = 0; i < 130; ++i) {
        store().setStringForKey(("page_" + std::to_string(i)).c_str(), page);
    }
    store().flush();
    ASSERT_TRUE(gate.waitUntilHeld()) << "no fold of the log began";

    const uint64_t written = store().getFlushCount();
    store().setIntegerForKey("owed", 7);
    store().flush();
    ASSERT_EQ(store().getFlushCount(), written) << "the flush was not put off";

    // The fold ends a moment after the close has begun waiting for it.
    std::thread opener([&gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        gate.release();
    });
    reopen();
    opener.join();

    EXPECT_EQ(store().getIntegerForKey("owed", 0), 7);
    EXPECT_EQ(store().getStringForKey("page_129", ""), page);
}

}  // namespace
