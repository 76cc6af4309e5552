// The home scene as the desktop backend draws it: a returning player's launch
// through the harness, one frame drawn off screen at half the design size, and
// the picture checked where the node tree puts the header band, the tap target
// and the class lines; then a mouse click in the window taps the target.
// Needs no display (the dummy video driver and a software canvas); skipped in
// builds without SDL2.

#include <gtest/gtest.h>

#ifdef TAPSTAGE_DESKTOP

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "core/GameManager.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/OffscreenCanvas.h"
#include "engine/desktop/SdlRenderBackend.h"
#include "engine/desktop/SdlRuntime.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/storage/UserDefault.h"

namespace {

using engine::Color4B;
using engine::Rect;
using engine::Size;
using engine::Vec2;

// Half the design size: every check also goes through the view's scaling.
constexpr Size FRAME{320, 568};
constexpr float FOOTER_TOP = 100;
constexpr int TOLERANCE = 3;

// A picture of the asset pack as the renderer decodes it.
class AssetPicture {
public:
    explicit AssetPicture(const std::string& path) {
        const std::string full = GameHarness::assetsDir() + "/" + path;
        if (SDL_Surface* loaded = IMG_Load(full.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~AssetPicture() { SDL_FreeSurface(surface_); }
    AssetPicture(const AssetPicture&) = delete;
    AssetPicture& operator=(const AssetPicture&) = delete;

    bool isLoaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    Color4B at(int x, int y) const {
        x = std::clamp(x, 0, surface_->w - 1);
        y = std::clamp(y, 0, surface_->h - 1);
        const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
        Color4B c;
        SDL_GetRGBA(reinterpret_cast<const uint32_t*>(row)[x], surface_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    // No ink, edge or corner within `radius` texels: sampling there does not
    // depend on how the renderer rounds.
    bool isFlatAround(int x, int y, int radius) const {
        const Color4B centre = at(x, y);
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const Color4B c = at(x + dx, y + dy);
                if (c.r != centre.r || c.g != centre.g || c.b != centre.b || c.a != centre.a)
                    return false;
            }
        return x - radius >= 0 && y - radius >= 0 && x + radius < width() && y + radius < height();
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// A node drawn from (a rectangle of) a picture: what the pixel under one of its
// design points should be.
struct DrawnPicture {
    const engine::Node* node;
    std::string file;
    Rect source;  // in the picture's texels, y down; empty: the whole picture

    static DrawnPicture ofFrame(const engine::Node* node, const std::string& frameName) {
        const engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().findSpriteFrame(frameName);
        EXPECT_NE(frame, nullptr) << frameName;
        return frame ? DrawnPicture{node, frame->getTexturePath(), frame->getRect()}
                     : DrawnPicture{node, "", {}};
    }
};

Rect worldBounds(const engine::Node* node) {
    const Size& size = node->getContentSize();
    const Vec2 a = node->convertToWorldSpace(Vec2(0, 0));
    const Vec2 b = node->convertToWorldSpace(Vec2(size.width, size.height));
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

::testing::AssertionResult sameColour(const Color4B& seen, const Color4B& expected) {
    auto off = [](int a, int b) { return std::abs(a - b) > TOLERANCE; };
    if (off(seen.r, expected.r) || off(seen.g, expected.g) || off(seen.b, expected.b))
        return ::testing::AssertionFailure()
               << "saw (" << int(seen.r) << ", " << int(seen.g) << ", " << int(seen.b) << "), expected ("
               << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ")";
    return ::testing::AssertionSuccess();
}

class HomePictureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Before SDL starts: no display decides where this draws, no sound card is needed.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    static void TearDownTestSuite() { engine::SdlRuntime::stopAll(); }

    void SetUp() override {
        GameHarness::Setup setup;
        setup.frame = FRAME;
        game = std::make_unique<GameHarness>(setup);
        game->launch();
        game->store().setBoolForKey("show_prologue", true);
        game->store().setBoolForKey("tutorial_end", true);
        game->store().setBoolForKey("release_roulette", true);
        game->store().setBoolForKey("is_roulette_help_dialog", true);
        game->store().setBoolForKey("show_opening_talk", true);
        game->store().flush();
        game->restart();
        // Splash, loading scene and the fade into the home scene.
        game->advance(5.7);
        ASSERT_EQ(GameManager::getInstance()->sceneId, SceneId::Home);

        std::string error;
        ASSERT_TRUE(canvas.create(static_cast<int>(FRAME.width), static_cast<int>(FRAME.height), error))
            << error;
        engine::Director::getInstance()->setRenderBackend(&canvas.getBackend());
        game->advance(1.0 / 60);
    }

    void TearDown() override {
        engine::Director::getInstance()->setRenderBackend(nullptr);
        game.reset();
    }

    const engine::Node* node(const std::string& path) const {
        const engine::Node* found = game->find(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }

    Color4B pixelAt(const Vec2& design) const {
        const Vec2 p = canvas.getBackend().getMapping().toPixels(design);
        return canvas.pixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    // The texel of `drawn` under a point of its node, or nothing when the point
    // lies outside the node.
    static bool texelUnder(const DrawnPicture& drawn, const AssetPicture& picture, const Vec2& world, int& x,
                           int& y) {
        const Size& size = drawn.node->getContentSize();
        const Vec2 local = drawn.node->convertToNodeSpace(world);
        if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height)
            return false;
        Rect source = drawn.source;
        if (source.size.width <= 0)
            source = Rect(0, 0, static_cast<float>(picture.width()), static_cast<float>(picture.height()));
        x = static_cast<int>(source.origin.x + local.x * source.size.width / size.width);
        y = static_cast<int>(source.origin.y + (size.height - local.y) * source.size.height / size.height);
        return true;
    }

    // Samples a grid of points over `area` (world), keeps those where the
    // picture is flat and opaque, and checks each against the picture's colour there,
    // tinted as the node is. Returns how many points were checked.
    int expectDrawnOver(const DrawnPicture& drawn, const Rect& area,
                        const std::vector<Rect>& coveredByOthers = {}) const {
        AssetPicture picture(drawn.file);
        EXPECT_TRUE(picture.isLoaded()) << drawn.file;
        if (!picture.isLoaded())
            return 0;
        // Two texels of margin per design point of rounding at half scale.
        const int radius = 4;
        const engine::Color3B tint = drawn.node->getDisplayedColor();
        int checked = 0;
        for (float fy = 0.1f; fy < 1; fy += 0.2f) {
            for (float fx = 0.1f; fx < 1; fx += 0.2f) {
                const Vec2 world(area.origin.x + fx * area.size.width, area.origin.y + fy * area.size.height);
                const bool covered = std::any_of(coveredByOthers.begin(), coveredByOthers.end(),
                                                 [&](const Rect& r) { return r.containsPoint(world); });
                int tx = 0, ty = 0;
                if (covered || !texelUnder(drawn, picture, world, tx, ty) ||
                    !picture.isFlatAround(tx, ty, radius))
                    continue;
                Color4B expected = picture.at(tx, ty);
                // Where the picture is clear or see-through, what lies behind shows.
                if (expected.a != 255)
                    continue;
                expected.r = static_cast<uint8_t>(expected.r * tint.r / 255);
                expected.g = static_cast<uint8_t>(expected.g * tint.g / 255);
                expected.b = static_cast<uint8_t>(expected.b * tint.b / 255);
                EXPECT_TRUE(sameColour(pixelAt(world), expected))
                    << drawn.file << " at world (" << world.x << ", " << world.y << ")";
                ++checked;
            }
        }
        return checked;
    }

    std::unique_ptr<GameHarness> game;
    engine::OffscreenCanvas canvas;
};

TEST_F(HomePictureTest, TheHeaderBandSitsAtTheTopInItsPicture) {
    const engine::Node* header = node("layoutHeader");
    ASSERT_NE(header, nullptr);
    const Rect band = worldBounds(header);
    EXPECT_FLOAT_EQ(band.getMaxY(), 1136);
    EXPECT_FLOAT_EQ(band.size.height, 110);
    // The band's picture is the background of the header layout that holds it;
    // the count labels sit in its middle, the buttons at its ends.
    const Rect free(band.origin.x + 100, band.origin.y, 120, band.size.height);
    EXPECT_GE(expectDrawnOver({header->getParent(), "layoutdata/header/header_bg.png", {}}, free), 5);

    // Just below the band the square begins: not the band's colour.
    const Color4B inside = pixelAt(Vec2(160, band.getMidY()));
    const Color4B below = pixelAt(Vec2(160, band.origin.y - 6));
    EXPECT_FALSE(sameColour(below, inside)) << "the band reaches below its node";
    const engine::Node* square = node("imgSquare");
    ASSERT_NE(square, nullptr);
    EXPECT_GE(
        expectDrawnOver({square, "layoutdata/home/square.png", {}}, Rect(20, band.origin.y - 40, 120, 36)),
        3);
}

TEST_F(HomePictureTest, TheTapTargetIsDrawnFromItsFrameWhereItsButtonIs) {
    const engine::Node* button = node("tapButton");
    ASSERT_NE(button, nullptr);
    const Rect target = worldBounds(button);
    EXPECT_FLOAT_EQ(target.getMidX(), 320);
    // The low drum is busy (lamp, word, level, studs): fewer flat places to sample.
    EXPECT_GE(expectDrawnOver(DrawnPicture::ofFrame(button, "tap_01.png"), target), 4);

    // Left of it, at the same height, lies the square.
    const Color4B inside = pixelAt(Vec2(target.getMidX(), target.getMidY()));
    const Color4B left = pixelAt(Vec2(target.origin.x - 40, target.getMidY()));
    EXPECT_FALSE(sameColour(left, inside));
}

TEST_F(HomePictureTest, ClassLinesAreStackedBelowTheSquareBehindTheirLocks) {
    const engine::Node* square = node("square");
    ASSERT_NE(square, nullptr);
    float expectedTop = worldBounds(square).origin.y;
    // The footer's scroll-to-top button stands over the lowest line on screen.
    const engine::Node* scrollTopButton = node("btnScrollTop");
    ASSERT_NE(scrollTopButton, nullptr);
    const Rect scrollTop = worldBounds(scrollTopButton->getParent());
    int linesSeen = 0;
    for (int n = 1; n <= 10; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "imgClass%02d", n);
        const engine::Node* line = node(name);
        ASSERT_NE(line, nullptr);
        const Rect bounds = worldBounds(line);
        EXPECT_FLOAT_EQ(bounds.getMaxY(), expectedTop) << name;
        if (n == 1) {
            // Either side of the first line's top edge: the square's bottom
            // border, then the lock's top border.
            AssetPicture squarePicture("layoutdata/home/square.png");
            AssetPicture lockPicture("layoutdata/home/lock_left.png");
            ASSERT_TRUE(squarePicture.isLoaded() && lockPicture.isLoaded());
            EXPECT_TRUE(sameColour(pixelAt(Vec2(40, expectedTop + 3)),
                                   squarePicture.at(40, squarePicture.height() - 3)));
            EXPECT_TRUE(sameColour(pixelAt(Vec2(40, expectedTop - 3)), lockPicture.at(40, 3)));
        }
        expectedTop = bounds.origin.y;
        // Only the part between the footer and the header is on screen.
        const float low = std::max(bounds.origin.y, FOOTER_TOP + 4);
        const float high = std::min(bounds.getMaxY(), 1026.0f - 4);
        if (high - low < 40)
            continue;
        ++linesSeen;
        // The class is locked: both halves of the line are covered by the lock.
        const std::string path = std::string(name) + "/";
        const engine::Node* left = node(path + "imgLockLeft");
        const engine::Node* right = node(path + "imgLockRight");
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        const engine::Node* levelUp = node(path + "btnLvUp");
        ASSERT_NE(levelUp, nullptr);
        const std::vector<Rect> others{worldBounds(levelUp), scrollTop};
        const Rect leftArea(bounds.origin.x, low, bounds.size.width / 2, high - low);
        const Rect rightArea(bounds.getMidX(), low, bounds.size.width / 2, high - low);
        EXPECT_GE(expectDrawnOver({left, "layoutdata/home/lock_left.png", {}}, leftArea, others), 4) << name;
        EXPECT_GE(expectDrawnOver({right, "layoutdata/home/lock_right.png", {}}, rightArea, others), 4)
            << name;
    }
    EXPECT_EQ(linesSeen, 2) << "the square and two lines fill the screen above the footer";
}

TEST_F(HomePictureTest, AClickOnTheTapTargetCountsAndOneOnTheHeaderDoesNot) {
    engine::DesktopWindow window;
    std::string error;
    ASSERT_TRUE(window.open(FRAME, 1.0f, "home picture test", error)) << error;
    const engine::Node* button = node("tapButton");
    ASSERT_NE(button, nullptr);
    const auto& mapping = canvas.getBackend().getMapping();

    auto click = [&](const Vec2& design) {
        const Vec2 at = mapping.toPixels(design);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = static_cast<int>(at.x);
            event.button.y = static_cast<int>(at.y);
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        }
        ASSERT_TRUE(window.pumpEvents());
        game->advance(1.0 / 60);
    };

    const Rect target = worldBounds(button);
    click(Vec2(target.getMidX(), target.getMidY()));
    EXPECT_EQ(game->saved("tap_count").value_or("<none>"), "1");
    click(Vec2(160, 1100));  // the header band
    EXPECT_EQ(game->saved("tap_count").value_or("<none>"), "1");
    click(Vec2(target.origin.x + 20, target.getMaxY() - 20));
    EXPECT_EQ(game->saved("tap_count").value_or("<none>"), "2");
}

}  // namespace

#else

TEST(HomePictureTest, NeedsTheDesktopBackend) {
    GTEST_SKIP() << "this build has no desktop backend (SDL2 was not found)";
}

#endif
