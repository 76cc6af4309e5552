// The memories gallery: unlocked pictures as thumbnails that open the picture dialog.

#include "ShopFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"

namespace {

// The sprite frames a panel shows directly.
std::vector<std::string> pictureFrames(engine::Node* panel) {
    // Looks at direct children alone, in child order, and skips nodes that are not sprites. The
    // panel must not be null; one without sprites gives an empty list.
    std::vector<std::string> frames;
    for (engine::Node* child : panel->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
            frames.push_back(sprite->getSpriteFrameName());
        }
    }
    return frames;
}

TEST_F(ShopTest, WithNoPictureUnlockedNoMemoryReacts) {
    ShopScene* shop = enterShop();
    // The grid lies low in the scroll content, so it is brought into view before the tap.
    scrollToBottom(shop);
    for (int i = 0; i < CLASS_COUNT; ++i) {
        EXPECT_EQ(button(shop->memoryPanel, indexedName("btnItem%02d", i))->getNormalImageName(),
                  "box_off.png");
    }
    game.tap(shop->memoryPanel->getName() + "/btnItem00");
    EXPECT_EQ(dialogsNamed(shop, "dialogPicture"), 0);
}

TEST_F(ShopTest, AnUnlockedPictureShowsItsThumbnailAndOpensItsDialog) {
    // Pictures count from 1 and cells from 0: picture 3 belongs to btnItem02 and shows
    // memories_03.png.
    setBool(SavedKeys::classPicture(3), true);
    ShopScene* shop = enterShop();
    engine::ui::Button* third = button(shop->memoryPanel, "btnItem02");
    EXPECT_EQ(third->getNormalImageName(), "box_on.png");
    // The thumbnail is the cell's single child, so no locked-state icon is left beside it.
    ASSERT_EQ(third->getChildren().size(), 1u);
    EXPECT_EQ(button(shop->memoryPanel, "btnItem01")->getNormalImageName(), "box_off.png");

    scrollToBottom(shop);
    const int presses = effectPlays(21);
    game.tap(shop->memoryPanel->getName() + "/btnItem02");
    // An assert, because the next check looks the dialog up by name and reads its panel without
    // testing for null.
    ASSERT_EQ(dialogsNamed(shop, "dialogPicture"), 1);
    EXPECT_EQ(pictureFrames(widget(shop->getChildByName("dialogPicture"), "imgDialog")),
              std::vector<std::string>{"memories_03.png"});
    EXPECT_EQ(effectPlays(21), presses + 1);
    // The cell is back at full size, so pressing it leaves no lasting change of scale.
    EXPECT_EQ(third->getScale(), 1.0f);
}

// No shop build makes the countdown grid; a panel of seven locked cells put
// on the scene stands where it would be.
TEST_F(ShopTest, ACountdownCellOpensTheCountdownNoticeOfItsNumber) {
    ShopScene* shop = enterShop();
    engine::ui::Layout* panel = engine::ui::Layout::create();
    panel->setName("countdownPanel");
    panel->setContentSize(engine::Size(640, 400));
    panel->setPosition(0, 400);
    for (int i = 0; i < 7; ++i) {
        engine::ui::Button* cell = shop->getBaseButton();
        cell->setName(indexedName("btnItem%02d", i));
        // Four cells to a row, 160 apart both ways: cell 4 starts the second row at (80, 140) and
        // cell 6 ends it at (400, 140).
        cell->setPosition(80.0f + static_cast<float>(i % 4) * 160, 300.0f - static_cast<float>(i / 4) * 160);
        panel->addChild(cell);
    }
    shop->addChild(panel, Z_POPUP);
    // setShopCountdownEvent takes no panel, so the member is set first. After the call cell 4
    // shows the unlocked box and reacts to a tap.
    shop->countdownPanel = panel;
    shop->setShopCountdownEvent();
    EXPECT_EQ(button(panel, "btnItem04")->getNormalImageName(), "box_on.png");

    const int presses = effectPlays(21);
    ASSERT_TRUE(game.tap("countdownPanel/btnItem04"));
    EXPECT_EQ(effectPlays(21), presses + 1);
    ASSERT_EQ(dialogsNamed(shop, "dialogCountdown"), 1);
    // Cell index 4 is countdown number 5, hence the picture name.
    EXPECT_EQ(pictureFrames(widget(shop->getChildByName("dialogCountdown"), "imgDialog")),
              std::vector<std::string>{"img_countdown05.png"});
}

}  // namespace
