/*
 * Writes property list sheets into a scratch folder, loads them through the shared
 * SpriteFrameCache and compares the frames that come out. The sheets are put together by plist()
 * and formatTwoFrame(), so a test can spoil one value and keep the rest well formed. LogCapture
 * counts the lines logged while it lives, which is how "once" and "not at all" are told apart. Two
 * further tests cover the parsers for brace texts and the cache of animations by name.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/GeometryText.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

using render_test::LogCapture;
using render_test::ScratchFolder;

// The body becomes the content of the top dictionary, so it has to be a run of key and value
// pairs. Nothing is escaped.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict>" +
           body + "</dict></plist>\n";
}

// Geometry is passed as text and not as numbers, which lets the damage cases hand in malformed
// braces. The flag becomes an element name, <true/> or <false/>, as property lists write booleans.
std::string formatTwoFrame(const std::string& name, const std::string& rect, bool rotated,
                           const std::string& offset, const std::string& sourceSize) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>" + offset + "</string><key>rotated</key><" +
           (rotated ? "true" : "false") + "/><key>sourceSize</key><string>" + sourceSize + "</string></dict>";
}

// One plain frame and one rotated, trimmed frame. The rotated one has an offset and a source size
// that differ from its rectangle, so mixing up the fields would show.
const std::string FORMAT_TWO_SHEET = plist(
    "<key>frames</key><dict>" + formatTwoFrame("box_on.png", "{{2,4},{30,20}}", false, "{0,0}", "{30,20}") +
    formatTwoFrame("lifegauge.png", "{{40,2},{100,12}}", true, "{3,-1}", "{110,16}") +
    "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
    "<key>textureFileName</key><string>pics.png</string></dict>");

// Format 0 spells each number out under its own key. The negative original height and the absent
// texture name are both deliberate inputs for the test that reads this sheet.
const std::string FORMAT_ZERO_SHEET = plist(
    "<key>frames</key><dict><key>hatena.png</key><dict>"
    "<key>x</key><integer>8</integer><key>y</key><integer>9</integer>"
    "<key>width</key><integer>20</integer><key>height</key><integer>22</integer>"
    "<key>offsetX</key><real>1.5</real><key>offsetY</key><real>-2</real>"
    "<key>originalWidth</key><integer>24</integer><key>originalHeight</key><integer>-26</integer>"
    "</dict></dict><key>metadata</key><dict><key>format</key><integer>0</integer></dict>");

// The cache is one instance for the whole process, so it is emptied on both sides of a test; the
// frame counts expected below rely on starting from zero.
class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override { engine::SpriteFrameCache::getInstance().removeSpriteFrames(); }
    void TearDown() override { engine::SpriteFrameCache::getInstance().removeSpriteFrames(); }

    engine::SpriteFrameCache& cache() { return engine::SpriteFrameCache::getInstance(); }
    ScratchFolder folder_;
};

TEST_F(SpriteFrameCacheTest, ReadsFormatTwoFramesWithTextureBesideTheSheet) {
    LogCapture log;
    const std::string sheet = folder_.write("sheets/pics.plist", FORMAT_TWO_SHEET);
    ASSERT_TRUE(cache().addSpriteFramesWithFile(sheet));
    EXPECT_EQ(cache().getSpriteFrameCount(), 2u);

    engine::SpriteFrame* plain = cache().getSpriteFrameByName("box_on.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getRect(), engine::Rect(2, 4, 30, 20));
    EXPECT_FALSE(plain->isRotated());
    // The sheet names just "pics.png"; the path is resolved against the folder of the sheet and
    // not the working directory.
    EXPECT_EQ(plain->getTexturePath(), folder_.file("sheets/pics.png"));

    engine::SpriteFrame* turned = cache().getSpriteFrameByName("lifegauge.png");
    ASSERT_NE(turned, nullptr);
    EXPECT_TRUE(turned->isRotated());
    // The rectangle of a rotated frame is kept as the sheet writes it, 100 wide and 12 high; width
    // and height are not swapped on loading.
    EXPECT_EQ(turned->getRect(), engine::Rect(40, 2, 100, 12));
    EXPECT_EQ(turned->getOffset(), engine::Vec2(3, -1));
    EXPECT_EQ(turned->getOriginalSize(), engine::Size(110, 16));
    EXPECT_EQ(log.count(), 0u);
}

TEST_F(SpriteFrameCacheTest, ReadsFormatZeroNumericKeys) {
    const std::string sheet = folder_.write("old.plist", FORMAT_ZERO_SHEET);
    ASSERT_TRUE(cache().addSpriteFramesWithFile(sheet));
    engine::SpriteFrame* frame = cache().getSpriteFrameByName("hatena.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRect(), engine::Rect(8, 9, 20, 22));
    EXPECT_EQ(frame->getOffset(), engine::Vec2(1.5f, -2));
    // The sheet says -26 for the height: the sign is dropped and the frame reports 26.
    EXPECT_EQ(frame->getOriginalSize(), engine::Size(24, 26));
    // Without a texture name in the metadata the picture is the sheet's namesake.
    EXPECT_EQ(frame->getTexturePath(), folder_.file("old.png"));
}

TEST_F(SpriteFrameCacheTest, AddingASheetAgainReadsNothingAndKeepsFrames) {
    const std::string sheet = folder_.write("pics.plist", FORMAT_TWO_SHEET);
    ASSERT_TRUE(cache().addSpriteFramesWithFile(sheet));
    engine::SpriteFrame* before = cache().getSpriteFrameByName("box_on.png");
    // With the file gone, a second read could only fail, so the success below has to come from the
    // memory of loaded sheets.
    std::filesystem::remove(sheet);
    LogCapture log;
    EXPECT_TRUE(cache().addSpriteFramesWithFile(sheet));
    EXPECT_TRUE(cache().isSpriteFramesWithFileLoaded(sheet));
    // The same pointer, not just an equal frame: holders of a frame are not left with an outdated
    // copy when a screen adds its sheet again.
    EXPECT_EQ(cache().getSpriteFrameByName("box_on.png"), before);
    EXPECT_EQ(cache().getSpriteFrameCount(), 2u);
    EXPECT_EQ(log.count(), 0u);
}

TEST_F(SpriteFrameCacheTest, DamagedSheetsLogOnceAndAddNothing) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Placed ahead of a bad frame in one case below. The count of 0 expected there means a sheet
    // is taken whole or not at all, even when its first frame reads well.
    const std::string goodFrame = formatTwoFrame("good.png", "{{0,0},{4,4}}", false, "{0,0}", "{4,4}");
    const Case cases[] = {
        {"no frames key", plist("<key>metadata</key><dict/>")},
        {"frames is a list", plist("<key>frames</key><array/>")},
        {"bad rectangle text",
         plist("<key>frames</key><dict>" + goodFrame +
               formatTwoFrame("bad.png", "{{0,0},{4}}", false, "{0,0}", "{4,4}") + "</dict>")},
        {"rectangle not finite",
         plist("<key>frames</key><dict>" +
               formatTwoFrame("bad.png", "{{nan,0},{4,4}}", false, "{0,0}", "{4,4}") + "</dict>")},
        {"bad offset text",
         plist("<key>frames</key><dict>" + formatTwoFrame("bad.png", "{{0,0},{4,4}}", false, "0,0", "{4,4}") +
               "</dict>")},
        {"frame is not a dictionary",
         plist("<key>frames</key><dict><key>x.png</key><string>1</string></dict>")},
        {"format zero without width",
         plist("<key>frames</key><dict><key>x.png</key><dict><key>x</key><integer>1</integer>"
               "<key>y</key><integer>1</integer><key>height</key><integer>1</integer></dict></dict>")},
        {"random bytes", render_test::noiseBytes(512)},
        {"truncated", FORMAT_TWO_SHEET.substr(0, FORMAT_TWO_SHEET.size() / 2)},
        {"empty file", ""},
    };
    // Gives each case its own path. Damage is reported once per path, so a shared file name would
    // leave later cases with no log line to count.
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string sheet = folder_.write("damaged" + std::to_string(index++) + ".plist", c.bytes);
        LogCapture log;
        EXPECT_FALSE(cache().addSpriteFramesWithFile(sheet));
        EXPECT_EQ(cache().getSpriteFrameCount(), 0u);
        EXPECT_EQ(log.count(), 1u);
        // Screens add their sheets on every build: the damage is not logged again.
        EXPECT_FALSE(cache().addSpriteFramesWithFile(sheet));
        EXPECT_EQ(log.count(), 1u);
    }
    // A fresh capture, so the count covers the absent file alone. A sheet that does not exist is
    // reported like a damaged one.
    LogCapture log;
    EXPECT_FALSE(cache().addSpriteFramesWithFile(folder_.file("absent.plist")));
    EXPECT_EQ(log.count(), 1u);
}

TEST_F(SpriteFrameCacheTest, MissingFrameIsNullWithOneLogLine) {
    // The frame is filed under the name given here, "a", and not under its picture, "a.png".
    cache().addSpriteFrame(engine::SpriteFrame::create("a.png", engine::Rect(0, 0, 3, 3)), "a");
    LogCapture log;
    EXPECT_NE(cache().getSpriteFrameByName("a"), nullptr);
    EXPECT_EQ(cache().getSpriteFrameByName("b"), nullptr);
    ASSERT_EQ(log.count(), 1u);
    EXPECT_NE(log.lines()[0].find("'b'"), std::string::npos);
}

TEST(GeometryText, AcceptsBraceTextsAndRejectsDamage) {
    engine::Rect rect;
    EXPECT_TRUE(engine::parseRectText("{{1,2},{3,4}}", rect));
    EXPECT_EQ(rect, engine::Rect(1, 2, 3, 4));
    // Blanks around braces, commas and numbers are accepted, and so is a negative position.
    EXPECT_TRUE(engine::parseRectText(" { {1.5, -2} , {3,4} } ", rect));
    EXPECT_EQ(rect, engine::Rect(1.5f, -2, 3, 4));
    // Refused in turn: empty text, a missing brace, a missing number, trailing text, a negative
    // width, infinity, hexadecimal, a missing comma between the pairs, and 1e30, which is refused
    // although a float can hold it.
    for (const char* bad : {"", "{{1,2},{3,4}", "{{1,2},{3}}", "{{1,2},{3,4}}x", "{{1,2},{-3,4}}",
                            "{{inf,2},{3,4}}", "{{0x10,2},{3,4}}", "{{1,2}{3,4}}", "{{1e30,2},{3,4}}"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(engine::parseRectText(bad, rect));
    }
    engine::Vec2 point;
    EXPECT_TRUE(engine::parsePointText("{-3,7}", point));
    EXPECT_EQ(point, engine::Vec2(-3, 7));
    EXPECT_FALSE(engine::parsePointText("{1}", point));
    engine::Size size;
    // A size may not be negative, while the point {-3,7} above is fine.
    EXPECT_FALSE(engine::parseSizeText("{-1,2}", size));
}

TEST(AnimationCache, KeepsAnimationsByName) {
    auto& animations = engine::AnimationCache::getInstance();
    // This cache is shared by the process as well, and this test has no fixture to empty it.
    animations.removeAllAnimations();
    engine::SpriteFrame* a = engine::SpriteFrame::create("walk.png", engine::Rect(0, 0, 10, 10));
    engine::SpriteFrame* b = engine::SpriteFrame::create("walk.png", engine::Rect(10, 0, 10, 10));
    // The second argument is the time per frame, so two frames at 0.5 give the duration of 1.0
    // checked below.
    engine::Animation* walk = engine::Animation::create({a, b}, 0.5f);
    walk->setRestoreOriginalFrame(true);
    animations.addAnimation(walk, "class01_walk");
    EXPECT_EQ(animations.getAnimation("class01_walk"), walk);
    EXPECT_EQ(animations.getAnimation("class02_walk"), nullptr);
    EXPECT_EQ(walk->getFrames().size(), 2u);
    EXPECT_FLOAT_EQ(walk->getDuration(), 1.0f);
    animations.removeAllAnimations();
}

}  // namespace
