// Menus of sprite items: what a press calls, which image a held touch shows,
// and where a menu stands among the other touch targets.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

using engine::Sprite;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::Menu;
using engine::ui::MenuItemSprite;

class MenuTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        addFrame("icon.png", 80, 60);
        addFrame("icon_on.png", 80, 60);
    }

    // An item of the two frames at `at` (anchor (0, 0)) with `tag`, whose presses are logged by tag.
    MenuItemSprite* makeItem(int tag, const Vec2& at) {
        // The callback reads the tag at the moment of the press, so setting the tag after create()
        // is early enough. It takes the sender to be a node, which holds because the item passes
        // itself. It also captures the fixture, which must outlive the item's last press.
        auto* item = MenuItemSprite::create(
            Sprite::createWithSpriteFrameName("icon.png"), Sprite::createWithSpriteFrameName("icon_on.png"),
            [this](engine::Ref* sender) { presses.push_back(static_cast<engine::Node*>(sender)->getTag()); });
        item->setTag(tag);
        item->setAnchorPoint(Vec2(0, 0));
        item->setPosition(at);
        return item;
    }

    // Both halves are needed: an item showing its two images at once, or neither, does not count
    // as selected. The item must have a selected image, so this is not for items created with
    // nullptr in its place.
    static bool showsSelected(MenuItemSprite* item) {
        return item->getSelectedImage()->isVisible() && !item->getNormalImage()->isVisible();
    }

    std::vector<int> presses;
};

TEST_F(MenuTest, ATapOnAnItemCallsItsCallbackWithTheItem) {
    // Both items are 80 by 60. The first covers x 10..90 and the second x 100..180, both y 10..70,
    // so x 95 falls in the gap and y 80 above the second.
    Menu* menu = Menu::createWithItems({makeItem(0, Vec2(10, 10)), makeItem(1, Vec2(100, 10))});
    scene->addChild(menu);

    tap(Vec2(140, 40));
    tap(Vec2(20, 20));
    tap(Vec2(95, 40));   // between the two
    tap(Vec2(140, 80));  // above the second
    EXPECT_EQ(presses, (std::vector<int>{1, 0}));
}

TEST_F(MenuTest, TheItemTakesItsNormalImagesSizeAndPlacesBothImagesAtItsOrigin) {
    MenuItemSprite* item = makeItem(0, Vec2(10, 10));
    EXPECT_EQ(item->getContentSize(), engine::Size(80, 60));
    for (engine::Node* image : {item->getNormalImage(), item->getSelectedImage()}) {
        EXPECT_EQ(image->getParent(), item);
        EXPECT_EQ(image->getPosition(), Vec2(0, 0));
        EXPECT_EQ(image->getAnchorPoint(), Vec2(0, 0));
    }
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_FALSE(item->getSelectedImage()->isVisible());
}

TEST_F(MenuTest, AHeldTouchShowsTheSelectedImageOfTheItemUnderIt) {
    MenuItemSprite* left = makeItem(0, Vec2(10, 10));
    MenuItemSprite* right = makeItem(1, Vec2(100, 10));
    scene->addChild(Menu::createWithItems({left, right}));

    dispatcher()->dispatchTouchBegan(0, Vec2(20, 20));
    EXPECT_TRUE(showsSelected(left));
    EXPECT_FALSE(showsSelected(right));

    // Sliding off the item takes its selection back at once, while the touch is still held.
    dispatcher()->dispatchTouchMoved(0, Vec2(300, 300));
    EXPECT_FALSE(showsSelected(left));

    // The touch began on the left item, yet the right one takes it over: the press goes to the
    // item under the finger at release, not to the one first touched.
    dispatcher()->dispatchTouchMoved(0, Vec2(120, 20));
    EXPECT_FALSE(showsSelected(left));
    EXPECT_TRUE(showsSelected(right));

    dispatcher()->dispatchTouchEnded(0, Vec2(120, 20));
    EXPECT_FALSE(showsSelected(right));
    EXPECT_EQ(presses, (std::vector<int>{1}));
}

