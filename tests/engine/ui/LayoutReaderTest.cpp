// Building widget trees from well-formed layout files.

#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutActionManager.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color3B;
using engine::Size;
using engine::Vec2;
using engine::ui::Helper;
using engine::ui::Layout;
using engine::ui::LayoutReader;
using engine::ui::Widget;

// One dialog for most tests here. The picture sizes are set in SetUp(), so a widget without "size"
// shows whether it took its picture's. "Panel" is read as a Layout, like "Layout" itself. Fields
// left out on purpose matter as much as those given: btnYes has no tag, imgDialog no
// "touchEnabled", and layoutPage02 no background, and the tests expect the defaults there.
const char* const DIALOG = R"({
  "type": "Layout", "name": "root", "size": [640, 1136], "touchEnabled": true,
  "backgroundColour": [0, 0, 0], "backgroundOpacity": 153,
  "children": [
    {"type": "ImageView", "name": "imgDialog", "image": "dialog_bg.png", "position": [320, 568],
     "anchor": [0.5, 0.5], "tag": -1,
     "children": [
       {"type": "Button", "name": "btnClose", "image": "btn_close.png", "position": [500, 400], "z": 3,
        "tag": 2014, "visible": false},
       {"type": "Button", "name": "btnYes", "image": "btn_yes.png", "imageType": "plist",
        "size": [180, 70], "position": [200, 60], "opacity": 0, "colour": [100, 100, 100]},
       {"type": "ImageView", "name": "imgLabel", "image": "white.png", "imageType": "file",
        "position": [10, 20], "scale": [2, 3]}
     ]},
    {"type": "Panel", "name": "layoutPage02", "visible": false, "size": [400, 300],
     "children": [{"type": "Button", "name": "btnLine", "image": "btn_yes.png"}]},
    {"type": "Text", "name": "txtInfo", "text": "hi", "fontSize": 10},
    {"type": "LoadingBar", "name": "barLife", "image": "btn_yes.png", "percent": 40, "direction": "right"}
  ]
})";

class LayoutReaderTest : public ui_test::UiTest {
protected:
    // The frames are registered before any layout is read, so the names in the dialog find their
    // pictures. "btn_yes.png" is 200 by 80 while btnYes asks for 180 by 70, which lets a test tell
    // the two sources of a size apart.
    void SetUp() override {
        UiTest::SetUp();
        LayoutReader::destroyInstance();
        addFrame("dialog_bg.png", 560, 700);
        addFrame("btn_close.png", 60, 60);
        addFrame("btn_yes.png", 200, 80);
        path = folder.write("DialogTest.json", replaceWhite(DIALOG));
    }
    void TearDown() override {
        LayoutReader::destroyInstance();
        UiTest::TearDown();
    }
    // imgLabel loads from a file, not from a frame, so its bare name must become the path of a
    // real picture written to the scratch folder. The 11 characters replaced are the 9 of the name
    // and its two quotes; the new path is quoted again to keep the JSON valid. The name must occur
    // in the text: otherwise find() gives npos and replace() throws.
    std::string replaceWhite(std::string text) {
        const std::string white = folder.writePng("white.png", 1, 1);
        auto at = text.find("\"white.png\"");
        text.replace(at, 11, "\"" + white + "\"");
        return text;
    }
    ui_test::ScratchFolder folder;
    std::string path;
};

