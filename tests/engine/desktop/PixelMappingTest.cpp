/*
 * Checks the way between design points, counted from the bottom left, and pixels, counted from the
 * top left. PixelMapping::make builds the mapping from a view, its design size and the renderer's
 * output size, and toPixels and toDesign must undo each other. Mouse points take one more step,
 * from window points to the pixels of the view's frame.
 */
#include "engine/desktop/PixelMapping.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/desktop/MouseTouchInput.h"
#include "engine/scene/GLView.h"

namespace {

using engine::GLView;
using engine::ResolutionPolicy;
using engine::Size;
using engine::Vec2;

struct MappingCase {
    const char* name;
    Size frame;
    ResolutionPolicy policy;
    int outputWidth, outputHeight;  // the renderer's pixels (twice the frame on a dense screen)
    Vec2 design;
    Vec2 pixel;  // from the top left
};

// GoogleTest finds this by argument type and prints the name for a failing case instead of its raw
// bytes.
void PrintTo(const MappingCase& c, std::ostream* out) {
    *out << c.name;
}

// Views are made autoreleased; the pool is drained as a frame would.
class ViewTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }
};

class PixelMappingTest : public ViewTest, public ::testing::WithParamInterface<MappingCase> {};

// Side bars: the height allows a scale of 0.5, the design is 320 pixels wide and (400 - 320) / 2 =
// 40 remain on each side. The dense screen doubles that scale to 1, so y = 200 lands at 1136 - 200
// = 936.
const MappingCase MAPPING_CASES[] = {
    {"SameShapeOrigin", {320, 568}, ResolutionPolicy::SHOW_ALL, 320, 568, {0, 0}, {0, 568}},
    {"SameShapeTopRight", {320, 568}, ResolutionPolicy::SHOW_ALL, 320, 568, {640, 1136}, {320, 0}},
    {"LetterBoxSideBars", {400, 568}, ResolutionPolicy::SHOW_ALL, 400, 568, {0, 0}, {40, 568}},
    {"LetterBoxTopBars", {320, 668}, ResolutionPolicy::SHOW_ALL, 320, 668, {640, 1136}, {320, 50}},
    {"FixedWidthTallScreen",
     {1080, 2160},
     ResolutionPolicy::FIXED_WIDTH,
     1080,
     2160,
     {320, 640},
     {540, 1080}},
    {"DenseScreen", {320, 568}, ResolutionPolicy::SHOW_ALL, 640, 1136, {100, 200}, {100, 936}},
};

TEST_P(PixelMappingTest, DesignPointsLandOnTheirPixelsAndBack) {
    const MappingCase& c = GetParam();
    engine::RefPtr<GLView> view(GLView::createWithFrameSize("mapping", c.frame));
    view->setDesignResolutionSize(640, 1136, c.policy);
    // The design size is read back from the view after the policy is set: at 1080 / 640 = 1.6875 a
    // height of 2160 pixels shows 1280 design units, not 1136.
    const auto mapping = engine::PixelMapping::make(view.get(), view->getDesignResolutionSize(),
                                                    c.outputWidth, c.outputHeight);
    const Vec2 pixel = mapping.toPixels(c.design);
    EXPECT_NEAR(pixel.x, c.pixel.x, 0.01);
    EXPECT_NEAR(pixel.y, c.pixel.y, 0.01);
    const Vec2 back = mapping.toDesign(pixel);
    EXPECT_NEAR(back.x, c.design.x, 0.01);
    EXPECT_NEAR(back.y, c.design.y, 0.01);
}

// GoogleTest allows only letters, digits and underscores in these names and needs them unique, so
// the case names have no spaces.
INSTANTIATE_TEST_SUITE_P(Views, PixelMappingTest, ::testing::ValuesIn(MAPPING_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewTest, LetterBoxViewportExcludesTheBars) {
    engine::RefPtr<GLView> view(GLView::createWithFrameSize("mapping", Size(400, 568)));
    view->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);
    const auto mapping = engine::PixelMapping::make(view.get(), Size(640, 1136), 400, 568);
    EXPECT_EQ(mapping.viewport, engine::Rect(40, 0, 320, 568));
}

TEST_F(ViewTest, WithoutAViewTheWindowFillsTheOutput) {
    const auto mapping = engine::PixelMapping::make(nullptr, Size(100, 200), 200, 400);
    // The scale is 200 / 100 = 2, and the top right design corner lands on pixel row 0 because y
    // is flipped.
    EXPECT_EQ(mapping.toPixels(Vec2(100, 200)), Vec2(200, 0));
    EXPECT_EQ(mapping.viewport, engine::Rect(0, 0, 200, 400));
}

TEST_F(ViewTest, MouseWindowPointsGoThroughTheViewsFrame) {
    engine::RefPtr<GLView> view(GLView::createWithFrameSize("mouse", Size(400, 568)));
    view->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);
    // A window of 200 x 284 points showing that 400 x 568 pixel frame.
    const Vec2 design = engine::MouseTouchInput::windowToDesign(20, 284, view.get(), 200, 284);
    EXPECT_NEAR(design.x, 0, 0.01);
    EXPECT_NEAR(design.y, 0, 0.01);
    const Vec2 top = engine::MouseTouchInput::windowToDesign(100, 0, view.get(), 200, 284);
    EXPECT_NEAR(top.x, 320, 0.01);
    EXPECT_NEAR(top.y, 1136, 0.01);
}

}  // namespace
