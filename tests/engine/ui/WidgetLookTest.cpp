// What widgets draw and how big they are.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/actions/FadeIn.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/NullRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"

namespace {

using engine::Color3B;
using engine::Quad;
using engine::Size;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::Layout;
using engine::ui::Widget;

class WidgetLookTest : public ui_test::UiTest {
protected:
    std::vector<Quad> drawFrame() {
        runFrames(1);
        return director()->getNullRenderer()->getLastFrameQuads();
    }
};

TEST_F(WidgetLookTest, ASolidBackgroundFadesWithThePanel) {
    Layout* cover = Layout::create();
    cover->setContentSize(Size(640, 1136));
    cover->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
    cover->setBackGroundColor(Color3B::BLACK);
    cover->setBackGroundColorOpacity(153);
    cover->setOpacity(0);
    scene->addChild(cover);

    auto quads = drawFrame();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].opacity, 0);
    EXPECT_EQ(quads[0].color, Color3B::BLACK);
    EXPECT_TRUE(quads[0].image.empty());

    cover->runAction(engine::FadeIn::create(0.5f));
    runFrames(30);
    quads = drawFrame();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].opacity, 153);
    EXPECT_EQ(quads[0].corners[2], Vec2(640, 1136));
}

TEST_F(WidgetLookTest, APanelWithoutBackgroundDrawsNothing) {
    Layout* panel = Layout::create();
    panel->setContentSize(Size(100, 100));
    scene->addChild(panel);
    EXPECT_TRUE(drawFrame().empty());
}

TEST_F(WidgetLookTest, WidgetsCascadeOpacityAndColourUnlessToldOtherwise) {
    Layout* root = Layout::create();
    Button* button = Button::create();
    root->addChild(button);
    root->setOpacity(100);
    root->setColor(Color3B(100, 100, 100));
    EXPECT_EQ(button->getDisplayedOpacity(), 100);
    EXPECT_EQ(button->getDisplayedColor(), Color3B(100, 100, 100));

    root->setCascadeOpacityEnabled(false);
    root->setCascadeColorEnabled(false);
    EXPECT_EQ(button->getDisplayedOpacity(), 255);
    EXPECT_EQ(button->getDisplayedColor(), Color3B::WHITE);
}

TEST_F(WidgetLookTest, ButtonSizeFollowsTheNormalPictureUntilASizeIsGiven) {
    addFrame("tap_01.png", 120, 80);
    addFrame("tap_02.png", 60, 40);
    Button* button = Button::create("tap_01.png", "", "", Widget::TextureResType::PLIST);
    EXPECT_EQ(button->getContentSize(), Size(120, 80));
    EXPECT_TRUE(button->isTouchEnabled());
    button->loadTextureNormal("tap_02.png", Widget::TextureResType::PLIST);
    EXPECT_EQ(button->getContentSize(), Size(60, 40));

    button->setContentSize(Size(200, 200));
    button->loadTextureNormal("tap_01.png", Widget::TextureResType::PLIST);
    EXPECT_EQ(button->getContentSize(), Size(200, 200));
}

TEST_F(WidgetLookTest, ButtonFromALocalFileTakesThePictureSize) {
    ui_test::ScratchFolder folder;
    const std::string white = folder.writePng("white.png", 1, 1);
    Button* button = Button::create(white, white, white);
    EXPECT_EQ(button->getContentSize(), Size(1, 1));
    button->setScaleX(180);
    button->setScaleY(300);
    button->setPosition(320, 500);
    scene->addChild(button);
    ui_test::TouchJournal journal;
    journal.attach(button);
    tap(Vec2(320 + 85, 500 + 140));  // inside the scaled 180 x 300 area
    EXPECT_EQ(journal.events, "BE");
}