TEST_F(LayoutReaderTest, BuildsNamesTagsSizesPositionsAnchorsAndVisibility) {
    Widget* root = LayoutReader::getInstance()->widgetFromJsonFile(path);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getDescriptionType(), "Layout");
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getContentSize(), Size(640, 1136));
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0, 0));
    // The root is touchable because the file says so. Further down, the image without that field
    // is not touchable, while the button without it is: the default depends on the type.
    EXPECT_TRUE(root->isTouchEnabled());

    auto* dialog = dynamic_cast<engine::ui::ImageView*>(Helper::seekWidgetByName(root, "imgDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), root);
    EXPECT_EQ(dialog->getContentSize(), Size(560, 700));  // the picture's
    EXPECT_EQ(dialog->getPosition(), Vec2(320, 568));
    EXPECT_EQ(dialog->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(dialog->isTouchEnabled());

    auto* close = dynamic_cast<engine::ui::Button*>(Helper::seekWidgetByName(root, "btnClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getParent(), dialog);
    EXPECT_EQ(close->getTag(), 2014);
    EXPECT_EQ(close->getLocalZOrder(), 3);
    EXPECT_FALSE(close->isVisible());
    EXPECT_TRUE(close->isTouchEnabled());
    EXPECT_EQ(close->getContentSize(), Size(60, 60));
    // The tag from the file also serves the ordinary child lookup, one level below the dialog.
    EXPECT_EQ(dialog->getChildByTag(2014), close);

    auto* yes = dynamic_cast<engine::ui::Button*>(Helper::seekWidgetByName(root, "btnYes"));
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(yes->getContentSize(), Size(180, 70));  // the file's size wins over the picture's
    EXPECT_EQ(yes->getOpacity(), 0);
    EXPECT_EQ(yes->getColor(), Color3B(100, 100, 100));
    // No tag in the file gives -1, the same value that imgDialog states outright.
    EXPECT_EQ(yes->getTag(), -1);

    auto* label = dynamic_cast<engine::ui::ImageView*>(Helper::seekWidgetByName(root, "imgLabel"));
    ASSERT_NE(label, nullptr);
    // The scale does not enter the content size: the picture stays 1 by 1 and is only drawn 2 by
    // 3.
    EXPECT_EQ(label->getContentSize(), Size(1, 1));
    EXPECT_FLOAT_EQ(label->getScaleX(), 2);
    EXPECT_FLOAT_EQ(label->getScaleY(), 3);

    Widget* page = Helper::seekWidgetByName(root, "layoutPage02");
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isVisible());
    // The search goes into hidden panels as well, so a page can be filled before it is shown.
    EXPECT_NE(Helper::seekWidgetByName(page, "btnLine"), nullptr);

    auto* text = dynamic_cast<engine::ui::Text*>(Helper::seekWidgetByName(root, "txtInfo"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "hi");
    EXPECT_FLOAT_EQ(text->getFontSize(), 10);

    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(Helper::seekWidgetByName(root, "barLife"));
    ASSERT_NE(bar, nullptr);
    // The percentage is on a scale of 0 to 100: 40 in the file is 40 here, not 0.4.
    EXPECT_FLOAT_EQ(bar->getPercent(), 40);
    EXPECT_EQ(bar->getDirection(), engine::ui::LoadingBar::Direction::RIGHT);
}

// The root's colour is black, [0, 0, 0], so the colour value alone could not tell a black panel
// from one with no background. The type does: SOLID once the file names a colour, NONE for
// layoutPage02, which names none.
TEST_F(LayoutReaderTest, PanelsGetTheirBackgroundColourAndOpacity) {
    auto* root = dynamic_cast<Layout*>(LayoutReader::getInstance()->widgetFromJsonFile(path));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getBackGroundColorType(), Layout::BackGroundColorType::SOLID);
    EXPECT_EQ(root->getBackGroundColor(), Color3B::BLACK);
    EXPECT_EQ(root->getBackGroundColorOpacity(), 153);
    auto* page = dynamic_cast<Layout*>(Helper::seekWidgetByName(root, "layoutPage02"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getBackGroundColorType(), Layout::BackGroundColorType::NONE);
}

TEST_F(LayoutReaderTest, TheSameFileTwiceGivesTwoIndependentTrees) {
    Widget* first = LayoutReader::getInstance()->widgetFromJsonFile(path);
    // Reading again must not touch the disk: the parsed file is kept.
    folder.write("DialogTest.json", "damaged now");
    // Had the file been read again, its new text would not parse, and the second tree would be an
    // empty panel without "btnClose".
    Widget* second = LayoutReader::getInstance()->widgetFromJsonFile(path);
    ASSERT_NE(first, second);
    // Both loads share one entry, since they used the same path.
    EXPECT_EQ(LayoutReader::getInstance()->getCachedFileCount(), 1u);

    Widget* firstClose = Helper::seekWidgetByName(first, "btnClose");
    Widget* secondClose = Helper::seekWidgetByName(second, "btnClose");
    ASSERT_NE(firstClose, nullptr);
    ASSERT_NE(secondClose, nullptr);
    EXPECT_NE(firstClose, secondClose);
    // Changes made to one tree must reach neither the other tree nor the parsed file that both
    // were built from.
    firstClose->setVisible(true);
    firstClose->setName("changed");
    EXPECT_FALSE(secondClose->isVisible());
    EXPECT_EQ(secondClose->getName(), "btnClose");
    scene->addChild(first);
    scene->addChild(second);
    // A search stays below the widget it starts from, even with a second tree of the same names in
    // the scene.
    EXPECT_EQ(Helper::seekWidgetByName(second, "btnClose"), secondClose);
}

// The dialog is 560 by 700 around (320, 568), so its lower left corner is at (40, 218) in the
// root. The middle of btnYes is then at (240, 278) and that of btnClose at (540, 618), both inside
// the touch-enabled root.
TEST_F(LayoutReaderTest, ButtonsOfALoadedDialogAnswerTouchesButHiddenOnesDoNot) {
    Widget* root = LayoutReader::getInstance()->widgetFromJsonFile(path);
    scene->addChild(root);
    Widget* yes = Helper::seekWidgetByName(root, "btnYes");
    Widget* close = Helper::seekWidgetByName(root, "btnClose");
    ui_test::TouchJournal yesJournal, closeJournal, rootJournal;
    yesJournal.attach(yes);
    closeJournal.attach(close);
    rootJournal.attach(root);

    // Half of 180 by 70, the middle of the button in its own coordinates. The line below does the
    // same for the 60 by 60 button.
    tap(yes->convertToWorldSpace(Vec2(90, 35)));
    tap(close->convertToWorldSpace(Vec2(30, 30)));
    EXPECT_EQ(yesJournal.events, "BE");  // opacity 0 does not matter
    EXPECT_EQ(closeJournal.events, "");
    // One tap, not two: the root got nothing from the tap on btnYes, which the button kept. The
    // image between the root and the buttons is not touchable and does not hold up the second tap.
    EXPECT_EQ(rootJournal.events, "BE");  // the touch-enabled root took the tap on the hidden button
}

TEST_F(LayoutReaderTest, ScrollViewContentFromAFileGoesIntoTheContainer) {
    const std::string scrollPath = folder.write("Scroll.json", R"({
      "type": "ScrollView", "name": "scroll", "size": [640, 1036], "innerSize": [640, 3336],
      "direction": "vertical", "bounce": true,
      "children": [{"type": "ImageView", "name": "imgClass01", "position": [0, 3336], "anchor": [0, 1]}]
    })");
    auto* view =
        dynamic_cast<engine::ui::ScrollView*>(LayoutReader::getInstance()->widgetFromJsonFile(scrollPath));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isBounceEnabled());
    EXPECT_EQ(view->getInnerContainerSize(), Size(640, 3336));
    // The content starts with its top edge at the top of the view: 1036 - 3336 = -2300. At 0 the
    // view would open at the bottom of the content.
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, 1036 - 3336);
    // Asking the view finds the image, though its parent is the inner container. Code that looks
    // up children by name need not know about the container, but code that walks up through
    // getParent() will meet it.
    engine::Node* line = view->getChildByName("imgClass01");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getParent(), view->getInnerContainer());
}

