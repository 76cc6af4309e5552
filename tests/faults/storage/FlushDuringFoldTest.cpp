// A flush that meets the log's fold in progress is on disk when it returns
// and does not wait for the fold's syncs: the game's taps survive a kill of
// the process right after them, on a disk whose syncs are slow or held.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "tests/engine/storage/StoreFixture.h"
#include "tests/faults/input/ChildProcess.h"
#include "tests/faults/storage/FaultVfs.h"

using faults::FaultVfs;
using testing_support::DirectConnection;
using testing_support::StoreFixture;
using namespace std::chrono_literals;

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
        return changed_.wait_for(lock, 20s, [this] { return held_; });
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

const std::string PAGE(3500, 'v');

// About 130 pages of log in one flush: past the 100 at which the log is
// folded, short of the 200 at which a write would wait for a fold.
void writeAFoldsWorth(engine::UserDefault& store) {
    for (int i = 0; i < 130; ++i) {
        store.setStringForKey(("page_" + std::to_string(i)).c_str(), PAGE);
    }
    store.flush();
}

class FlushDuringFold : public StoreFixture {
protected:
    void SetUp() override {
        FaultVfs::install();
        StoreFixture::SetUp();
    }
};

TEST_F(FlushDuringFold, FlushesWhileTheFoldIsHeldAreWrittenAtOnceWithoutWaitingForIt) {
    store().setStringForKey("first", "x");
    store().flush();
    SyncGate gate;
    writeAFoldsWorth(store());
    ASSERT_TRUE(gate.waitUntilHeld()) << "no fold of the log began";
    // A flush that waited for the fold would otherwise wait for ever.
    std::promise<void> tapped;
    auto watchdog = std::async(std::launch::async, [&gate, done = tapped.get_future()] {
        done.wait_for(5s);
        gate.release();
    });

    for (int tap = 1; tap <= 20; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap));
        const uint64_t written = store().getFlushCount();
        store().setStringForKey("tap_count", std::to_string(tap));
        const auto start = std::chrono::steady_clock::now();
        store().flush();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << "the flush waited for the fold";
        EXPECT_EQ(store().getFlushCount(), written + 1) << "the flush returned without writing";
    }
    EXPECT_EQ(DirectConnection(databasePath()).query("SELECT value FROM kv WHERE key='tap_count'"), "20")
        << "another connection reads every tap while the fold is still held";
    tapped.set_value();
    watchdog.wait();

    reopen();
    EXPECT_EQ(store().getStringForKey("tap_count", ""), "20");
    EXPECT_EQ(store().getStringForKey("page_129", ""), PAGE);
}

// What the child tells of one tap: the flush's time and whether it wrote.
struct TapReport {
    int64_t micros = -1;
    bool written = false;
};

// In the child: a disk whose syncs take 100 ms, a save of 300 keys, a fold's
// worth of log, three taps flushed while the fold syncs, and the process
// killed right after the third flush returns.
[[noreturn]] void tapThreeTimesDuringAFoldThenDie(const std::string& folder, int reportFd) {
    alarm(30);  // never outlive a parent that stopped watching
    FaultVfs::slowSyncs(100ms);
    std::atomic<bool> folding{false};
    const std::thread::id game = std::this_thread::get_id();
    FaultVfs::onSync([&folding, game] {
        if (std::this_thread::get_id() != game)
            folding = true;
    });
    engine::FileUtils::getInstance().setWritablePath(folder);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (int i = 0; i < 300; ++i) {
        store->setIntegerForKey(("key_" + std::to_string(i)).c_str(), i);
    }
    store->flush();
    writeAFoldsWorth(*store);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!folding && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    if (!folding) {
        _exit(2);
    }
    for (int tap = 1; tap <= 3; ++tap) {
        const uint64_t written = store->getFlushCount();
        store->setStringForKey("tap_count", std::to_string(tap));
        const auto start = std::chrono::steady_clock::now();
        store->flush();
        TapReport report;
        report.micros =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
                .count();
        report.written = store->getFlushCount() == written + 1;
        if (write(reportFd, &report, sizeof report) != static_cast<ssize_t>(sizeof report)) {
            _exit(1);
        }
    }
    raise(SIGKILL);
    _exit(1);
}

TEST_F(FlushDuringFold, AKillRightAfterThreeTapsOnASlowDiskLosesNoneOfThem) {
    engine::UserDefault::destroyInstance();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ChildProcess child = ChildProcess::fork([this, &fds]() -> int {
        close(fds[0]);
        tapThreeTimesDuringAFoldThenDie(folder.path(), fds[1]);
    });
    close(fds[1]);
    TapReport reports[3];
    size_t got = 0;
    char* bytes = reinterpret_cast<char*>(reports);
    for (ssize_t n; got < sizeof reports && (n = read(fds[0], bytes + got, sizeof reports - got)) > 0;) {
        got += static_cast<size_t>(n);
    }
    close(fds[0]);
    const std::optional<int> status = child.waitFor(60);
    ASSERT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL)
        << "the child ended on its own with " << (status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1);
    ASSERT_EQ(got, sizeof reports);
    for (int tap = 0; tap < 3; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap + 1));
        EXPECT_TRUE(reports[tap].written) << "the flush returned without writing";
        EXPECT_LT(reports[tap].micros, 50000) << "the flush waited for a sync of 100 ms";
    }

    DirectConnection shell(databasePath());
    EXPECT_EQ(shell.query("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(shell.query("SELECT value FROM kv WHERE key='tap_count'"), "3");
    EXPECT_EQ(shell.query("SELECT count(*) FROM kv"), "431");
}

}  // namespace
