// Node trees drawn off screen into pixels and saved as PNGs with alpha.
// Pixel checks need the software renderer of the desktop build; a build
// without it is checked for saying so once and writing nothing.

#include "engine/offscreen/RenderTexture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "PngFile.h"
#include "ScratchFolder.h"
#include "SolidBox.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::RenderTexture;
using engine::Vec2;

// A box of that size and colour with its bottom-left corner at its position.
test_common::SolidBox* box(float width, float height, const Color3B& color) {
    test_common::SolidBox* made = test_common::SolidBox::create(engine::Size(width, height), color);
    made->setAnchorPoint(Vec2(0, 0));
    return made;
}

class RenderTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setAssetRoot(folder.path());
        engine::FileUtils::getInstance().setWritablePath(folder.file("data"));
        engine::TextureCache::getInstance().removeAllTextures();
    }
    void TearDown() override {
        // No director runs frames here: drain what the test made, as a frame's end would.
        engine::AutoreleasePool::getInstance().clear();
        engine::TextureCache::getInstance().removeAllTextures();
    }

    // A PNG under the asset root whose pixel (x, y) from the top left is paint(x, y).
    void writePicture(const std::string& name, int width, int height,
                      const std::function<Color4B(int, int)>& paint) {
        ASSERT_TRUE(test_common::writePng(folder.file(name), width, height, paint));
    }

    // The known tree on a 64 x 48 target (design y up, pixels counted from the top):
    //  - a red box 10 x 5 at (2, 1) inside a node at (10, 8) scaled 2: window x 14..34, y 10..20;
    //  - a 4 x 4 picture, left half green, right half clear, scaled 4 at (40, 30): x 40..56, y 30..46;
    //  - a blue box 8 x 8 at the origin at half opacity.
    engine::Node* knownTree() {
        writePicture("half.png", 4, 4,
                     [](int x, int) { return x < 2 ? Color4B(0, 255, 0, 255) : Color4B(0, 0, 0, 0); });
        engine::Node* root = engine::Node::create();
        engine::Node* group = engine::Node::create();
        group->setPosition(Vec2(10, 8));
        group->setScale(2);
        test_common::SolidBox* red = box(10, 5, Color3B::RED);
        red->setPosition(Vec2(2, 1));
        group->addChild(red);
        root->addChild(group);
        engine::Sprite* picture = engine::Sprite::create("half.png");
        picture->setAnchorPoint(Vec2(0, 0));
        picture->setPosition(Vec2(40, 30));
        picture->setScale(4);
        root->addChild(picture);
        test_common::SolidBox* blue = box(8, 8, Color3B(0, 0, 255));
        blue->setOpacity(128);
        root->addChild(blue);
        return root;
    }

    static RenderTexture* drawn(engine::Node* node, int width = 64, int height = 48) {
        RenderTexture* target = RenderTexture::create(width, height);
        target->begin();
        target->visit(node);
        target->end();
        return target;
    }

    // Pixels of the known tree: (x, y from the top) and the colour expected there.
    struct Spot {
        int x, y;
        Color4B colour;
    };
    const std::vector<Spot> KNOWN_SPOTS = {
        {20, 32, Color4B(255, 0, 0, 255)},  // inside the red box
        {14, 37, Color4B(255, 0, 0, 255)},  // its bottom-left pixel
        {33, 28, Color4B(255, 0, 0, 255)},  // its top-right pixel
        {35, 32, Color4B(0, 0, 0, 0)},      // just right of it
        {20, 27, Color4B(0, 0, 0, 0)},      // just above it
        {43, 10, Color4B(0, 255, 0, 255)},  // the picture's green half
        {52, 10, Color4B(0, 0, 0, 0)},      // its clear half stays clear
        {60, 45, Color4B(0, 0, 0, 0)},      // nothing there
    };

    test_common::ScratchFolder folder{"render-texture-test"};
};

#define REQUIRE_PIXELS()                 \
    if (!RenderTexture::canMakePixels()) \
    GTEST_SKIP() << "this build has no off-screen renderer (SDL2 missing)"

TEST_F(RenderTextureTest, TheKnownTreeLandsOnTheExpectedPixels) {
    REQUIRE_PIXELS();
    RenderTexture* target = drawn(knownTree());
    ASSERT_TRUE(target->hasPixels());
    for (const Spot& spot : KNOWN_SPOTS) {
        const Color4B got = target->getPixel(spot.x, spot.y);
        EXPECT_TRUE(test_common::colourNear(got, spot.colour))
            << "(" << spot.x << ", " << spot.y << "): " << int(got.r) << "," << int(got.g) << ","
            << int(got.b) << "," << int(got.a);
    }
    const Color4B halfBlue = target->getPixel(3, 44);
    EXPECT_NEAR(halfBlue.a, 128, 2);
    EXPECT_GT(halfBlue.b, 0);
    EXPECT_EQ(halfBlue.r, 0);
}