TEST_F(LayoutReaderTest, FrameNamesResolveWithoutATypeAndSheetsListedInTheFileAreLoaded) {
    // A sheet the file names: its frames are added before the widgets are built.
    folder.writePng("sheet.png", 256, 256);
    // The sheet names its picture by bare file name, and both are written to the same folder. The
    // layout below gives the sheet by its full path.
    const std::string sheet = folder.write("extra.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
 <key>frames</key><dict>
  <key>extra_frame.png</key><dict>
   <key>frame</key><string>{{0,0},{33,44}}</string>
   <key>offset</key><string>{0,0}</string>
   <key>rotated</key><false/>
   <key>sourceSize</key><string>{33,44}</string>
  </dict>
 </dict>
 <key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>)");
    const std::string layout = folder.write(
        "Sheet.json", std::string(R"({"type": "Layout", "spriteSheets": [")") + sheet + R"("], "children": [
        {"type": "ImageView", "name": "imgExtra", "image": "extra_frame.png"}]})");
    Widget* root = LayoutReader::getInstance()->widgetFromJsonFile(layout);
    auto* image = dynamic_cast<engine::ui::ImageView*>(Helper::seekWidgetByName(root, "imgExtra"));
    ASSERT_NE(image, nullptr);
    // 33 by 44 is the frame's size, not the 256 by 256 of the whole sheet. The image gave no
    // "imageType", so the name was found among the frames by itself.
    EXPECT_EQ(image->getContentSize(), Size(33, 44));
}

// Two buttons share a name: tag 1 inside the panel "first", tag 2 directly under the root. A
// search level by level would meet tag 2 first.
TEST_F(LayoutReaderTest, SeekWidgetByNameIsDepthFirstPreOrder) {
    const std::string twice = folder.write("Twice.json", R"({"type": "Layout", "children": [
        {"type": "Layout", "name": "first", "children": [{"type": "Button", "name": "btnSame", "tag": 1}]},
        {"type": "Button", "name": "btnSame", "tag": 2}]})");
    Widget* root = LayoutReader::getInstance()->widgetFromJsonFile(twice);
    Widget* found = Helper::seekWidgetByName(root, "btnSame");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getTag(), 1);  // the deeper one comes first: it is reached first
    EXPECT_EQ(Helper::seekWidgetByName(root, "nothing"), nullptr);
    // An empty name finds nothing, although the root and the other widgets include one, the root,
    // that was given no name.
    EXPECT_EQ(Helper::seekWidgetByName(root, ""), nullptr);
    // A null root gives null rather than a crash, so the result of a load can be passed straight
    // into the search.
    EXPECT_EQ(Helper::seekWidgetByName(nullptr, "btnSame"), nullptr);
}

TEST_F(LayoutReaderTest, SingletonsComeBackAfterBeingDestroyed) {
    LayoutReader* reader = LayoutReader::getInstance();
    EXPECT_EQ(LayoutReader::getInstance(), reader);
    reader->widgetFromJsonFile(path);
    // From here on `reader` points to a destroyed object and must not be used.
    LayoutReader::destroyInstance();
    LayoutReader::destroyInstance();  // twice is harmless
    // The new instance is told by its empty cache, not by its address, because a new object may be
    // placed where the old one was. For the same reason the action manager below is only checked
    // for not being null.
    EXPECT_EQ(LayoutReader::getInstance()->getCachedFileCount(), 0u);

    engine::ui::LayoutActionManager* actions = engine::ui::LayoutActionManager::getInstance();
    EXPECT_EQ(engine::ui::LayoutActionManager::getInstance(), actions);
    engine::ui::LayoutActionManager::destroyInstance();
    engine::ui::LayoutActionManager::destroyInstance();
    EXPECT_NE(engine::ui::LayoutActionManager::getInstance(), nullptr);
}

}  // namespace