TEST_F(WidgetLookTest, ButtonShowsThePictureOfItsState) {
    addFrame("box_off.png", 140, 140);
    addFrame("box_on.png", 140, 140);
    addFrame("box_gray.png", 140, 140);
    Button* button =
        Button::create("box_off.png", "box_on.png", "box_gray.png", Widget::TextureResType::PLIST);
    button->setPosition(300, 300);
    scene->addChild(button);

    EXPECT_EQ(button->getShownImageName(), "box_off.png");
    dispatcher()->dispatchTouchBegan(0, Vec2(300, 300));
    EXPECT_EQ(button->getShownImageName(), "box_on.png");
    auto quads = drawFrame();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].image, "box_on.png");
    dispatcher()->dispatchTouchMoved(0, Vec2(0, 0));
    EXPECT_EQ(button->getShownImageName(), "box_off.png");
    dispatcher()->dispatchTouchEnded(0, Vec2(0, 0));

    button->setEnabled(false);
    EXPECT_EQ(button->getShownImageName(), "box_gray.png");
    button->setEnabled(true);
    button->setBright(false);
    EXPECT_EQ(button->getShownImageName(), "box_gray.png");
}

TEST_F(WidgetLookTest, AnEmptyPressedPictureKeepsTheNormalOne) {
    addFrame("app_01.png", 50, 50);
    Button* button = Button::create("app_01.png", "", "", Widget::TextureResType::PLIST);
    button->setPosition(100, 100);
    scene->addChild(button);
    dispatcher()->dispatchTouchBegan(0, Vec2(100, 100));
    EXPECT_EQ(button->getShownImageName(), "app_01.png");
    button->setEnabled(false);
    EXPECT_EQ(button->getShownImageName(), "app_01.png");
}

TEST_F(WidgetLookTest, AMissingFrameStillGivesAPlaceholderSizedButtonAndALogLine) {
    ui_test::LogCapture log;
    Button* button = Button::create("nowhere.png", "", "", Widget::TextureResType::PLIST);
    EXPECT_EQ(button->getContentSize(), engine::TextureCache::PLACEHOLDER_SIZE);
    EXPECT_TRUE(log.anyContains("nowhere.png"));
}

TEST_F(WidgetLookTest, LoadingBarDrawsItsPercentFromTheChosenEdge) {
    addFrame("gauge.png", 200, 20);
    auto* bar = engine::ui::LoadingBar::create("gauge.png", Widget::TextureResType::PLIST, 25);
    bar->setAnchorPoint(Vec2(0, 0));
    scene->addChild(bar);
    auto quads = drawFrame();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].corners[0], Vec2(0, 0));
    EXPECT_EQ(quads[0].corners[2], Vec2(50, 20));
    EXPECT_FLOAT_EQ(quads[0].sourceRect.size.width, 50);

    bar->setDirection(engine::ui::LoadingBar::Direction::RIGHT);
    bar->setPercent(250);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
    bar->setPercent(50);
    quads = drawFrame();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].corners[0], Vec2(100, 0));
    EXPECT_FLOAT_EQ(quads[0].sourceRect.origin.x, 100);
}

TEST_F(WidgetLookTest, TextWidgetsTakeTheirLabelsSizeAndKeepItPastRemoveAllChildren) {
    auto* text = engine::ui::Text::create("hello", "", 20);
    EXPECT_EQ(text->getString(), "hello");
    EXPECT_GT(text->getContentSize().width, 0);
    float shortWidth = text->getContentSize().width;
    text->setString("hello hello");
    EXPECT_GT(text->getContentSize().width, shortWidth);
    text->removeAllChildren();
    EXPECT_EQ(text->getString(), "hello hello");

    ui_test::LogCapture log;
    auto* missingFont = engine::ui::TextBMFont::create("12", "no/such.fnt");
    EXPECT_TRUE(log.anyContains("no/such.fnt"));
    EXPECT_EQ(missingFont->getString(), "12");
    missingFont->setString("345");
    EXPECT_EQ(missingFont->getString(), "345");
}

TEST_F(WidgetLookTest, EachKindNamesItself) {
    EXPECT_EQ(Widget::create()->getDescriptionType(), "Widget");
    EXPECT_EQ(Button::create()->getDescriptionType(), "Button");
    EXPECT_EQ(engine::ui::ImageView::create()->getDescriptionType(), "ImageView");
    EXPECT_EQ(Layout::create()->getDescriptionType(), "Layout");
    EXPECT_EQ(engine::ui::ScrollView::create()->getDescriptionType(), "ScrollView");
    EXPECT_EQ(engine::ui::LoadingBar::create()->getDescriptionType(), "LoadingBar");
    EXPECT_EQ(engine::ui::Text::create()->getDescriptionType(), "Text");
    EXPECT_EQ(engine::ui::TextBMFont::create()->getDescriptionType(), "TextBMFont");
}

}  // namespace
