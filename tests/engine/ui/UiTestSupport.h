#pragma once
// Shared by the UI tests: a running scene on a 640 x 1136 window, touch
// injection, a scratch folder for layout files and pictures, and a log
// capture.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "CraftedPictures.h"
#include "LogCapture.h"
#include "ScratchFolder.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace ui_test {

using test_common::LogCapture;

// The scratch folder of the UI tests, which also writes PNGs of a given size.
class ScratchFolder : public test_common::ScratchFolder {
public:
    ScratchFolder() : test_common::ScratchFolder("ui-test") {}
    // A whole PNG of that size (the picture cache refuses a header alone).
    std::string writePng(const std::string& name, uint32_t width, uint32_t height) const {
        const crafted_pictures::Bytes png =
            crafted_pictures::encode(static_cast<int>(width), static_cast<int>(height), false);
        return write(name, std::string(png.begin(), png.end()));
    }
};

// A clean director with a 640 x 1136 window and a running scene.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        director()->setOpenGLView(engine::GLView::createWithFrameSize("ui-test", engine::Size(640, 1136)));
        scene = engine::Scene::create();
        director()->runWithScene(scene);
    }
    void TearDown() override {
        director()->reset();
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

    void runFrames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i)
            director()->mainLoop(dt);
    }
    void tap(const engine::Vec2& at) {
        dispatcher()->dispatchTouchBegan(0, at);
        dispatcher()->dispatchTouchEnded(0, at);
    }
    // A frame of that name and size, with no picture behind it.
    static void addFrame(const std::string& name, float width, float height) {
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create("sheet.png", engine::Rect(0, 0, width, height)), name);
    }

    engine::Scene* scene = nullptr;
};

// Records the touch events a widget reports, as letters: B, M, E, C.
class TouchJournal {
public:
    void attach(engine::ui::Widget* widget) {
        widget->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            using Type = engine::ui::Widget::TouchEventType;
            events += type == Type::BEGAN ? 'B' : type == Type::MOVED ? 'M' : type == Type::ENDED ? 'E' : 'C';
        });
    }
    std::string events;
};

}  // namespace ui_test
