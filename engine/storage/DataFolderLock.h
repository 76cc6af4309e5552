#pragma once
// One game per data folder: an advisory lock (flock) on "game.lock" in the
// folder, taken before the store opens and held for the whole run. The
// system lets go of it when the process ends, however it ends, so a game
// killed or crashed never leaves the folder locked.

#include <string>

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "game.lock";

    enum class Result {
        Held,         // this game has the folder to itself
        InUse,        // another game holds it
        Unavailable,  // no lock can be had here (e.g. a read-only folder)
    };

    DataFolderLock() = default;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock() { release(); }

    // Never waits; `error` says why for Unavailable.
    Result acquire(const std::string& folder, std::string& error);
    void release();
    bool isHeld() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
