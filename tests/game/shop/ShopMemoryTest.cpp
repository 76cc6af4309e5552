// The memories gallery: unlocked pictures as thumbnails that open the picture dialog.

#include "ShopFixture.h"

namespace {

TEST_F(ShopTest, WithNoPictureUnlockedNoMemoryReacts) {
    RecordingShop* shop = enterShop();
    scrollToBottom(shop);
    for (int i = 0; i < CLASS_COUNT; ++i) {
        EXPECT_EQ(button(shop->memoryPanel, indexedName("btnItem%02d", i))->getNormalImageName(),
                  "box_off.png");
    }
    game.tap(shop->memoryPanel->getName() + "/btnItem00");
    EXPECT_TRUE(shop->pictureDialogs.empty());
}

TEST_F(ShopTest, AnUnlockedPictureShowsItsThumbnailAndOpensItsDialog) {
    setBool(SavedKeys::classPicture(3), true);
    RecordingShop* shop = enterShop();
    engine::ui::Button* third = button(shop->memoryPanel, "btnItem02");
    EXPECT_EQ(third->getNormalImageName(), "box_on.png");
    ASSERT_EQ(third->getChildren().size(), 1u);
    EXPECT_EQ(button(shop->memoryPanel, "btnItem01")->getNormalImageName(), "box_off.png");

    scrollToBottom(shop);
    const int presses = effectPlays(21);
    game.tap(shop->memoryPanel->getName() + "/btnItem02");
    EXPECT_EQ(shop->pictureDialogs, std::vector<int>{3});
    EXPECT_EQ(effectPlays(21), presses + 1);
    EXPECT_EQ(third->getScale(), 1.0f);
}

}  // namespace