TEST_F(RenderTextureTest, TheSavedPngReadsBackWithItsAlpha) {
    REQUIRE_PIXELS();
    RenderTexture* target = drawn(knownTree());
    ASSERT_TRUE(target->saveToFile("picture.png"));
    const std::string file = folder.file("data/picture.png");
    test_common::PngPicture png;
    ASSERT_TRUE(test_common::readPng(file, png));
    EXPECT_EQ(png.width, 64);
    EXPECT_EQ(png.height, 48);
    for (const Spot& spot : KNOWN_SPOTS) {
        EXPECT_TRUE(test_common::colourNear(png.at(spot.x, spot.y), spot.colour))
            << "(" << spot.x << ", " << spot.y << ")";
    }
    EXPECT_NEAR(png.at(3, 44).a, 128, 2);
    EXPECT_FALSE(std::filesystem::exists(file + ".part"));

    // An absolute name is used as it is, and an earlier file is replaced.
    const std::string elsewhere = folder.file("elsewhere.png");
    ASSERT_TRUE(drawn(box(64, 48, Color3B::WHITE))->saveToFile(elsewhere));
    ASSERT_TRUE(drawn(box(64, 48, Color3B::BLACK))->saveToFile(elsewhere));
    ASSERT_TRUE(test_common::readPng(elsewhere, png));
    EXPECT_TRUE(test_common::colourNear(png.at(30, 30), Color4B(0, 0, 0, 255)));
}

TEST_F(RenderTextureTest, AVisitedNodeIsARootAndEachBeginStartsClear) {
    REQUIRE_PIXELS();
    engine::Node* moved = engine::Node::create();
    moved->setPosition(Vec2(30, 30));
    test_common::SolidBox* square = box(4, 4, Color3B::WHITE);
    moved->addChild(square);
    RenderTexture* target = drawn(square);
    EXPECT_TRUE(test_common::colourNear(target->getPixel(1, 46), Color4B(255, 255, 255, 255)));
    EXPECT_TRUE(test_common::colourNear(target->getPixel(31, 16), Color4B(0, 0, 0, 0)));

    target->begin();
    target->end();
    EXPECT_TRUE(target->hasPixels());
    EXPECT_TRUE(test_common::colourNear(target->getPixel(1, 46), Color4B(0, 0, 0, 0)));

    // Hidden trees draw nothing.
    square->setVisible(false);
    EXPECT_TRUE(test_common::colourNear(drawn(square)->getPixel(1, 46), Color4B(0, 0, 0, 0)));
}

TEST_F(RenderTextureTest, APictureFileIsReadAsItIsAtEachEnd) {
    REQUIRE_PIXELS();
    writePicture("changing.png", 2, 2, [](int, int) { return Color4B(255, 0, 0, 255); });
    engine::Sprite* sprite = engine::Sprite::create("changing.png");
    sprite->setAnchorPoint(Vec2(0, 0));
    RenderTexture* target = RenderTexture::create(2, 2);
    target->begin();
    target->visit(sprite);
    target->end();
    EXPECT_TRUE(test_common::colourNear(target->getPixel(0, 0), Color4B(255, 0, 0, 255)));

    writePicture("changing.png", 2, 2, [](int, int) { return Color4B(0, 0, 255, 255); });
    target->begin();
    target->visit(sprite);
    target->end();
    EXPECT_TRUE(test_common::colourNear(target->getPixel(0, 0), Color4B(0, 0, 255, 255)));
}

TEST_F(RenderTextureTest, ImpossibleSizesAndFailedSavesAreReported) {
    test_common::LogCapture log;
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(RenderTexture::create(10, 100000), nullptr);
    EXPECT_TRUE(log.anyContains("0x10"));

    RenderTexture* target = RenderTexture::create(8, 8);
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(target->saveToFile("never-drawn.png"));
    EXPECT_FALSE(std::filesystem::exists(folder.file("data/never-drawn.png")));
    if (RenderTexture::canMakePixels()) {
        target->begin();
        target->end();
        log.clear();
        EXPECT_FALSE(target->saveToFile(folder.file("no/such/folder/shot.png")));
        EXPECT_TRUE(log.anyContains("shot.png"));
    }
}

TEST_F(RenderTextureTest, WithoutTheRendererItSaysSoOnceAndWritesNothing) {
    if (RenderTexture::canMakePixels())
        GTEST_SKIP() << "this build has the off-screen renderer";
    test_common::LogCapture log;
    for (int i = 0; i < 2; ++i) {
        RenderTexture* target = drawn(knownTree());
        EXPECT_FALSE(target->hasPixels());
        EXPECT_FALSE(target->saveToFile("picture.png"));
    }
    EXPECT_EQ(log.count(), 1u);
    EXPECT_TRUE(log.anyContains("SDL2"));
    EXPECT_FALSE(std::filesystem::exists(folder.file("data/picture.png")));
}

}  // namespace
