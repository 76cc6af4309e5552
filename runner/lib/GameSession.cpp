/*
 * Drives one run of the game through the engine's singletons: launching sets the paths and the
 * view and calls the app's launch handler, frames step the director, and shutting down settles the
 * store before tearing the rest down. Advancing and swiping both go through runFrame(), so the
 * frame observer sees the frames they play. The launched_ flag turns the background calls and the
 * shutdown into no-ops until a launch has succeeded. Node lookup, tapping and the tree dump start
 * from the director's running scene and cope with there being none.
 */
#include "GameSession.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "StopSignals.h"
#include "app/GameApp.h"
#include "app/NativeApp.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/FileUtils.h"
#include "engine/render/DrawnBox.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"

using engine::Director;
using engine::Node;
using engine::Vec2;

GameSession::GameSession(Config config) : config_(std::move(config)) {}

// After an explicit shutdown() this second call returns at once, because launched_ is already
// false.
GameSession::~GameSession() {
    shutdown();
}

bool GameSession::launch(std::string& error) {
    auto& files = engine::FileUtils::getInstance();
    if (!files.createDirectories(config_.dataDir)) {
        error = "cannot create the data folder " + config_.dataDir;
        return false;
    }
    if (!files.isDirectoryExist(config_.assetsDir)) {
        error = "no asset folder at " + config_.assetsDir;
        return false;
    }
    // The folder has to exist before it can be locked, and the lock comes before the app's launch
    // code, so a refused game has not started.
    if (!holdDataFolder(error)) {
        return false;
    }
    // Absolute paths, so nothing depends on the working folder later.
    files.setWritablePath(std::filesystem::absolute(config_.dataDir).string());
    files.setAssetRoot(std::filesystem::absolute(config_.assetsDir).string());

    // The platform creates the view with the device's frame before the game launches.
    Director* director = Director::getInstance();
    director->setOpenGLView(engine::GLView::createWithFrameSize("My Game", config_.frame));

    GameApp* app = nativeAppInit();
    if (!app || !app->applicationDidFinishLaunching()) {
        error = "the launch handler failed";
        // launched_ is still false, so shutdown() would return early and keep the lock; it has to
        // be released here.
        folderLock_.release();
        return false;
    }
    launched_ = true;
    return true;
}

bool GameSession::holdDataFolder(std::string& error) {
    std::string why;
    switch (folderLock_.acquire(config_.dataDir, why)) {
        case engine::DataFolderLock::Result::Held:
            return true;
        case engine::DataFolderLock::Result::InUse:
            // Two games on one save would each write their own copy, and one
            // game's progress would vanish.
            dataFolderInUse_ = true;
            error = "another game is using this data folder (" + config_.dataDir + ")";
            return false;
        case engine::DataFolderLock::Result::Unavailable:
            engine::logWarn("data folder '%s' cannot be locked (%s); nothing keeps a second game from it",
                            config_.dataDir.c_str(), why.c_str());
            // A lock that cannot be had does not stop the launch; play goes on with only the
            // warning.
            return true;
    }
    return true;
}

void GameSession::runFrame(float dt) {
    Director::getInstance()->mainLoop(dt);
    if (frameObserver_)
        frameObserver_();
}

void GameSession::advance(double seconds) {
    // Not finite, it would never end or leave every later advance stuck.
    if (!std::isfinite(seconds) || seconds < 0) {
        engine::logWarn("session: %g s is no time to advance by; nothing runs", seconds);
        return;
    }
    // Two calls of 0.025 s show the carry: the first runs one frame and keeps about 0.0083 s, the
    // second brings that to about 0.0333 s and runs two.
    pendingTime_ += seconds;
    // A tiny tolerance so that 1.0 s is exactly 60 frames despite rounding.
    while (pendingTime_ >= FRAME_SECONDS - 1e-9) {
        if (StopSignals::requested()) {
            // The remaining time is dropped, so a later call does not catch up on it.
            pendingTime_ = 0;
            return;
        }
        runFrame(static_cast<float>(FRAME_SECONDS));
        pendingTime_ -= FRAME_SECONDS;
    }
    // The tolerance can let the last subtraction end up to 1e-9 s below zero, which must not count
    // against the next call.
    if (pendingTime_ < 0)
        pendingTime_ = 0;
}

void GameSession::enterBackground() {
    // Repeated calls are ignored, so the app hears of each trip to the background once.
    if (!launched_ || inBackground_)
        return;
    inBackground_ = true;
    if (auto* app = engine::Application::getInstance())
        app->applicationDidEnterBackground();
}

void GameSession::enterForeground() {
    if (!launched_ || !inBackground_)
        return;
    inBackground_ = false;
    if (auto* app = engine::Application::getInstance())
        app->applicationWillEnterForeground();
}

void GameSession::touch(const Vec2& point) {
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    // Began and ended must carry the same id to be one touch; counting up keeps it apart from
    // earlier ones.
    int id = nextTouchId_++;
    dispatcher->dispatchTouchBegan(id, point);
    dispatcher->dispatchTouchEnded(id, point);
}

