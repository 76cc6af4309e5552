#pragma once
// The headless harness for game tests: a fresh temporary writable folder, the
// sample assets, a set clock and random source, the real launch path, frames
// of 1/60 s, nodes by name, touches, and the saved state to read.

#include <memory>
#include <optional>
#include <string>

#include "GameSession.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
class UserDefault;
}  // namespace engine

class GameHarness {
public:
    struct Setup {
        engine::Size frame{640, 1136};
        int64_t epoch = 1798761600;  // 2027-01-01 00:00:00 UTC
        int64_t localOffsetSeconds = 0;
        uint32_t randomSeed = 1;
        std::string assetsDir;  // empty: the sample assets (assetsDir())
    };

    GameHarness();
    explicit GameHarness(Setup setup);
    ~GameHarness();

    // Launches the game on the data folder (fresh, or kept from an earlier launch).
    void launch();
    // Ends this run the way a process exit would, keeping the data folder.
    void stop();
    // stop() then launch(): a new process on the same saved state.
    void restart();

    void advance(double seconds) { session_->advance(seconds); }
    engine::Node* find(const std::string& path) const { return session_->findVisibleNode(path); }
    // Fails the current test when the node is not there.
    bool tap(const std::string& path);
    void touch(float x, float y) { session_->touch({x, y}); }
    GameSession& session() { return *session_; }

    engine::UserDefault& store() const;
    // The saved value as text, or nothing when never written.
    std::optional<std::string> saved(const std::string& key) const;
    const std::string& dataDir() const { return dataDir_; }
    static std::string assetsDir();

private:
    Setup setup_;
    std::string dataDir_;
    std::unique_ptr<GameSession> session_;
};
