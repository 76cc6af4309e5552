// The armature as a node: size, pictures, colour and opacity, unknown names.

#include <gtest/gtest.h>

#include "ArmatureTestSupport.h"
#include "engine/armature/Armature.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/NullRenderer.h"

namespace {

using engine::Armature;

// 20 frames at 20 per second last 1 s, and the two pictures share it, half a second each. The size
// of 80 x 60 is twice that of the sprite frames below, so the tests can tell which of the two is
// used.
const char* const ARROW = R"({"armatures": [{"name": "LeftArrow", "size": [80, 60], "movements": [
  {"name": "0", "duration": 20, "frameRate": 20, "loop": true, "frames": ["arrow_01.png", "arrow_02.png"]}]}]})";

class ArmatureNodeTest : public armature_test::ArmatureTest {
protected:
    void SetUp() override {
        ArmatureTest::SetUp();
        for (const char* name : {"arrow_01.png", "arrow_02.png"}) {
            // The armature finds its pictures by these names, so they are put in the cache before
            // any frame is drawn.
            engine::SpriteFrameCache::getInstance().addSpriteFrame(
                engine::SpriteFrame::create("arrows.png", engine::Rect(0, 0, 40, 30)), name);
        }
        registerExport("LeftArrow.ExportJson", ARROW);
    }
    // The frame cache is shared by the whole process, so its frames are taken out here and do not
    // reach later tests.
    void TearDown() override {
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        ArmatureTest::TearDown();
    }
    // Describes the latest frame drawn, so a test has to run a frame first and call this again
    // after running more.
    const std::vector<engine::Quad>& lastQuads() {
        return director()->getNullRenderer()->getLastFrameQuads();
    }
};

TEST_F(ArmatureNodeTest, ContentSizeComesFromTheExport) {
    Armature* arrow = Armature::create("LeftArrow");
    EXPECT_EQ(arrow->getContentSize(), engine::Size(80, 60));
    EXPECT_TRUE(arrow->hasData());
    EXPECT_EQ(arrow->getDescriptionType(), "Armature");
}

TEST_F(ArmatureNodeTest, ThePictureFollowsTheMovement) {
    Armature* arrow = Armature::create("LeftArrow");
    // With the anchor at the lower left and the node at the origin, world corners equal local
    // ones, and corner 2 is simply the size.
    arrow->setAnchorPoint(engine::Vec2(0, 0));
    scene->addChild(arrow);
    runFrames(1);
    ASSERT_EQ(lastQuads().size(), 1u);
    EXPECT_EQ(lastQuads()[0].image, "arrow_01.png");  // the resting pose before any play
    // The 40 x 30 picture is stretched to the armature's size.
    EXPECT_EQ(lastQuads()[0].corners[2], engine::Vec2(80, 60));

    arrow->getAnimation()->playWithIndex(0);  // 1 s per run, two pictures
    // The change is due at 0.5 s, frame 30. The checks stand at 29 and 31, one frame to either
    // side, so rounding at the exact moment does not matter.
    runFrames(29);
    EXPECT_EQ(arrow->getAnimation()->getCurrentPicture(), "arrow_01.png");
    runFrames(2);
    EXPECT_EQ(arrow->getAnimation()->getCurrentPicture(), "arrow_02.png");
    ASSERT_EQ(lastQuads().size(), 1u);
    EXPECT_EQ(lastQuads()[0].image, "arrow_02.png");
}

