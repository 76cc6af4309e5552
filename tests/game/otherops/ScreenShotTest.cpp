// The screenshot of the running scene and its trimming to 631 rows, read
// back from the writable folder with their alpha. Without the off-screen
// renderer (a build without SDL2) nothing is written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "OtherOpsFixture.h"
#include "PngFile.h"
#include "engine/offscreen/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Layout.h"

namespace {

using engine::Color4B;
using test_common::colourNear;
using test_common::PngPicture;

// A row's colour in the pictures the trimming gets: red counts the row, green
// its hundreds; the first ten columns are clear.
Color4B rowColour(int x, int y) {
    return x < 10 ? Color4B(0, 0, 0, 0)
                  : Color4B(static_cast<uint8_t>(y % 256), static_cast<uint8_t>(y / 100), 200, 255);
}

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ScreenShotTest : public OtherOpsTest {
protected:
    void SetUp() override {
        OtherOpsTest::SetUp();
        if (!engine::RenderTexture::canMakePixels())
            GTEST_SKIP() << "this build has no off-screen renderer (SDL2 missing)";
    }

    std::string shotPath() const { return writablePath(SCREENSHOT_FILE); }

    // A solid panel on top of everything the scene shows.
    void addPanel(float x, float y, float width, float height, const engine::Color3B& colour) {
        auto* panel = engine::ui::Layout::create();
        panel->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
        panel->setBackGroundColor(colour);
        panel->setAnchorPoint(engine::Vec2(0, 0));
        panel->setPosition(engine::Vec2(x, y));
        panel->setContentSize(engine::Size(width, height));
        layer->addChild(panel, 1000);
    }

    // A screenshot of that height written as saveScreenShot writes one: the
    // cached picture of the earlier file goes first.
    void writeShot(int height) {
        engine::TextureCache::getInstance().removeTextureForKey(shotPath());
        ASSERT_TRUE(test_common::writePng(shotPath(), 640, height, rowColour));
    }
};

TEST_F(ScreenShotTest, TheRunningSceneIsSavedAtTheWindowSize) {
    addPanel(100, 200, 60, 40, engine::Color3B::RED);
    // A stale picture of an earlier screenshot in the texture cache goes.
    engine::TextureCache::getInstance().addImage(shotPath());
    layer->saveScreenShot(0);

    PngPicture shot;
    ASSERT_TRUE(test_common::readPng(shotPath(), shot));
    EXPECT_EQ(shot.width, 640);
    EXPECT_EQ(shot.height, 1136);
    // Design (130, 220) is pixel (130, 1136 - 220) from the top.
    EXPECT_TRUE(colourNear(shot.at(130, 916), Color4B(255, 0, 0, 255)));
    EXPECT_FALSE(colourNear(shot.at(99, 916), Color4B(255, 0, 0, 255)));
    EXPECT_EQ(engine::TextureCache::getInstance().getTextureForKey(shotPath()), nullptr);
    EXPECT_EQ(logged("Common::saveScreenShot: saved ").size(), 1u);
}

TEST_F(ScreenShotTest, TrimmingKeepsRowsOneTo631OfATallerScreenshot) {
    writeShot(700);
    layer->screenShotTrimming();

    PngPicture trimmed;
    ASSERT_TRUE(test_common::readPng(shotPath(), trimmed));
    EXPECT_EQ(trimmed.width, 640);
    EXPECT_EQ(trimmed.height, 631);
    for (int row : {0, 1, 99, 300, 630}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(colourNear(trimmed.at(320, row), rowColour(320, row + 1), 0));
        EXPECT_EQ(trimmed.at(5, row).a, 0) << "clear pixels stay clear";
    }
}

TEST_F(ScreenShotTest, OnlyAScreenshotTallerThan631IsTrimmed) {
    struct Case {
        int height;
        bool trimmed;
    };
    for (const Case& c : {Case{600, false}, Case{631, false}, Case{632, true}}) {
        SCOPED_TRACE(c.height);
        writeShot(c.height);
        const std::string before = bytesOf(shotPath());
        layer->screenShotTrimming();
        PngPicture after;
        ASSERT_TRUE(test_common::readPng(shotPath(), after));
        EXPECT_EQ(after.height, c.trimmed ? 631 : c.height);
        if (!c.trimmed) {
            EXPECT_EQ(bytesOf(shotPath()), before);
        }
    }
}

TEST_F(ScreenShotTest, WithoutAScreenshotTrimmingWritesNothingAndASavedOneIsTrimmedLater) {
    layer->screenShotTrimming();
    EXPECT_FALSE(std::filesystem::exists(shotPath()));

    addPanel(0, 1136 - 2, 640, 2, engine::Color3B(0, 255, 0));  // the top two rows
    layer->saveScreenShot(0);
    layer->screenShotTrimming();
    PngPicture trimmed;
    ASSERT_TRUE(test_common::readPng(shotPath(), trimmed));
    EXPECT_EQ(trimmed.height, 631);
    // Row 1 of the screenshot, the panel's second row, is the first row kept.
    EXPECT_TRUE(colourNear(trimmed.at(320, 0), Color4B(0, 255, 0, 255)));
    EXPECT_FALSE(colourNear(trimmed.at(320, 1), Color4B(0, 255, 0, 255)));
}

}  // namespace