// The first touch ends far from the item. The second is cancelled right on it, so there it is the
// cancelling, not the place, that prevents the press. Either way the normal image must come back.
TEST_F(MenuTest, AReleaseOffEveryItemOrACancelPressesNothing) {
    MenuItemSprite* item = makeItem(0, Vec2(10, 10));
    scene->addChild(Menu::createWithItem(item));

    dispatcher()->dispatchTouchBegan(0, Vec2(20, 20));
    dispatcher()->dispatchTouchEnded(0, Vec2(300, 300));
    dispatcher()->dispatchTouchBegan(0, Vec2(20, 20));
    dispatcher()->dispatchTouchCancelled(0, Vec2(20, 20));
    EXPECT_FALSE(showsSelected(item));
    EXPECT_TRUE(presses.empty());
}

// Selecting hides one image and shows the other. When both are the same sprite, doing that blindly
// could leave it hidden, so it must be visible during the touch and after it. The sprite is also
// added as a child only once.
TEST_F(MenuTest, OneSpriteAsBothImagesStaysShownAndStillPresses) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("icon.png");
    auto* item = MenuItemSprite::create(sprite, sprite, [this](engine::Ref*) { presses.push_back(7); });
    item->setAnchorPoint(Vec2(0, 0));
    scene->addChild(Menu::createWithItem(item));
    EXPECT_EQ(item->getChildrenCount(), 1u);

    dispatcher()->dispatchTouchBegan(0, Vec2(20, 20));
    EXPECT_TRUE(sprite->isVisible());
    dispatcher()->dispatchTouchEnded(0, Vec2(20, 20));
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(presses, (std::vector<int>{7}));
}

TEST_F(MenuTest, AScaledItemIsHitWhereItIsDrawn) {
    MenuItemSprite* item = makeItem(0, Vec2(10, 10));
    item->setScale(0.5f);  // covers x 10..50, y 10..40
    scene->addChild(Menu::createWithItem(item));
    // Inside the unscaled 80 by 60 area but outside the drawn one, so it must miss. The next tap,
    // (45, 35), lies in both.
    tap(Vec2(60, 45));
    tap(Vec2(45, 35));
    EXPECT_EQ(presses, (std::vector<int>{0}));
}

TEST_F(MenuTest, AnItemClippedAwayByAScrollingPanelIsNotHit) {
    auto* panel = engine::ui::Layout::create();
    panel->setAnchorPoint(Vec2(0, 0));
    panel->setContentSize(engine::Size(50, 300));  // x 0..50
    panel->setClippingEnabled(true);
    scene->addChild(panel);
    panel->addChild(Menu::createWithItem(makeItem(0, Vec2(10, 10))));  // x 10..90
    // Within the item but right of the panel's edge at x 50, where the item is not drawn. The
    // second tap, at x 30, is within both.
    tap(Vec2(70, 40));
    tap(Vec2(30, 40));
    EXPECT_EQ(presses, (std::vector<int>{0}));
}