TEST_F(ArmatureNodeTest, ColourAndOpacityReachThePictureAndTheChildren) {
    Armature* arrow = Armature::create("LeftArrow");
    engine::Node* touchArea = engine::Node::create();
    arrow->addChild(touchArea);
    scene->addChild(arrow);
    arrow->setOpacity(128);
    arrow->setColor(engine::Color3B(0, 0, 0));
    // Read before any frame is run: the parent's values must reach the child at once and not only
    // when drawing.
    EXPECT_EQ(touchArea->getDisplayedOpacity(), 128);
    EXPECT_EQ(touchArea->getDisplayedColor(), engine::Color3B(0, 0, 0));
    runFrames(1);
    // The plain child node draws nothing, so the single quad is the arrow's picture.
    ASSERT_EQ(lastQuads().size(), 1u);
    EXPECT_EQ(lastQuads()[0].opacity, 128);
    EXPECT_EQ(lastQuads()[0].color, engine::Color3B(0, 0, 0));
}

// A screen-sized armature (a loading screen) fills its box with its colour
// and draws its pictures at their own rectangle inside it, both under the
// armature's colour and opacity.
TEST_F(ArmatureNodeTest, APictureRectangleAndABackgroundColourFillTheBoxInLayers) {
    registerExport("Screen.ExportJson", R"({"armatures": [{"name": "Screen", "size": [640, 1136],
        "pictureRect": [220, 468, 200, 200], "backgroundColour": [40, 30, 60],
        "movements": [{"name": "0", "duration": 20, "frames": ["arrow_01.png"]}]}]})");
    Armature* screen = Armature::create("Screen");
    screen->setAnchorPoint(engine::Vec2(0.5f, 1));
    // The anchor is the middle of the top edge, so the lower left corner lands at 320 - 640 / 2 =
    // 0 and 1136 - 1136 = 0, and local and world coordinates agree.
    screen->setPosition(320, 1136);
    scene->addChild(screen);
    screen->setOpacity(200);
    screen->setColor(engine::Color3B(255, 0, 255));
    runFrames(1);
    // The order matters: the fill is drawn first, or it would cover the picture.
    ASSERT_EQ(lastQuads().size(), 2u);
    const engine::Quad& fill = lastQuads()[0];
    EXPECT_TRUE(fill.image.empty());
    EXPECT_EQ(fill.corners[0], engine::Vec2(0, 0));
    EXPECT_EQ(fill.corners[2], engine::Vec2(640, 1136));
    // Each channel is scaled by the armature's colour: 40 x 255 / 255 = 40, 30 x 0 / 255 = 0, 60 x
    // 255 / 255 = 60.
    EXPECT_EQ(fill.color, engine::Color3B(40, 0, 60));
    EXPECT_EQ(fill.opacity, 200);
    const engine::Quad& picture = lastQuads()[1];
    EXPECT_EQ(picture.image, "arrow_01.png");
    EXPECT_EQ(picture.corners[0], engine::Vec2(220, 468));
    // The rectangle's far corner: 220 + 200 = 420 and 468 + 200 = 668.
    EXPECT_EQ(picture.corners[2], engine::Vec2(420, 668));
    EXPECT_EQ(picture.opacity, 200);
}

TEST_F(ArmatureNodeTest, AnUnknownNameGivesAnEmptyArmatureThatIgnoresPlays) {
    armature_test::LogCapture log;
    Armature* ghost = Armature::create("Nobody");
    // An unknown name gives a usable node and not null, so callers can add and play it without a
    // check.
    ASSERT_NE(ghost, nullptr);
    EXPECT_FALSE(ghost->hasData());
    EXPECT_EQ(ghost->getContentSize(), engine::Size(0, 0));
    EXPECT_EQ(log.count(), 1u);
    EXPECT_TRUE(log.anyContains("Nobody"));
    scene->addChild(ghost);
    ghost->getAnimation()->playWithIndex(0);
    ghost->getAnimation()->play("0");
    runFrames(5);
    EXPECT_FALSE(ghost->getAnimation()->isPlaying());
    EXPECT_EQ(ghost->getAnimation()->getMovementCount(), 0);
    EXPECT_EQ(ghost->getAnimation()->getCurrentMovementID(), "");
    // One line from create() and one from each of the two plays; the five frames run add none.
    EXPECT_EQ(log.count(), 3u);
}

}  // namespace
