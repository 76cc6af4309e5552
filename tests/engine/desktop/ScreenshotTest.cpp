#include "engine/desktop/Screenshot.h"

#include <gtest/gtest.h>

#include "DesktopFixture.h"

namespace {

using desktop_test::colorNear;
using desktop_test::DesktopFixture;
using desktop_test::SolidBox;
using engine::Size;
using engine::Vec2;

class ScreenshotTest : public DesktopFixture {
protected:
    // The headless director's view and one drawn frame with a red box at the design centre.
    void drawHeadlessFrame(const Size& frame) {
        auto* view = engine::GLView::createWithFrameSize("screenshot", frame);
        view->setDesignResolutionSize(DESIGN.width, DESIGN.height, engine::ResolutionPolicy::SHOW_ALL);
        engine::Director::getInstance()->setOpenGLView(view);
        auto* scene = engine::Scene::create();
        SolidBox* box = SolidBox::create(Size(200, 200), engine::Color3B::RED);
        box->setPosition(Vec2(320, 568));
        scene->addChild(box);
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(1.0f / 60);
    }

    // The picture's size and its pixel (x, y) from the top left.
    static bool readPng(const std::string& file, int x, int y, Size& size, engine::Color4B& pixel) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded)
            return false;
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        size = Size(static_cast<float>(surface->w), static_cast<float>(surface->h));
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        const uint32_t value = reinterpret_cast<const uint32_t*>(row)[x];
        SDL_GetRGBA(value, surface->format, &pixel.r, &pixel.g, &pixel.b, &pixel.a);
        SDL_FreeSurface(surface);
        return true;
    }
};

TEST_F(ScreenshotTest, HeadlessFrameIsWrittenAtTheFrameSize) {
    struct Case {
        Size frame;
        int centreX, centreY;
    };
    for (const Case& c :
         {Case{{320, 568}, 160, 284}, Case{{400, 568}, 200, 284}, Case{{640, 1136}, 320, 568}}) {
        resetEngine();
        drawHeadlessFrame(c.frame);
        const std::string file = path("shot.png");
        std::string error;
        ASSERT_TRUE(engine::saveScreenshot(file, error)) << error;
        Size size;
        engine::Color4B centre, corner;
        ASSERT_TRUE(readPng(file, c.centreX, c.centreY, size, centre));
        ASSERT_TRUE(readPng(file, 2, 2, size, corner));
        EXPECT_EQ(size, c.frame);
        EXPECT_TRUE(colorNear(centre, engine::Color3B::RED));
        EXPECT_TRUE(colorNear(corner, engine::Color3B::BLACK));
        EXPECT_FALSE(std::filesystem::exists(file + ".part"));
    }
}

TEST_F(ScreenshotTest, AnUnwritableFolderIsReportedNotCrashed) {
    drawHeadlessFrame(Size(320, 568));
    std::string error;
    EXPECT_FALSE(engine::saveScreenshot(path("no/such/folder/shot.png"), error));
    EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
}

TEST_F(ScreenshotTest, ImpossibleSizesAreRefused) {
    engine::OffscreenCanvas canvas;
    std::string error;
    EXPECT_FALSE(canvas.create(0, 100, error));
    EXPECT_FALSE(canvas.create(100, 100000, error));
    EXPECT_FALSE(canvas.isReady());
}

}  // namespace
