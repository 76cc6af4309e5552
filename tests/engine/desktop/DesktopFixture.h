#pragma once
// The one SDL set-up of the desktop tests: no display needed (the off-screen
// video driver and the dummy audio driver are chosen before SDL starts), a
// scratch asset folder for generated pictures and sounds, an off-screen
// canvas the director draws into, and a log capture.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "SolidBox.h"
#include "engine/base/Log.h"
#include "engine/desktop/OffscreenCanvas.h"
#include "engine/desktop/SdlRenderBackend.h"
#include "engine/desktop/SdlRuntime.h"
#include "engine/files/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderBackend.h"
#include "engine/scene/Scene.h"

namespace desktop_test {

using test_common::SolidBox;

class DesktopFixture : public ::testing::Test {
public:
    static constexpr engine::Size DESIGN{640, 1136};

    static void SetUpTestSuite() {
        // Before SDL starts: a display in the developer's session must not
        // decide where the tests draw, and no sound card is needed.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // Nor should it reach the session's message bus through the display.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    void SetUp() override {
        static std::atomic<int> counter{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("desktop-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(folder_);
        engine::FileUtils::getInstance().setAssetRoot(folder_.string());
        resetEngine();
        previousSink_ = engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
            if (level >= engine::LogLevel::Warn)
                logLines_.push_back(line);
        });
    }

    void TearDown() override {
        engine::setLogSink(previousSink_);
        resetEngine();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    static void resetEngine() {
        engine::Director::getInstance()->setRenderBackend(nullptr);
        engine::Director::getInstance()->reset();
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
    }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    // A PNG in the asset folder whose pixel (x, y) (from the top left) is paint(x, y).
    std::string writePicture(const std::string& name, int width, int height,
                             const std::function<engine::Color4B(int, int)>& paint) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        EXPECT_NE(surface, nullptr);
        for (int y = 0; y < height; ++y) {
            auto* row =
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < width; ++x) {
                const engine::Color4B c = paint(x, y);
                row[x] = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
            }
        }
        EXPECT_EQ(IMG_SavePNG(surface, path(name).c_str()), 0);
        SDL_FreeSurface(surface);
        return name;
    }

    // The director's view: `frame` pixels showing the design area by `policy`.
    void useView(const engine::Size& frame,
                 engine::ResolutionPolicy policy = engine::ResolutionPolicy::SHOW_ALL) {
        auto* view = engine::GLView::createWithFrameSize("desktop test", frame);
        view->setDesignResolutionSize(DESIGN.width, DESIGN.height, policy);
        engine::Director::getInstance()->setOpenGLView(view);
        std::string error;
        ASSERT_TRUE(canvas_.create(static_cast<int>(frame.width), static_cast<int>(frame.height), error))
            << error;
    }

    // One frame of `scene` drawn by the director into the canvas.
    void drawScene(engine::Scene* scene) {
        auto* director = engine::Director::getInstance();
        director->setRenderBackend(&canvas_.getBackend());
        if (director->getRunningScene() != scene)
            director->runWithScene(scene);
        director->mainLoop(1.0f / 60);
    }

    // The canvas pixel under a design point.
    engine::Color4B pixelAtDesign(const engine::Vec2& design) const {
        const engine::Vec2 p = canvas_.getBackend().getMapping().toPixels(design);
        return canvas_.pixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    size_t logLinesContaining(const std::string& text) const {
        size_t n = 0;
        for (const auto& line : logLines_)
            n += line.find(text) != std::string::npos;
        return n;
    }

    std::filesystem::path folder_;
    engine::OffscreenCanvas canvas_;
    std::vector<std::string> logLines_;
    engine::LogSink previousSink_;
};

// SDL stopped once every test has run, so the libraries it loaded (D-Bus
// under a desktop session) release what they hold before the leak check.
class SdlShutdown : public ::testing::Environment {
public:
    void TearDown() override { engine::SdlRuntime::stopAll(); }
};
inline ::testing::Environment* const SDL_SHUTDOWN = ::testing::AddGlobalTestEnvironment(new SdlShutdown);

// Colours equal within `tolerance` per channel (alpha not compared).
inline ::testing::AssertionResult colorNear(const engine::Color4B& actual, const engine::Color3B& expected,
                                            int tolerance = 2) {
    auto off = [&](int a, int e) { return std::abs(a - e) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b)) {
        return ::testing::AssertionFailure() << "saw (" << int(actual.r) << ", " << int(actual.g) << ", "
                                             << int(actual.b) << "), expected (" << int(expected.r) << ", "
                                             << int(expected.g) << ", " << int(expected.b) << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace desktop_test
