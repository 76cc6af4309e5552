#pragma once
// One run of the game as the platform would drive it: the writable folder and
// assets, the device frame, the launch hook and the launch handler, then
// frames of engine time, touches and trips to the background. Headless: the
// command-line game, the scripted-play runner and the test harness all drive
// the game through this class.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/storage/DataFolderLock.h"

namespace engine {
class Node;
}

class GameSession {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    struct Config {
        std::string dataDir;
        std::string assetsDir;
        engine::Size frame{640, 1136};
    };

    explicit GameSession(Config config);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Prepares the folders and the view, takes the data folder for this game
    // alone, runs the launch hook and the launch handler.
    bool launch(std::string& error);
    // The launch failed because another game holds the data folder.
    bool dataFolderInUse() const { return dataFolderInUse_; }

    // Runs whole frames of 1/60 s until `seconds` more engine time has passed
    // (fractions of a frame carry over to the next call). A time that is
    // negative or not finite runs nothing.
    void advance(double seconds);
    void runFrame(float dt);
    // Called after every frame (empty: none), e.g. to follow what the game does.
    void setFrameObserver(std::function<void()> observer) { frameObserver_ = std::move(observer); }

    void enterBackground();
    void enterForeground();

    // Touch began and ended at a design point (between two frames).
    void touch(const engine::Vec2& point);
    // Touch began at `from`, moved every frame for `seconds`, ended at `to`.
    void swipe(const engine::Vec2& from, const engine::Vec2& to, double seconds);
    // The centre of a visible node, found by name or by a '/'-separated path of
    // names, each searched among the descendants of the one before.
    engine::Node* findVisibleNode(const std::string& path) const;
    bool tap(const std::string& path, std::string& error);

    // The running scene's tree, one node a line (line breaks of texts written
    // as \n), each line ending with ` box=(X,Y,W,H)`: the node's drawn box on
    // the design screen, lower-left corner first (a label's: its glyphs').
    std::string dumpTree() const;

    // Ends the run: the scene, the director's state, the store, the app.
    void shutdown();
    // After shutdown(): the changes the store could not write, and why.
    size_t unsavedChanges() const { return unsavedChanges_; }
    const std::string& unsavedReason() const { return unsavedReason_; }

private:
    bool holdDataFolder(std::string& error);

    Config config_;
    engine::DataFolderLock folderLock_;
    bool dataFolderInUse_ = false;
    size_t unsavedChanges_ = 0;
    std::string unsavedReason_;
    bool launched_ = false;
    bool inBackground_ = false;
    double pendingTime_ = 0;
    int nextTouchId_ = 0;
    std::function<void()> frameObserver_;
};

// World-space centre of a node's content.
engine::Vec2 nodeCentreInWorld(const engine::Node* node);
// A node and all its ancestors visible.
bool isNodeShown(const engine::Node* node);
