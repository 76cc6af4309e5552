#include "engine/storage/LogFolder.h"

#include <sqlite3.h>

namespace engine {
namespace {

// How long the folder's connection waits for another program's locks (its
// readers, when the log is cut).
constexpr int TRUNCATE_WAIT_MS = 3;

}  // namespace

LogFolder::~LogFolder() {
    stop();
}

bool LogFolder::start(const std::string& path, std::string& error) {
    stop();
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The fold's syncs follow this connection's level; a first read opens the
    // log and its index, so that the fold has them ready.
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db_, TRUNCATE_WAIT_MS);
        rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL; SELECT count(*) FROM sqlite_master", nullptr,
                          nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    stopping_ = false;
    due_ = false;
    thread_ = std::thread([this] { foldWhenAsked(); });
    return true;
}

void LogFolder::stop() {
    if (thread_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(requestMutex_);
            stopping_ = true;
        }
        requested_.notify_one();
        thread_.join();
    }
    if (db_) {
        // Another connection (the writer's) is still open, so closing this
        // one leaves the log as it is.
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

void LogFolder::requestFold() {
    {
        std::lock_guard<std::mutex> lock(requestMutex_);
        if (due_) {
            return;
        }
        due_ = true;
    }
    requested_.notify_one();
}

void LogFolder::foldWhenAsked() {
    std::unique_lock<std::mutex> lock(requestMutex_);
    for (;;) {
        requested_.wait(lock, [this] { return due_ || stopping_; });
        if (stopping_) {
            return;
        }
        due_ = false;
        lock.unlock();
        // Passive: copies what the log holds without waiting for the writer,
        // which appends behind it meanwhile.
        checkpoint(SQLITE_CHECKPOINT_PASSIVE);
        lock.lock();
    }
}

// A fold that fails is tried again at the next one; failed writes are what
// the game hears of (the log is not written from this thread).
void LogFolder::checkpoint(int mode) {
    std::lock_guard<std::mutex> fold(foldMutex_);
    sqlite3_wal_checkpoint_v2(db_, nullptr, mode, nullptr, nullptr);
}

void LogFolder::foldNow() {
    if (db_) {
        checkpoint(SQLITE_CHECKPOINT_PASSIVE);
    }
}

void LogFolder::truncate() {
    if (db_) {
        checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
    }
}

}  // namespace engine