void GameSession::swipe(const Vec2& from, const Vec2& to, double seconds) {
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    int id = nextTouchId_++;
    dispatcher->dispatchTouchBegan(id, from);
    // Even 0 s gives one frame, so a move is sent before the end. For 0.1 s there are 6 frames,
    // with moves at 1/6, 2/6 and so on up to `to` itself.
    int frames = std::max(1, static_cast<int>(std::lround(seconds / FRAME_SECONDS)));
    for (int i = 1; i <= frames; ++i) {
        runFrame(static_cast<float>(FRAME_SECONDS));
        float t = static_cast<float>(i) / frames;
        dispatcher->dispatchTouchMoved(id, from + (to - from) * t);
    }
    dispatcher->dispatchTouchEnded(id, to);
}

bool isNodeShown(const Node* node) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible())
            return false;
    }
    return node != nullptr;
}

Vec2 nodeCentreInWorld(const Node* node) {
    const auto& size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

namespace {

// First shown node of that name among the descendants of `root`, depth-first.
Node* findShownDescendant(Node* root, const std::string& name) {
    // A hidden child is skipped together with everything below it. A matching child wins over its
    // own descendants, and a child's whole subtree is searched before its next sibling.
    for (Node* child : root->getChildren()) {
        if (!child->isVisible())
            continue;
        if (child->getName() == name)
            return child;
        if (Node* found = findShownDescendant(child, name))
            return found;
    }
    return nullptr;
}

void dumpNode(const Node* node, int depth, std::ostringstream& out) {
    char line[512];
    const auto& p = node->getPosition();
    const auto& s = node->getContentSize();
    // The empty string padded to depth * 2 columns makes the indentation, six spaces at depth 3.
    // At most 511 characters are kept here; the node's text goes to the stream separately and has
    // no such bound.
    std::snprintf(line, sizeof line,
                  "%*s%s name=\"%s\" tag=%d z=%d pos=(%.1f,%.1f) size=(%.1f,%.1f) %s opacity=%d", depth * 2,
                  "", node->getDescriptionType().c_str(), node->getName().c_str(), node->getTag(),
                  node->getLocalZOrder(), p.x, p.y, s.width, s.height,
                  node->isVisible() ? "visible" : "hidden", node->getOpacity());
    out << line;
    // One line per node, so a script can read the tree line by line.
    std::string text;
    for (char c : node->getDescriptionText()) {
        if (c == '\n')
            text += "\\n";
        else
            text += c;
    }
    if (!text.empty())
        out << " text=\"" << text << "\"";
    const engine::Rect box = engine::drawnBox(*node);
    std::snprintf(line, sizeof line, " box=(%.1f,%.1f,%.1f,%.1f)", box.origin.x, box.origin.y, box.size.width,
                  box.size.height);
    out << line << "\n";
    for (const Node* child : node->getChildren()) {
        dumpNode(child, depth + 1, out);
    }
}

}  // namespace

Node* GameSession::findVisibleNode(const std::string& path) const {
    Node* current = Director::getInstance()->getRunningScene();
    if (!current)
        return nullptr;
    std::istringstream parts(path);
    // Empty parts are skipped, so "/menu//play" searches for menu and then for play below it. An
    // empty path yields the running scene itself.
    for (std::string name; std::getline(parts, name, '/');) {
        if (name.empty())
            continue;
        current = findShownDescendant(current, name);
        if (!current)
            return nullptr;
    }
    // The search has checked only nodes below the scene; this covers the scene too.
    return isNodeShown(current) ? current : nullptr;
}

bool GameSession::tap(const std::string& path, std::string& error) {
    Node* node = findVisibleNode(path);
    if (!node) {
        error = "no visible node '" + path + "'";
        return false;
    }
    // The touch goes to a point, not to the node, so true means it was sent, not that this node
    // took it.
    touch(nodeCentreInWorld(node));
    return true;
}

std::string GameSession::dumpTree() const {
    std::ostringstream out;
    if (Node* scene = Director::getInstance()->getRunningScene()) {
        dumpNode(scene, 0, out);
    } else {
        out << "(no running scene)\n";
    }
    return out.str();
}

void GameSession::shutdown() {
    if (!launched_)
        return;
    launched_ = false;
    // A last try for changes whose flush failed.
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The count and the reason are copied after this last try and before the store is destroyed,
    // so they can still be asked for after the shutdown.
    store->settle();
    unsavedChanges_ = store->getUnsavedChangeCount();
    unsavedReason_ = store->getUnsavedReason();
    // The director is reset while the app and the store still exist, so code that runs as the
    // scene goes away can reach both.
    Director::getInstance()->reset();
    delete engine::Application::getInstance();
    engine::UserDefault::destroyInstance();
    engine::AutoreleasePool::getInstance().clear();
    // Released after the store is gone, so another game cannot take the folder while this one
    // could still write to it.
    folderLock_.release();
}
