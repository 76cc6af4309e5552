#pragma once
// Looking at the save of a game that runs in a process of its own.

#include <filesystem>
#include <string>

#include "tests/engine/storage/StoreFixture.h"
#include "tests/faults/input/ChildProcess.h"

namespace testing_support {

// A value of the save as the sqlite3 shell would read it, "<none>" when the
// key or the save is not there. Never makes a save where there is none.
inline std::string savedValue(const std::string& save, const std::string& key) {
    if (!std::filesystem::exists(save)) {
        return "<none>";
    }
    return DirectConnection(save).query("SELECT value FROM kv WHERE key='" + key + "'");
}

// Waits (up to a minute) until the game has written to its save's log: it
// has the folder and the save open.
inline bool waitUntilTheGameWrites(const std::string& save) {
    return ChildProcess::waitUntil(
        [&save] {
            std::error_code ec;
            const auto size = std::filesystem::file_size(save + "-wal", ec);
            return !ec && size > 0;
        },
        60);
}

}  // namespace testing_support
