#pragma once
// Folds the store's write-ahead log into its file on a thread and a
// connection of its own (SQLite's passive checkpoint), so that the disk
// syncs of a fold never hold up a write: the game's connection goes on
// appending to the log meanwhile, and what it commits there survives a kill
// of the process whether or not the fold has ended.

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

class LogFolder {
public:
    LogFolder() = default;
    LogFolder(const LogFolder&) = delete;
    LogFolder& operator=(const LogFolder&) = delete;
    ~LogFolder();

    // Opens the folder's connection to a file already in WAL mode and starts
    // its thread; false (with the reason) when the connection cannot be made.
    bool start(const std::string& path, std::string& error);
    // Ends the thread after a fold in progress and closes the connection.
    void stop();
    bool isRunning() const { return db_ != nullptr; }

    // Asks for a fold and returns at once: called inside the writer's commit.
    void requestFold();
    // Folds the log here and now, after a fold in progress has ended: for a
    // writer that outruns the folds.
    void foldNow();
    // Folds the whole log and cuts it to nothing, after a fold in progress
    // has ended: for the trip to the background, the exit and a full disk.
    void truncate();

private:
    void foldWhenAsked();
    void checkpoint(int mode);

    sqlite3* db_ = nullptr;
    std::thread thread_;
    // Guards the requests; never held during a fold.
    std::mutex requestMutex_;
    std::condition_variable requested_;
    bool due_ = false;
    bool stopping_ = false;
    // Held for the length of a fold: one user of the connection at a time.
    std::mutex foldMutex_;
};

}  // namespace engine
