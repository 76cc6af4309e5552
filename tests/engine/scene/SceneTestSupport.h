#pragma once
// Shared pieces of the scene-core tests: a fixture that leaves the director
// clean around every test, and nodes that record their life-cycle hooks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace scenetest {

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Director::getInstance()->reset(); }
    void TearDown() override { engine::Director::getInstance()->reset(); }

    engine::Director* director() { return engine::Director::getInstance(); }
    // Outlives TearDown, so recording nodes destroyed by the reset can still write.
    std::vector<std::string> journal;
    void runFrames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i)
            director()->mainLoop(dt);
    }
};

// A running scene with one node on it, for tests of what runs on a node.
class NodeOnSceneTest : public DirectorTest {
protected:
    void SetUp() override {
        DirectorTest::SetUp();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        node = engine::Node::create();
        scene->addChild(node);
    }
    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
};

// Appends "<name>.<hook>" to a shared journal for each hook and on destruction.
template <typename Base>
class Recording : public Base {
public:
    Recording(std::string name, std::vector<std::string>* journal)
        : name_(std::move(name)), journal_(journal) {}
    ~Recording() override { note("destroyed"); }
    void onEnter() override {
        note("onEnter");
        Base::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("onEnterTransitionDidFinish");
        Base::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("onExitTransitionDidStart");
        Base::onExitTransitionDidStart();
    }
    void onExit() override {
        note("onExit");
        Base::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Base::cleanup();
    }
    void note(const std::string& what) { journal_->push_back(name_ + "." + what); }

    static Recording* create(std::string name, std::vector<std::string>* journal) {
        auto* node = new Recording(std::move(name), journal);
        node->init();
        node->autorelease();
        return node;
    }

private:
    std::string name_;
    std::vector<std::string>* journal_;
};

using RecordingScene = Recording<engine::Scene>;
using RecordingNode = Recording<engine::Node>;

}  // namespace scenetest