// The callback takes the menu out of the scene while the menu is still handling the touch, so menu
// and item must last until that call has returned. The two frames afterwards give a late use of
// either a chance to show. The item also has no selected image, which must not disturb the touch.
TEST_F(MenuTest, AnItemCallbackMayRemoveTheWholeMenu) {
    Menu* menu = Menu::create();
    auto* item = MenuItemSprite::create(Sprite::createWithSpriteFrameName("icon.png"), nullptr,
                                        [&menu](engine::Ref*) { menu->removeFromParent(); });
    item->setAnchorPoint(Vec2(0, 0));
    menu->addChild(item);
    scene->addChild(menu);
    tap(Vec2(20, 20));
    runFrames(2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// Where the touch lands, with a button under the menu's item.
struct OrderStage {
    Menu* menu;
    MenuItemSprite* item;
    Button* button;
    // Another item at the same spot, pressing with its tag.
    std::function<MenuItemSprite*(int tag)> makeItem;
};

// `arrange` runs once the button and the menu are in the scene. `menuPresses` lists the tags
// expected from the menu, and `buttonEvents` what the button's journal must hold: "BE" if it got
// the tap, "" if it did not.
struct OrderCase {
    const char* name;
    std::function<void(OrderStage&)> arrange;
    Vec2 at;
    std::vector<int> menuPresses;
    const char* buttonEvents;
};

std::ostream& operator<<(std::ostream& out, const OrderCase& c) {
    return out << c.name;
}

class MenuTouchOrder : public MenuTest, public ::testing::WithParamInterface<OrderCase> {};

// Starts with the menu at order 2 above the button at order 1. The button covers 0..200 both ways,
// and so the whole item with it: wherever the menu lets a touch through, the button is there to
// take it.
TEST_P(MenuTouchOrder, TheTouchReachesTheExpectedTarget) {
    Button* button = Button::create();
    button->setContentSize(engine::Size(200, 200));
    button->setAnchorPoint(Vec2(0, 0));
    scene->addChild(button, 1);
    MenuItemSprite* item = makeItem(0, Vec2(10, 10));
    Menu* menu = Menu::createWithItem(item);
    scene->addChild(menu, 2);
    // The extra item uses the position of the first, so the two overlap completely.
    OrderStage stage{menu, item, button, [this](int tag) { return makeItem(tag, Vec2(10, 10)); }};
    GetParam().arrange(stage);

    ui_test::TouchJournal journal;
    journal.attach(button);
    tap(GetParam().at);
    EXPECT_EQ(presses, GetParam().menuPresses);
    EXPECT_EQ(journal.events, std::string(GetParam().buttonEvents));
}

// Inside the item (x 10..90, y 10..70) and the button alike, so position alone does not decide who
// gets the tap.
const Vec2 ON_ITEM(20, 20);

// In each row exactly one side gets the tap. The menu keeps it only when a visible, enabled item
// is hit: beside the items, or with menu or item hidden or disabled, the tap falls through to the
// button. Opacity 0 is not hiding, so such a menu still presses. Raising the button to order 3
// puts it above the menu's 2. Of two items at one spot, the one added later, with tag 1, wins.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuTouchOrder,
    ::testing::Values(
        OrderCase{"menu_above_swallows", [](OrderStage&) {}, ON_ITEM, {0}, ""},
        OrderCase{"beside_the_items_goes_below", [](OrderStage&) {}, Vec2(150, 150), {}, "BE"},
        OrderCase{"button_above_wins", [](OrderStage& s) { s.button->setLocalZOrder(3); }, ON_ITEM, {}, "BE"},
        OrderCase{"hidden_menu", [](OrderStage& s) { s.menu->setVisible(false); }, ON_ITEM, {}, "BE"},
        OrderCase{"hidden_item", [](OrderStage& s) { s.item->setVisible(false); }, ON_ITEM, {}, "BE"},
        OrderCase{"disabled_menu", [](OrderStage& s) { s.menu->setEnabled(false); }, ON_ITEM, {}, "BE"},
        OrderCase{"disabled_item", [](OrderStage& s) { s.item->setEnabled(false); }, ON_ITEM, {}, "BE"},
        OrderCase{
            "opacity_zero_still_presses", [](OrderStage& s) { s.menu->setOpacity(0); }, ON_ITEM, {0}, ""},
        OrderCase{"off_the_scene_presses_nothing",
                  [](OrderStage& s) { s.menu->removeFromParent(); },
                  ON_ITEM,
                  {},
                  "BE"},
        OrderCase{"topmost_of_overlapping_items",
                  [](OrderStage& s) { s.menu->addChild(s.makeItem(1)); },
                  ON_ITEM,
                  {1},
                  ""}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

}  // namespace
