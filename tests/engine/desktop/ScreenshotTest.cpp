#include "engine/desktop/Screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DesktopFixture.h"
#include "engine/render/Sprite.h"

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

    // The headless director's frame of `frame` pixels with `picture` drawn
    // `scale` times its size, its bottom-left corner on the design point `corner`.
    void drawPictureFrame(const Size& frame, const std::string& picture, const Vec2& corner,
                          float scale = 1) {
        auto* view = engine::GLView::createWithFrameSize("screenshot", frame);
        view->setDesignResolutionSize(DESIGN.width, DESIGN.height, engine::ResolutionPolicy::SHOW_ALL);
        engine::Director::getInstance()->setOpenGLView(view);
        auto* scene = engine::Scene::create();
        engine::Sprite* sprite = engine::Sprite::create(picture);
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(corner);
        sprite->setScale(scale);
        scene->addChild(sprite);
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(1.0f / 60);
    }

    // A written PNG read back: its size and its pixels from the top left.
    struct Shot {
        Size size;
        std::vector<engine::Color4B> pixels;
        engine::Color4B at(int x, int y) const { return pixels[y * static_cast<int>(size.width) + x]; }
    };
    static bool readShot(const std::string& file, Shot& shot) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded)
            return false;
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        shot.size = Size(static_cast<float>(surface->w), static_cast<float>(surface->h));
        shot.pixels.clear();
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                                y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                engine::Color4B pixel;
                SDL_GetRGBA(row[x], surface->format, &pixel.r, &pixel.g, &pixel.b, &pixel.a);
                shot.pixels.push_back(pixel);
            }
        }
        SDL_FreeSurface(surface);
        return true;
    }

    // The picture's size and its pixel (x, y) from the top left.
    static bool readPng(const std::string& file, int x, int y, Size& size, engine::Color4B& pixel) {
        Shot shot;
        if (!readShot(file, shot))
            return false;
        size = shot.size;
        pixel = shot.at(x, y);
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

// A frame smaller than the design (a phone of half the size, a window that
// fits a small display) shrinks every picture, and labels shrink their 70
// pixel font further. Sampled at single pixels, or filtered between just two
// of them, a one-pixel stroke falls between samples and vanishes or is kept
// whole by chance of its position: the dot of an "i" merges into its stem.
TEST_F(ScreenshotTest, AOnePixelStrokeShrunkBlendsWhereverItFalls) {
    // Strokes at every position within a shot pixel for each reduction below.
    constexpr int SIDE = 32;
    const std::vector<int> strokes{4, 9, 14, 19};
    const engine::Color4B white(255, 255, 255, 255), black(0, 0, 0, 255), clear(0, 0, 0, 0);
    struct Case {
        const char* name;
        float spriteScale;  // on a frame of half the design: the picture shows at half of this
        engine::Color4B ground, stroke;
    };
    for (const Case& c :
         {Case{"halved, ink on paper", 1, white, black}, Case{"quartered, ink on paper", 0.5f, white, black},
          Case{"quartered, a white stroke on a transparent ground", 0.5f, clear, white}}) {
        SCOPED_TRACE(c.name);
        resetEngine();
        const std::string picture = writePicture(
            std::string("strokes") + std::to_string(c.spriteScale) + c.name[0] + ".png", SIDE, SIDE,
            [&](int x, int) {
                return std::find(strokes.begin(), strokes.end(), x) != strokes.end() ? c.stroke : c.ground;
            });
        // Bottom left at design (312, 560): shot pixel (156, 288) up and right.
        drawPictureFrame(Size(320, 568), picture, Vec2(312, 560), c.spriteScale);
        const std::string file = path("shrunk.png");
        std::string error;
        ASSERT_TRUE(engine::saveScreenshot(file, error)) << error;
        Shot shot;
        ASSERT_TRUE(readShot(file, shot));
        const float shown = c.spriteScale / 2;
        const int row = 288 - static_cast<int>(SIDE * shown / 2);
        // The share of a shot pixel's width that one picture column covers.
        const float ink = shown;
        const float expected = c.stroke.r * ink + c.ground.r * (1 - ink);
        for (int stroke : strokes) {
            SCOPED_TRACE("stroke at picture column " + std::to_string(stroke));
            const engine::Color4B at = shot.at(156 + static_cast<int>(stroke * shown), row);
            EXPECT_NEAR(at.r, expected, 24);
        }
        // Away from the strokes the ground stays as it is.
        EXPECT_NEAR(shot.at(156 + static_cast<int>(28 * shown), row).r, c.ground.r, 3);
    }
}

TEST_F(ScreenshotTest, APictureAtItsOwnSizeComesOutPixelForPixel) {
    constexpr int SIDE = 12;
    auto paint = [](int x, int y) {
        return engine::Color4B(static_cast<uint8_t>(x * 21), static_cast<uint8_t>(y * 19),
                               static_cast<uint8_t>((x + y) % 2 ? 255 : 0), 255);
    };
    const std::string picture = writePicture("pattern.png", SIDE, SIDE, paint);
    // The design size: one design point is one pixel; bottom left at (100, 200).
    drawPictureFrame(Size(640, 1136), picture, Vec2(100, 200));
    const std::string file = path("exact.png");
    std::string error;
    ASSERT_TRUE(engine::saveScreenshot(file, error)) << error;
    Shot shot;
    ASSERT_TRUE(readShot(file, shot));
    const int top = 1136 - 200 - SIDE;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const engine::Color4B at = shot.at(100 + x, top + y);
            const engine::Color4B want = paint(x, y);
            ASSERT_TRUE(colorNear(at, engine::Color3B(want.r, want.g, want.b), 0)) << x << ", " << y;
        }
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
