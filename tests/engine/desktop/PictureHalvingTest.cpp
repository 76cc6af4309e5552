// The halvings that pictures drawn small are sampled from: each pixel the
// opacity-weighted average of the pixels it covers, odd sides rounded up.

#include "engine/desktop/PictureHalving.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/desktop/PictureLevels.h"

namespace {

using engine::Color4B;

// Makes a picture from pixels listed row by row from the top left. The caller frees the surface.
SDL_Surface* pictureOf(int width, int height, const std::vector<Color4B>& pixels) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y) {
        // Rows are reached by pitch, since SDL may pad them beyond width * 4 bytes.
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const Color4B& c = pixels[y * width + x];
            uint8_t* p = row + x * 4;
            // SDL_PIXELFORMAT_RGBA32 means the bytes r, g, b, a in memory order on either
            // endianness, so they can be written one by one.
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return surface;
}

Color4B pixelOf(SDL_Surface* surface, int x, int y) {
    const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

::testing::AssertionResult same(const Color4B& a, const Color4B& b) {
    if (a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << int(a.r) << ", " << int(a.g) << ", " << int(a.b) << ", " << int(a.a) << ") is not ("
           << int(b.r) << ", " << int(b.g) << ", " << int(b.b) << ", " << int(b.a) << ")";
}

const Color4B WHITE(255, 255, 255, 255);
const Color4B BLACK(0, 0, 0, 255);
const Color4B CLEAR(0, 0, 0, 0);
const Color4B RED(255, 0, 0, 255);
const Color4B BLUE(0, 0, 255, 255);

TEST(PictureHalving, EachPixelAveragesWhatItCoversByOpacity) {
    struct Case {
        const char* name;
        int width, height;
        std::vector<Color4B> pixels;
        int halfWidth, halfHeight;
        std::vector<Color4B> half;
    };
    // Three whites and a black give 765 / 4 = 191.25, stored as 191. In the second case the
    // opacity is 510 / 4 = 127.5, rounded up to 128, while the colour is divided by the opaque
    // pixels alone and stays 255. Three columns become two: the first covers columns 0 and 1, the
    // second just column 2.
    const Case cases[] = {
        {"ink and paper", 2, 2, {WHITE, BLACK, WHITE, WHITE}, 1, 1, {Color4B(191, 191, 191, 255)}},
        // A transparent pixel lends no colour: white stays white, half as opaque.
        {"white beside transparent black",
         2,
         2,
         {WHITE, CLEAR, WHITE, CLEAR},
         1,
         1,
         {Color4B(255, 255, 255, 128)}},
        {"nothing but transparent", 2, 2, {CLEAR, CLEAR, CLEAR, CLEAR}, 1, 1, {CLEAR}},
        // Odd sides round up; the last column averages the pixels it covers.
        {"three wide", 3, 2, {RED, RED, BLUE, RED, RED, BLUE}, 2, 1, {RED, BLUE}},
        {"one pixel", 1, 1, {BLUE}, 1, 1, {BLUE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* picture = pictureOf(c.width, c.height, c.pixels);
        // The half is a surface of its own, so both it and the picture are freed below. A picture
        // of one pixel gives one pixel again, so repeated halving never reaches an empty size.
        SDL_Surface* half = engine::halvedPicture(picture);
        ASSERT_NE(half, nullptr);
        ASSERT_EQ(half->w, c.halfWidth);
        ASSERT_EQ(half->h, c.halfHeight);
        for (int y = 0; y < half->h; ++y)
            for (int x = 0; x < half->w; ++x)
                EXPECT_TRUE(same(pixelOf(half, x, y), c.half[y * half->w + x])) << x << ", " << y;
        SDL_FreeSurface(half);
        SDL_FreeSurface(picture);
    }
}

TEST(PictureHalving, OtherLayoutsAreRefused) {
    // Three bytes per pixel and no opacity, so there is nothing to weigh the colours by; the
    // answer is null, as it is for a null picture.
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
    EXPECT_EQ(engine::halvedPicture(rgb), nullptr);
    EXPECT_EQ(engine::halvedPicture(nullptr), nullptr);
    SDL_FreeSurface(rgb);
}

TEST(PictureLevels, TheLevelIsTheSmallestStillAsLargeAsTheDraw) {
    engine::PictureLevels levels;
    // Four levels are numbered 0 to 3, each half the size of the one before: 1, 0.5, 0.25 and
    // 0.125.
    levels.count = 4;
    struct Case {
        float scale;
        int level;
    };
    // At 0.3 level 2 would be too small with 0.25, so level 1 is taken, while exactly 0.25 still
    // fits level 2. At 0.01 the last level serves, and a scale of zero or below gives the full
    // picture.
    for (const Case& c : {Case{4, 0}, Case{1, 0}, Case{0.6f, 0}, Case{0.5f, 1}, Case{0.3f, 1}, Case{0.25f, 2},
                          Case{0.2f, 2}, Case{0.125f, 3}, Case{0.01f, 3}, Case{0, 0}, Case{-1, 0}}) {
        EXPECT_EQ(levels.levelFor(c.scale), c.level) << c.scale;
    }
    levels.count = 1;
    EXPECT_EQ(levels.levelFor(0.1f), 0);
}

}  // namespace
