// The scroll view's container: where children go, how lookups find them,
// and how it moves.

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/scene/NullRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace {

using engine::Size;
using engine::Vec2;
using engine::ui::ScrollView;

class ScrollViewTest : public ui_test::UiTest {
protected:
    // The home-screen shape: a window-wide view of H - 100 over a 3336-high container.
    ScrollView* makeView(float innerHeight = 3336) {
        ScrollView* view = ScrollView::create();
        view->setDirection(ScrollView::Direction::VERTICAL);
        view->setContentSize(Size(640, 1036));
        view->setInnerContainerSize(Size(640, innerHeight));
        scene->addChild(view);
        return view;
    }
    static float topY(ScrollView* view) { return 1036 - view->getInnerContainerSize().height; }
};

TEST_F(ScrollViewTest, ChildrenGoIntoTheContainerAndLookupsFindThem) {
    ScrollView* view = makeView();
    auto* line = engine::ui::ImageView::create();
    line->setName("imgClass03");
    view->addChild(line, 4, 77);
    auto* lockButton = engine::ui::Button::create();
    lockButton->setName("btnLvUp");
    line->addChild(lockButton);

    EXPECT_EQ(line->getParent(), view->getInnerContainer());
    EXPECT_EQ(line->getLocalZOrder(), 4);
    EXPECT_EQ(view->getChildByName("imgClass03"), line);
    EXPECT_EQ(view->getChildByTag(77), line);
    EXPECT_EQ(view->findChildByName("btnLvUp"), lockButton);
    EXPECT_EQ(engine::ui::Helper::seekWidgetByName(scene, "btnLvUp"), lockButton);
    EXPECT_EQ(view->getChildByName("btnLvUp"), nullptr);  // not a direct child of the content

    view->removeChildByTag(77);
    EXPECT_EQ(view->getChildByName("imgClass03"), nullptr);
    EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(view->getChildrenCount(), 1u);  // the container stays
}

TEST_F(ScrollViewTest, RemoveAllChildrenEmptiesTheContentButKeepsTheContainer) {
    ScrollView* view = makeView();
    view->addChild(engine::ui::ImageView::create());
    view->addChild(engine::ui::ImageView::create());
    view->removeAllChildren();
    EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 0u);
    ASSERT_EQ(view->getChildrenCount(), 1u);
    EXPECT_EQ(view->getChildren()[0], view->getInnerContainer());
    view->addChild(engine::ui::ImageView::create());
    EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 1u);
}

TEST_F(ScrollViewTest, StartsShowingTheTopWhicheverSizeComesFirst) {
    ScrollView* innerFirst = ScrollView::create();
    innerFirst->setInnerContainerSize(Size(640, 3336));
    innerFirst->setContentSize(Size(640, 1036));
    EXPECT_FLOAT_EQ(innerFirst->getInnerContainerPosition().y, 1036 - 3336);

    ScrollView* viewFirst = makeView();
    EXPECT_FLOAT_EQ(viewFirst->getInnerContainerPosition().y, topY(viewFirst));
    // A child at inner y = inner height sits at the top edge of the view.
    auto* top = engine::ui::ImageView::create();
    top->setPosition(0, 3336);
    viewFirst->addChild(top);
    EXPECT_FLOAT_EQ(top->convertToWorldSpace(Vec2(0, 0)).y, 1036);
}

TEST_F(ScrollViewTest, TheContainerIsNeverSmallerThanTheView) {
    ScrollView* view = makeView(300);
    EXPECT_EQ(view->getInnerContainerSize(), Size(640, 1036));
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, 0);
}

TEST_F(ScrollViewTest, JumpToTopIsImmediate) {
    ScrollView* view = makeView();
    view->jumpToBottom();
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, 0);
    view->jumpToTop();
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, topY(view));
}

