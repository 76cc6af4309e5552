/*
 * Builds sprites and gauges over a small picture written for each test, then checks their size,
 * their placeholder state and the quads they draw. The fixture fills two shared caches: the
 * picture on disk is read through TextureCache, and a trimmed frame over it sits in
 * SpriteFrameCache under a name. drawn() turns a node tree into a list of quads, so drawing can be
 * checked by numbers.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cmath>

#include "DrawnQuads.h"
#include "RenderTestSupport.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {

using render_test::LogCapture;
using render_test::ScratchFolder;
using test_common::drawn;

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
        // 48 x 32 pixels of four channels, all 255, which makes an opaque white picture. The gauge
        // tests take their expected widths from the 48.
        std::vector<unsigned char> pixels(48 * 32 * 4, 255);
        picture_ = folder_.file("sheet.png");
        // A fatal failure in SetUp() makes gtest skip the test body, so no test runs on without
        // its picture.
        ASSERT_NE(stbi_write_png(picture_.c_str(), 48, 32, 4, pixels.data(), 48 * 4), 0);
        // A trimmed frame: 20x10 of pixels standing for a 30x16 original, moved right by 2.
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(picture_, engine::Rect(4, 6, 20, 10), false, engine::Vec2(2, 0),
                                        engine::Size(30, 16)),
            "trimmed.png");
    }
    void TearDown() override {
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
    }

    ScratchFolder folder_;
    std::string picture_;
};

// The picture rectangle is worked out inside the original: x is (30 - 20) / 2 + 2 = 7 and y is (16
// - 10) / 2 + 0 = 3.
TEST_F(SpriteTest, ContentSizeIsTheFramesOriginalSizeOrThePictures) {
    engine::Sprite* framed = engine::Sprite::createWithSpriteFrameName("trimmed.png");
    EXPECT_EQ(framed->getContentSize(), engine::Size(30, 16));
    EXPECT_EQ(framed->getSpriteFrameName(), "trimmed.png");
    EXPECT_EQ(framed->getTextureName(), picture_);
    // Centred in the original, then moved by the offset.
    EXPECT_EQ(framed->getPictureRect(), engine::Rect(7, 3, 20, 10));

    engine::Sprite* file = engine::Sprite::create(picture_);
    EXPECT_EQ(file->getContentSize(), engine::Size(48, 32));
    EXPECT_TRUE(file->getSpriteFrameName().empty());
    // Switching between frame and whole picture has to renew the content size each time, and
    // setTexture() also has to let go of the frame.
    file->setSpriteFrame("trimmed.png");
    EXPECT_EQ(file->getContentSize(), engine::Size(30, 16));
    file->setTexture(picture_);
    EXPECT_EQ(file->getContentSize(), engine::Size(48, 32));
    EXPECT_EQ(file->getSpriteFrame(), nullptr);
}

TEST_F(SpriteTest, MissingFrameOrPictureGivesAPlaceholderNeverNull) {
    LogCapture log;
    engine::Sprite* noFrame = engine::Sprite::createWithSpriteFrameName("chara_99.png");
    ASSERT_NE(noFrame, nullptr);
    EXPECT_TRUE(noFrame->isPlaceholder());
    EXPECT_EQ(noFrame->getContentSize(), engine::TextureCache::PLACEHOLDER_SIZE);
    // The name asked for is kept although no such frame exists, so a placeholder can still be
    // traced to its cause.
    EXPECT_EQ(noFrame->getSpriteFrameName(), "chara_99.png");
    EXPECT_EQ(log.count(), 1u);

    engine::Sprite* noFile = engine::Sprite::create(folder_.file("absent.jpg"));
    ASSERT_NE(noFile, nullptr);
    EXPECT_TRUE(noFile->isPlaceholder());
    EXPECT_EQ(noFile->getContentSize(), engine::TextureCache::PLACEHOLDER_SIZE);
    // The capture spans both sprites: the missing frame gave the first line and the missing file
    // the second.
    EXPECT_EQ(log.count(), 2u);
}

TEST_F(SpriteTest, DrawsOneQuadWithFrameNameAndDisplayedColourAndOpacity) {
    engine::Sprite* parent = engine::Sprite::create(picture_);
    engine::Sprite* child = engine::Sprite::createWithSpriteFrameName("trimmed.png");
    parent->addChild(child);
    // Set after the child was added, so the change has to travel down to a child that is already
    // there.
    parent->setOpacity(128);
    parent->setColor(engine::Color3B(255, 0, 0));
    child->setAnchorPoint(engine::Vec2(0, 0));

    const std::vector<engine::Quad> quads = drawn(parent);
    ASSERT_EQ(quads.size(), 2u);
    const engine::Quad& quad = quads[1];
    // A framed sprite hands on the frame's name, while its source rectangle is given in pixels of
    // the sheet. A sprite made from a file hands on its path, as the parent's quad shows below.
    EXPECT_EQ(quad.image, "trimmed.png");
    EXPECT_EQ(quad.sourceRect, engine::Rect(4, 6, 20, 10));
    // Sprites cascade by default: the child shows its parent's colour and opacity.
    EXPECT_EQ(quad.color, engine::Color3B(255, 0, 0));
    EXPECT_EQ(quad.opacity, 128);
    EXPECT_EQ(quads[0].image, picture_);
}

TEST_F(SpriteTest, BarGaugeShowsThePercentageFromTheMidpoint) {
    engine::ProgressTimer* gauge = engine::ProgressTimer::create(engine::Sprite::create(picture_));
    gauge->setType(engine::ProgressTimerType::BAR);
    gauge->setMidpoint(engine::Vec2(0, 0));
    // Only the width follows the percentage; the 0 for y keeps the height at the full 32.
    gauge->setBarChangeRate(engine::Vec2(1, 0));
    EXPECT_EQ(gauge->getContentSize(), engine::Size(48, 32));
    EXPECT_EQ(gauge->getDescriptionType(), "ProgressTimer");

    gauge->setPercentage(25);
    // 25 percent of 48 is 12. With the midpoint at x = 0 the bar grows from the left edge.
    EXPECT_EQ(gauge->getVisibleRect(), engine::Rect(0, 0, 12, 32));
    // Puts the gauge's origin at its lower corner, so the corners of the quad read the same as the
    // visible rectangle.
    gauge->setAnchorPoint(engine::Vec2(0, 0));
    std::vector<engine::Quad> quads = drawn(gauge);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].sourceRect, engine::Rect(0, 0, 12, 32));
    EXPECT_EQ(quads[0].corners[2], engine::Vec2(12, 32));

    gauge->setMidpoint(engine::Vec2(1, 0));
    // With the midpoint at x = 1 the same 12 pixels lie against the far edge and start at 48 - 12
    // = 36.
    EXPECT_EQ(gauge->getVisibleRect(), engine::Rect(36, 0, 12, 32));

    // An empty gauge draws no quad at all, not one of zero width.
    gauge->setPercentage(0);
    EXPECT_TRUE(drawn(gauge).empty());
}

TEST_F(SpriteTest, GaugePercentageIsClamped) {
    engine::ProgressTimer* gauge = engine::ProgressTimer::create(engine::Sprite::create(picture_));
    // Pairs of given and kept value. 150 is cut to 100, yet infinity ends at 0 like NaN: values
    // that are not finite are not treated as large ones. A NaN that got through would fail the
    // comparison, since it equals nothing.
    const std::pair<float, float> cases[] = {{50, 50}, {150, 100}, {-5, 0}, {NAN, 0}, {INFINITY, 0}};
    for (auto [given, kept] : cases) {
        gauge->setPercentage(given);
        EXPECT_EQ(gauge->getPercentage(), kept) << given;
    }
}

}  // namespace
