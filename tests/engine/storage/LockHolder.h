#pragma once
// Another program holding the save so that it cannot even be read (its own
// exclusive locking), from a thread of its own, until release() or its end.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "tests/engine/storage/StoreFixture.h"

namespace testing_support {

class LockHolder {
public:
    explicit LockHolder(const std::string& path) {
        thread_ = std::thread([this, path] {
            DirectConnection other(path);
            held_ = other.execute("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM kv;");
            ready_ = true;
            while (!released_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            other.execute("COMMIT");
        });
        while (!ready_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(held_) << "the other program could not lock the file";
    }
    ~LockHolder() { release(); }
    void releaseAfter(std::chrono::milliseconds delay) {
        releaser_ = std::thread([this, delay] {
            std::this_thread::sleep_for(delay);
            released_ = true;
        });
    }
    void release() {
        released_ = true;
        if (releaser_.joinable()) {
            releaser_.join();
        }
        if (thread_.joinable()) {
            thread_.join();
        }
    }

private:
    std::thread thread_;
    std::thread releaser_;
    std::atomic<bool> ready_{false};
    std::atomic<bool> held_{false};
    std::atomic<bool> released_{false};
};

}  // namespace testing_support