TEST_F(ScrollViewTest, ScrollToTopWithoutAttenuationMovesEvenlyOverItsDuration) {
    ScrollView* view = makeView();
    view->jumpToBottom();
    view->scrollToTop(0.3f, false);
    EXPECT_TRUE(view->isAutoScrolling());
    runFrames(9);  // 0.15 s: half way
    EXPECT_NEAR(view->getInnerContainerPosition().y, topY(view) / 2, 1.0);
    runFrames(8);  // 0.283 s: not there yet
    EXPECT_GT(view->getInnerContainerPosition().y, topY(view));
    EXPECT_TRUE(view->isAutoScrolling());
    runFrames(1);  // 0.3 s
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, topY(view));
    EXPECT_FALSE(view->isAutoScrolling());
}

TEST_F(ScrollViewTest, AttenuatedScrollIsAheadOfTheEvenOneAtHalfTime) {
    ScrollView* view = makeView();
    view->jumpToBottom();
    view->scrollToTop(0.3f, true);
    runFrames(9);
    EXPECT_LT(view->getInnerContainerPosition().y, topY(view) * 0.8f);
    runFrames(9);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, topY(view));
}

TEST_F(ScrollViewTest, ScrollingWaitsWhileTheDirectorIsPaused) {
    ScrollView* view = makeView();
    view->jumpToBottom();
    view->scrollToTop(0.3f, false);
    director()->pause();
    runFrames(30);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, 0);
    director()->resume();
    runFrames(19);  // the first frame after resume steps by 0
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, topY(view));
}

TEST_F(ScrollViewTest, DraggingTheViewMovesTheContainerWithinItsRange) {
    ScrollView* view = makeView();
    dispatcher()->dispatchTouchBegan(0, Vec2(320, 500));
    dispatcher()->dispatchTouchMoved(0, Vec2(320, 800));  // drag up: the content follows
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, topY(view) + 300);
    dispatcher()->dispatchTouchMoved(0, Vec2(330, 100000));
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, 0);  // no further than the bottom
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, 0);  // vertical only
    dispatcher()->dispatchTouchEnded(0, Vec2(330, 100000));
}

TEST_F(ScrollViewTest, AButtonInTheContentTakesTheTouchBeforeTheView) {
    ScrollView* view = makeView();
    auto* button = engine::ui::Button::create();
    button->setContentSize(Size(100, 100));
    button->setPosition(320, 3336 - 100);  // world y 986
    view->addChild(button);
    ui_test::TouchJournal buttonJournal, viewJournal;
    buttonJournal.attach(button);
    viewJournal.attach(view);
    tap(Vec2(320, 986));
    tap(Vec2(320, 500));
    EXPECT_EQ(buttonJournal.events, "BE");
    EXPECT_EQ(viewJournal.events, "BE");
}

}  // namespace

TEST_F(ScrollViewTest, ContentIsDrawnClippedToTheView) {
    ScrollView* view = makeView();
    view->setPosition(Vec2(0, 0));
    auto* line = engine::ui::Layout::create();
    line->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
    line->setContentSize(Size(640, 280));
    line->setPosition(Vec2(0, 0));  // the bottom of the 3336-high content: far below the view
    view->addChild(line);
    director()->mainLoop(1.0f / 60);

    const auto& quads = director()->getNullRenderer()->getLastFrameQuads();
    ASSERT_FALSE(quads.empty());
    const engine::Quad& lineQuad = quads.back();
    EXPECT_FLOAT_EQ(lineQuad.clip.getMinX(), 0);
    EXPECT_FLOAT_EQ(lineQuad.clip.getMinY(), 0);
    EXPECT_FLOAT_EQ(lineQuad.clip.getMaxX(), 640);
    EXPECT_FLOAT_EQ(lineQuad.clip.getMaxY(), 1036);
    EXPECT_LT(lineQuad.corners[2].y, 0) << "the line lies below the view, so all of it is cut away";

    view->setClippingEnabled(false);
    director()->mainLoop(1.0f / 60);
    EXPECT_EQ(director()->getNullRenderer()->getLastFrameQuads().back().clip.size.width, 0);
}
