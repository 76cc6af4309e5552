/*
 * Draws small scenes through the SDL render backend and checks the resulting pixels, log lines,
 * cache counts and batch counts. A test fills a scene with boxes, sprites or clipping nodes, has
 * the fixture draw it to an offscreen canvas, then reads colours back by design point or by canvas
 * pixel. The view has to be set before drawing, because it decides how design points map to
 * pixels. Statistics such as quads and batches describe the last frame drawn, so they are read
 * straight after the draw they belong to.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "DesktopFixture.h"
#include "engine/desktop/NameLabels.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace {

using desktop_test::colorNear;
using desktop_test::DesktopFixture;
using desktop_test::SolidBox;
using engine::Color3B;
using engine::Color4B;
using engine::Size;
using engine::Vec2;

constexpr Color3B BLACK{0, 0, 0};
constexpr Color3B RED{255, 0, 0};
constexpr Color3B GREEN{0, 255, 0};
constexpr Color3B BLUE{0, 0, 255};
constexpr Color3B WHITE{255, 255, 255};
// The middle of the 640 x 1136 design area, which the sampling offsets below are measured from.
const Vec2 CENTRE{320, 568};

class SdlRenderBackendTest : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        // Half the design size: every design point is half a pixel, so
        // sampled points are chosen well inside or outside shapes.
        useView(Size(320, 568));
        scene_ = engine::Scene::create();
    }

    // Adds the box to the current scene_ and returns it, so a test can still turn it, fade it or
    // reorder it before drawing. The position is the middle of the box: centre (200, 300) with
    // size 200 x 100 spans 100..300 x 250..350.
    SolidBox* addBox(const Vec2& centre, const Size& size, const Color3B& color) {
        SolidBox* box = SolidBox::create(size, color);
        box->setPosition(centre);
        scene_->addChild(box);
        return box;
    }

    engine::Scene* scene_ = nullptr;
};

TEST_F(SdlRenderBackendTest, SolidQuadFillsItsBoundsAndNothingElse) {
    addBox(Vec2(200, 300), Size(200, 100), RED);
    drawScene(scene_);
    EXPECT_TRUE(colorNear(pixelAtDesign(Vec2(200, 300)), RED));
    EXPECT_TRUE(colorNear(pixelAtDesign(Vec2(110, 260)), RED));
    // Each point lies 20 design points, or 10 pixels, beyond one of the four edges, so a quad that
    // is too large on any side is caught.
    for (Vec2 outside : {Vec2(80, 300), Vec2(320, 300), Vec2(200, 230), Vec2(200, 370)}) {
        EXPECT_TRUE(colorNear(pixelAtDesign(outside), BLACK)) << outside.x << ", " << outside.y;
    }
}

TEST_F(SdlRenderBackendTest, LaterQuadsCoverEarlierOnes) {
    addBox(CENTRE, Size(300, 300), BLUE);
    addBox(CENTRE, Size(100, 100), GREEN);
    drawScene(scene_);
    EXPECT_TRUE(colorNear(pixelAtDesign(CENTRE), GREEN));
    // 100 points from the centre is past the green box's half width of 50 but within the blue
    // one's 150.
    EXPECT_TRUE(colorNear(pixelAtDesign(CENTRE + Vec2(100, 0)), BLUE));
}

TEST_F(SdlRenderBackendTest, RotatedQuadCoversTheTurnedShape) {
    addBox(CENTRE, Size(200, 200), WHITE)->setRotation(45);
    drawScene(scene_);
    // A diamond of half-diagonal 141: its tips reach beyond the upright square,
    // and the upright square's corners lie outside it.
    EXPECT_TRUE(colorNear(pixelAtDesign(CENTRE + Vec2(125, 0)), WHITE));
    EXPECT_TRUE(colorNear(pixelAtDesign(CENTRE + Vec2(0, -125)), WHITE));
    // On the diamond |x| + |y| is at most 141. Here it is 170, although (85, 85) would be inside
    // the unturned square, so this point fails if the rotation is ignored.
    EXPECT_TRUE(colorNear(pixelAtDesign(CENTRE + Vec2(85, 85)), BLACK));
}

TEST_F(SdlRenderBackendTest, HalfOpacityBlendsWithWhatLiesBelow) {
    addBox(CENTRE, Size(300, 300), BLUE);
    addBox(CENTRE, Size(100, 100), RED)->setOpacity(128);
    drawScene(scene_);
    // Opacity 128 of 255 keeps 128 of the red and lets 127 of the blue through. The tolerance of 3
    // leaves room for rounding in the blend.
    EXPECT_TRUE(colorNear(pixelAtDesign(CENTRE), Color3B(128, 0, 127), 3));
}

TEST_F(SdlRenderBackendTest, PicturesBlendAsTheirPixelsAndOpacitySay) {
    // Opaque pictures are copied without blending: at full opacity that must
    // look the same, below it they still blend, and a picture with one
    // transparent pixel blends everywhere.
    const std::string opaque =
        writePicture("opaque.png", 20, 20, [](int, int) { return Color4B(255, 0, 0, 255); });
    // The transparent half still stores red in its colour channels, so copying it without blending
    // would show red where blue is expected.
    const std::string holed = writePicture("holed.png", 20, 20, [](int x, int) {
        return x < 10 ? Color4B(255, 0, 0, 255) : Color4B(255, 0, 0, 0);
    });
    struct Case {
        const char* name;
        std::string picture;
        uint8_t opacity;
        Color3B left, right;
    };
    // The order matters: the opaque picture is drawn again after the fading and the holed cases,
    // so a blend setting left over from either would show up in the last one.
    for (const Case& c :
         {Case{"opaque", opaque, 255, RED, RED},
          Case{"opaque fading", opaque, 128, Color3B(128, 0, 127), Color3B(128, 0, 127)},
          Case{"with a hole", holed, 255, RED, BLUE}, Case{"opaque again", opaque, 255, RED, RED}}) {
        // A new scene for each case keeps the sprites of earlier cases out of the picture.
        scene_ = engine::Scene::create();
        addBox(CENTRE, Size(300, 300), BLUE);
        engine::Sprite* sprite = engine::Sprite::create(c.picture);
        sprite->setScale(8);
        sprite->setOpacity(c.opacity);
        sprite->setPosition(CENTRE);
        scene_->addChild(sprite);
        drawScene(scene_);
        // The 20-pixel picture is shown at 8 times its size, so 40 points left of the centre is
        // picture column 5 and 40 points right is column 15, well inside each half.
        EXPECT_TRUE(colorNear(pixelAtDesign(CENTRE + Vec2(-40, 0)), c.left, 3)) << c.name;
        EXPECT_TRUE(colorNear(pixelAtDesign(CENTRE + Vec2(40, 0)), c.right, 3)) << c.name;
    }
}

TEST_F(SdlRenderBackendTest, LetterBoxBordersStayBlack) {
    // A frame wider than the design shape: bars left and right.
    useView(Size(400, 568));
    addBox(CENTRE, DESIGN, WHITE);
    // This box spans 680 points beyond the design area on both sides, so it would paint the bars
    // if drawing were not confined to the view. The order of -1 puts it behind the box that just
    // fills the design area.
    addBox(CENTRE, Size(2000, 2000), WHITE)->setLocalZOrder(-1);
    drawScene(scene_);
    // The height limits the scale to one half, so the design is 320 pixels wide and leaves bars of
    // 40 pixels. Columns 20 and 380 lie in the bars; 45 and 355 lie 5 pixels inside the picture.
    EXPECT_TRUE(colorNear(canvas_.pixelAt(20, 284), BLACK));
    EXPECT_TRUE(colorNear(canvas_.pixelAt(380, 284), BLACK));
    EXPECT_TRUE(colorNear(canvas_.pixelAt(45, 284), WHITE));
    EXPECT_TRUE(colorNear(canvas_.pixelAt(355, 284), WHITE));
}

// Pictures: which colour lands left and right of a sprite's centre.
struct PictureCase {
    const char* name;
    // Sprites are made by a function because the table below is built before any fixture exists,
    // while the picture files have to be written into the running test's folder.
    std::function<engine::Sprite*(DesktopFixture&)> make;
    Color3B left;
    Color3B right;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.name;
}

class PictureTest : public SdlRenderBackendTest, public ::testing::WithParamInterface<PictureCase> {};

// 40 x 20: left half red, right half green.
std::string halves(DesktopFixture& f) {
    // Writes the file anew on each call and returns its path, so every case can stand alone in its
    // own test.
    return f.writePicture("halves.png", 40, 20, [](int x, int) {
        return x < 20 ? Color4B(255, 0, 0, 255) : Color4B(0, 255, 0, 255);
    });
}

// Each entry reaches the picture by another route, and its two colours say what must show left and
// right of the centre. For the part of a file, the rectangle starts at column 20, so it holds
// nothing but the green half and both sides are green.
const PictureCase PICTURE_CASES[] = {
    {"WholeFile", [](DesktopFixture& f) { return engine::Sprite::create(halves(f)); }, RED, GREEN},
    {"PartOfAFile",
     [](DesktopFixture& f) { return engine::Sprite::create(halves(f), engine::Rect(20, 0, 20, 20)); }, GREEN,
     GREEN},
    {"TintedByColour",
     [](DesktopFixture& f) {
         auto* sprite = engine::Sprite::create(halves(f));
         // The tint multiplies each channel: red (255, 0, 0) times (0, 255, 255) becomes black,
         // while green keeps its full value.
         sprite->setColor(Color3B(0, 255, 255));
         return sprite;
     },
     BLACK, GREEN},
    {"Mirrored",
     [](DesktopFixture& f) {
         auto* sprite = engine::Sprite::create(halves(f));
         // The negative scale does the mirroring and also tells the test body to leave the
         // horizontal scale alone.
         sprite->setScaleX(-8);
         return sprite;
     },
     GREEN, RED},
    {"TurnedFrameOfASheet",
     [](DesktopFixture& f) {
         // The 40 x 20 picture stored a quarter turn clockwise: its left
         // (red) half is the top of a 20 x 40 region.
         f.writePicture("sheet.png", 20, 40, [](int, int y) {
             return y < 20 ? Color4B(255, 0, 0, 255) : Color4B(0, 255, 0, 255);
         });
         // The rectangle gives the size of the upright picture, 40 x 20, although the region in
         // the sheet is 20 x 40; the true flag marks the frame as turned.
         auto* frame =
             engine::SpriteFrame::create("sheet.png", engine::Rect(0, 0, 40, 20), true, Vec2(), Size(40, 20));
         engine::SpriteFrameCache::getInstance().addSpriteFrame(frame, "turned.png");
         return engine::Sprite::createWithSpriteFrameName("turned.png");
     },
     RED, GREEN},
};

TEST_P(PictureTest, DrawsThePictureTheRightWayRound) {
    engine::Sprite* sprite = GetParam().make(*this);
    // Without a real picture the colour checks below would only be testing the placeholder.
    ASSERT_FALSE(sprite->isPlaceholder());
    sprite->setPosition(CENTRE);
    // setScale sets both axes and would undo a mirrored sprite's negative horizontal scale, so it
    // is skipped there. The vertical scale is then set for both kinds.
    if (sprite->getScaleX() > 0)
        sprite->setScale(8);
    sprite->setScaleY(8);
    scene_->addChild(sprite);
    drawScene(scene_);
    // Pictures span at least 160 x 160 design points around the centre.
    EXPECT_TRUE(colorNear(pixelAtDesign(CENTRE + Vec2(-60, 0)), GetParam().left));
    EXPECT_TRUE(colorNear(pixelAtDesign(CENTRE + Vec2(60, 0)), GetParam().right));
    // A picture 20 high reaches 80 points up at this scale. The turned sheet frame would reach 160
    // if it were drawn as stored, so this point also catches a missing quarter turn.
    EXPECT_TRUE(colorNear(pixelAtDesign(CENTRE + Vec2(0, 100)), BLACK));
}

// The case names become part of the test names, so they may hold only letters, digits and
// underscores, and no two may be alike.
INSTANTIATE_TEST_SUITE_P(Pictures, PictureTest, ::testing::ValuesIn(PICTURE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlRenderBackendTest, MissingPictureDrawsAPlaceholderAndSaysSoOnce) {
    for (const char* name : {"nowhere.png", "no_such_frame.png"}) {
        // One sprite asks for a file and the other for a frame name, so both ways of missing a
        // picture are covered.
        auto* sprite = std::string(name) == "nowhere.png" ? engine::Sprite::create(name)
                                                          : engine::Sprite::createWithSpriteFrameName(name);
        ASSERT_TRUE(sprite->isPlaceholder());
        sprite->setScale(4);
        // The scaled placeholders span 32..288 and 352..608 across, so they do not overlap.
        sprite->setPosition(std::string(name) == "nowhere.png" ? Vec2(160, 568) : Vec2(480, 568));
        scene_->addChild(sprite);
    }
    drawScene(scene_);
    // The second frame is there for the log checks: a message written on each draw would be
    // counted twice.
    drawScene(scene_);
    // Placeholders are 64 x 64 points, here 256 x 256: sample near a corner, clear of the name.
    EXPECT_TRUE(
        colorNear(pixelAtDesign(Vec2(160 - 110, 568 - 110)), engine::SdlRenderBackend::PLACEHOLDER_COLOR));
    EXPECT_TRUE(
        colorNear(pixelAtDesign(Vec2(480 + 110, 568 + 110)), engine::SdlRenderBackend::PLACEHOLDER_COLOR));
    EXPECT_EQ(logLinesContaining("desktop: no picture 'nowhere.png'"), 1u);
    EXPECT_EQ(logLinesContaining("desktop: no picture 'no_such_frame.png'"), 1u);
}

TEST_F(SdlRenderBackendTest, PlaceholderCarriesItsNameInText) {
    auto* sprite = engine::Sprite::create("backgrounds/title_bg.png");
    sprite->setScale(4);
    sprite->setPosition(CENTRE);
    scene_->addChild(sprite);
    drawScene(scene_);
    // The name is written darker than the fill across the middle of the box.
    int darker = 0;
    // A step of 2 design points is one pixel at this view's half scale, so thin letter strokes are
    // not stepped over.
    for (int x = -100; x <= 100; x += 2) {
        const Color4B p = pixelAtDesign(CENTRE + Vec2(static_cast<float>(x), 0));
        // Adds one for each sample more than 40 darker in red than the fill. The channels are
        // promoted to int, so the subtraction cannot wrap.
        darker += p.r < engine::SdlRenderBackend::PLACEHOLDER_COLOR.r - 40;
    }
    // The label depends on a font file of the machine running the test. Where that cannot be read,
    // the placeholder is expected to stay plain rather than the test to fail.
    if (access(engine::NameLabels::FONT_PATH, R_OK) == 0) {
        EXPECT_GT(darker, 3);
    } else {
        EXPECT_EQ(darker, 0);
    }
}

TEST_F(SdlRenderBackendTest, PicturesAreDecodedOncePerPath) {
    const std::string file = writePicture("dot.png", 2, 2, [](int, int) { return Color4B(0, 0, 255, 255); });
    for (int i = 0; i < 3; ++i) {
        auto* sprite = engine::Sprite::create(file);
        sprite->setPosition(Vec2(100.0f + i * 100, 100));
        scene_->addChild(sprite);
    }
    drawScene(scene_);
    drawScene(scene_);
    // Three sprites over two frames share one cached picture. The quad count is 3 and not 6
    // because it covers just the last frame.
    EXPECT_EQ(canvas_.getBackend().getCachedPictureCount(), 1u);
    EXPECT_EQ(canvas_.getBackend().getLastFrameQuads().size(), 3u);
}

// The cache's read of the file is the only one: the store decodes the bytes
// it kept, and nothing stays kept once the picture is uploaded.
TEST_F(SdlRenderBackendTest, PictureIsDecodedFromTheBytesTheCacheRead) {
    auto* sprite = engine::Sprite::create(halves(*this));
    ASSERT_FALSE(sprite->isPlaceholder());
    // Creating the sprite has already read the file. With it gone before the first draw, the
    // colours can only come from the bytes kept in memory.
    std::filesystem::remove(path("halves.png"));
    sprite->setScale(8);
    sprite->setPosition(CENTRE);
    scene_->addChild(sprite);
    drawScene(scene_);
    EXPECT_TRUE(colorNear(pixelAtDesign(CENTRE + Vec2(-60, 0)), RED));
    EXPECT_TRUE(colorNear(pixelAtDesign(CENTRE + Vec2(60, 0)), GREEN));
    // An empty result shows that drawing has used up the kept bytes, so they do not stay in memory
    // beside the uploaded picture.
    EXPECT_FALSE(engine::TextureCache::getInstance().takeCheckedPicture("halves.png").has_value());
}

// A picture the cache refused stays the placeholder it was sized as: the
// store does not read the file again, even once it has been mended.
TEST_F(SdlRenderBackendTest, PictureTheCacheRefusedIsNotReadAgain) {
    { std::ofstream(path("mended.png"), std::ios::binary) << "not a picture at all"; }
    auto* sprite = engine::Sprite::create("mended.png");
    ASSERT_TRUE(sprite->isPlaceholder());
    // The valid picture has to arrive after the sprite was made and before the first draw. If the
    // store read the path again, blue would replace the placeholder colour checked below.
    writePicture("mended.png", 2, 2, [](int, int) { return Color4B(0, 0, 255, 255); });
    sprite->setScale(4);
    sprite->setPosition(CENTRE);
    scene_->addChild(sprite);
    drawScene(scene_);
    EXPECT_TRUE(
        colorNear(pixelAtDesign(CENTRE + Vec2(-110, -110)), engine::SdlRenderBackend::PLACEHOLDER_COLOR));
    EXPECT_EQ(logLinesContaining("desktop: no picture 'mended.png'"), 1u);
}

}  // namespace

namespace {

// A node that clips what its children draw to its own bounds, as a clipping scroll view does.
class ClipBox : public engine::Node {
public:
    // Centres the anchor so that setPosition places the middle of the box, as the tests'
    // arithmetic expects. The box is autoreleased, so callers do not delete it.
    static ClipBox* create(const Size& size) {
        auto* box = new ClipBox();
        box->init();
        box->setContentSize(size);
        box->setAnchorPoint(Vec2(0.5f, 0.5f));
        box->autorelease();
        return box;
    }
    // Brackets the normal visit with a clip, so whatever the children draw is cut to this node's
    // bounds. The rectangle is in the node's own coordinates, hence the transform pushed with it
    // includes the node's own. Node::visit is given the parent's transform unchanged. Each push
    // needs its pop, or the clip would also cut nodes drawn later.
    void visit(engine::RenderBackend& backend, const engine::AffineTransform& parentToWorld) override {
        const Size& size = getContentSize();
        backend.pushClip(parentToWorld.concat(getNodeToParentTransform()),
                         engine::Rect(0, 0, size.width, size.height));
        Node::visit(backend, parentToWorld);
        backend.popClip();
    }
};

}  // namespace

TEST_F(SdlRenderBackendTest, ClippingCutsDrawingToTheClipBoundsAndNests) {
    ClipBox* outer = ClipBox::create(Size(200, 200));  // spans 220..420 x 468..668
    outer->setPosition(CENTRE);
    scene_->addChild(outer);
    SolidBox* inside = SolidBox::create(Size(600, 600), RED);
    // Child positions count from the parent's bottom-left corner, so (100, 100) is the middle of
    // the 200 x 200 outer box.
    inside->setPosition(Vec2(100, 100));
    outer->addChild(inside);
    drawScene(scene_);
    EXPECT_TRUE(colorNear(pixelAtDesign(CENTRE), RED));
    EXPECT_TRUE(colorNear(pixelAtDesign(CENTRE + Vec2(90, 90)), RED));
    // These points are 20 beyond the clip's edges but well within the red box's half size of 300,
    // so only clipping can leave them black.
    for (Vec2 outside :
         {CENTRE + Vec2(120, 0), CENTRE - Vec2(120, 0), CENTRE + Vec2(0, 120), CENTRE - Vec2(0, 120)}) {
        EXPECT_TRUE(colorNear(pixelAtDesign(outside), BLACK)) << outside.x << ", " << outside.y;
    }

    // A clip inside the first shows only the overlap of the two.
    ClipBox* inner = ClipBox::create(Size(200, 200));
    // The inner box spans 320..520 x 568..768, so its overlap with the outer one is 320..420 x
    // 568..668.
    inner->setPosition(Vec2(200, 200));  // the top-right corner of the outer box
    outer->addChild(inner);
    SolidBox* green = SolidBox::create(Size(400, 400), GREEN);
    green->setPosition(Vec2(100, 100));
    inner->addChild(green);
    drawScene(scene_);
    EXPECT_TRUE(colorNear(pixelAtDesign(CENTRE + Vec2(60, 60)), GREEN));
    EXPECT_TRUE(colorNear(pixelAtDesign(CENTRE + Vec2(-60, -60)), RED));
    // The point (470, 718) is inside the inner clip and the green box but outside the outer clip.
    // Green here would mean the inner clip had replaced the outer one instead of being cut by it.
    EXPECT_TRUE(colorNear(pixelAtDesign(CENTRE + Vec2(150, 150)), BLACK));
}

TEST_F(SdlRenderBackendTest, RunsOfOnePictureAndClipGoOutAsOneBatch) {
    const std::string blue = writePicture("blue.png", 4, 4, [](int, int) { return Color4B(0, 0, 255, 255); });
    const std::string red = writePicture("red.png", 4, 4, [](int, int) { return Color4B(255, 0, 0, 255); });
    auto addSprite = [&](engine::Node* parent, const std::string& file, const Vec2& at) {
        auto* sprite = engine::Sprite::create(file);
        sprite->setPosition(at);
        parent->addChild(sprite);
        return sprite;
    };
    struct Case {
        const char* name;
        std::function<void(engine::Scene*)> build;
        size_t batches;
    };
    // A batch ends when the picture or the clip changes. Blue, red, blue therefore makes three,
    // since joining the two blue quads would change the drawing order. One free quad and two under
    // a clip make two. Differing colours and rotations do not split solid quads, and quads wholly
    // outside the view start no batch.
    const std::vector<Case> cases{
        {"three of one picture",
         [&](engine::Scene* s) {
             for (int i = 0; i < 3; ++i)
                 addSprite(s, blue, Vec2(100.0f + i * 100, 100));
         },
         1},
        {"pictures taking turns",
         [&](engine::Scene* s) {
             addSprite(s, blue, Vec2(100, 100));
             addSprite(s, red, Vec2(200, 100));
             addSprite(s, blue, Vec2(300, 100));
         },
         3},
        {"a clip between quads of one picture",
         [&](engine::Scene* s) {
             addSprite(s, blue, Vec2(100, 100));
             ClipBox* clip = ClipBox::create(Size(200, 200));
             clip->setPosition(CENTRE);
             s->addChild(clip);
             addSprite(clip, blue, Vec2(100, 100));
             addSprite(clip, blue, Vec2(120, 100));
         },
         2},
        {"solid quads together, turned ones too",
         [&](engine::Scene* s) {
             for (int i = 0; i < 3; ++i) {
                 SolidBox* box = SolidBox::create(Size(50, 50), i == 1 ? GREEN : RED);
                 box->setPosition(Vec2(100.0f + i * 100, 300));
                 box->setRotation(i * 30.0f);
                 s->addChild(box);
             }
         },
         1},
        {"quads outside the view left out",
         [&](engine::Scene* s) {
             addSprite(s, blue, Vec2(-500, 100));
             addSprite(s, red, Vec2(100, 5000));
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene* scene = engine::Scene::create();
        c.build(scene);
        drawScene(scene);
        EXPECT_EQ(canvas_.getBackend().getLastFrameBatchCount(), c.batches);
    }
    // What a batch draws is what the quads drew one by one.
    engine::Scene* scene = engine::Scene::create();
    // The same three-batch order, now overlapping: the squares reach 40, 20 and 10 points from
    // their shared centre. The samples at 0, 15 and 30 each hit a different one, so a wrong order
    // or a lost quad changes a colour.
    addSprite(scene, blue, Vec2(100, 100))->setScale(20);
    addSprite(scene, red, Vec2(100, 100))->setScale(10);
    addSprite(scene, blue, Vec2(100, 100))->setScale(5);
    drawScene(scene);
    EXPECT_TRUE(colorNear(pixelAtDesign(Vec2(100, 100)), BLUE));
    EXPECT_TRUE(colorNear(pixelAtDesign(Vec2(100 + 15, 100)), RED));
    EXPECT_TRUE(colorNear(pixelAtDesign(Vec2(100 + 30, 100)), BLUE));
}

TEST_F(SdlRenderBackendTest, LetterBoxBordersStayBlackAfterAClippedQuad) {
    useView(Size(400, 568));
    ClipBox* clip = ClipBox::create(Size(100, 100));
    clip->setPosition(CENTRE);
    scene_->addChild(clip);
    clip->addChild(SolidBox::create(Size(50, 50), RED));
    // Drawn after the clip is popped. The clip must go back to the view's area and not to the
    // whole canvas, or this oversized box would spill into the 40-pixel bars.
    addBox(CENTRE, Size(2000, 2000), WHITE);
    drawScene(scene_);
    EXPECT_TRUE(colorNear(canvas_.pixelAt(20, 284), BLACK));
    EXPECT_TRUE(colorNear(canvas_.pixelAt(380, 284), BLACK));
    EXPECT_TRUE(colorNear(canvas_.pixelAt(200, 284), WHITE));
}
