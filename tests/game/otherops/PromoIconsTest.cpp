// The row of cross-promotion icons: which icon each slot draws (the device
// seed, the two generators, slot 1's fixed icon), where the items stand, and
// the tap that opens an icon's address.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "OtherOpsFixture.h"
#include "ScratchFolder.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

using engine::ui::Menu;
using engine::ui::MenuItemSprite;

std::string urlOf(int icon) {
    char url[64];
    std::snprintf(url, sizeof url, "https://apps.example.com/promo/%02d", icon);
    return url;
}

// The draws of one row on an empty layer, worked out from the rule itself:
// the device's number seeds a Mersenne Twister; its first output modulo
// 2^31 - 1 (0 becomes 1) seeds the minimal-standard generator; icons 0 to 10
// are drawn with weights 1 to 11, slot 1 takes icon 3 while it is not
// placed, and a placed icon is drawn again.
std::vector<int> expectedRow(uint32_t deviceNumber) {
    std::mt19937 twister(deviceNumber);
    uint32_t seed = static_cast<uint32_t>(twister()) % 2147483647u;
    std::minstd_rand generator(seed == 0 ? 1 : seed);
    std::discrete_distribution<int> draw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    std::vector<int> row;
    std::set<int> placed;
    for (int slot = 0; slot < 4; ++slot) {
        int icon = 0;
        do {
            icon = draw(generator);
            if (slot == 1 && !placed.count(3))
                icon = 3;
        } while (placed.count(icon));
        placed.insert(icon);
        row.push_back(icon);
    }
    return row;
}

// The first device number from `from` whose row has `wanted` in slot 0.
uint32_t deviceNumberWithFirstIcon(int wanted, uint32_t from = 1) {
    for (uint32_t n = from;; ++n) {
        if (expectedRow(n).front() == wanted)
            return n;
    }
}

class PromoIconsTest : public OtherOpsTest {
protected:
    // A layer of its own above the scene, so the tab bar does not cover the icons.
    engine::Layer* iconLayer() {
        engine::Layer* target = engine::Layer::create();
        layer->getScene()->addChild(target, 100);
        return target;
    }

    // The menus `showQuilIcon` added to `target`, with their one item each.
    static std::vector<MenuItemSprite*> itemsOn(engine::Node* target) {
        std::vector<MenuItemSprite*> items;
        for (engine::Node* child : target->getChildren()) {
            auto* menu = dynamic_cast<Menu*>(child);
            if (menu == nullptr || menu->getChildrenCount() != 1)
                continue;
            if (auto* item = dynamic_cast<MenuItemSprite*>(menu->getChildren().front()))
                items.push_back(item);
        }
        return items;
    }

    static int iconOf(MenuItemSprite* item) {
        auto* sprite = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        int icon = -1;
        if (sprite != nullptr)
            std::sscanf(sprite->getSpriteFrameName().c_str(), "icons/%d.png", &icon);
        return icon;
    }

    void showRow(engine::Layer* target, uint32_t deviceNumber) {
        engine::Random::queue({deviceNumber});
        layer->showQuilIcon(target);
        EXPECT_EQ(engine::Random::queued(), 0u) << "the row takes exactly one number from the device";
    }

    // Taps the centre of an item as drawn on the screen.
    void tapItem(MenuItemSprite* item) {
        const engine::Size& size = item->getContentSize();
        const engine::Vec2 centre = item->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        game.touch(centre.x, centre.y);
        game.advance(1.0 / 60);
    }
};

TEST_F(PromoIconsTest, FourSlotsShowTheDrawnIconsInARowAlongTheBottom) {
    for (uint32_t deviceNumber : {1u, 2u, 77u, 123456789u, 4294967295u}) {
        SCOPED_TRACE(deviceNumber);
        engine::Layer* target = iconLayer();
        layer->promoIconShown.clear();
        layer->promoIconUrls.clear();
        showRow(target, deviceNumber);

        const std::vector<int> expected = expectedRow(deviceNumber);
        const std::vector<MenuItemSprite*> items = itemsOn(target);
        ASSERT_EQ(items.size(), 4u);
        for (int slot = 0; slot < 4; ++slot) {
            MenuItemSprite* item = items[slot];
            EXPECT_EQ(item->getTag(), slot);
            EXPECT_EQ(iconOf(item), expected[slot]);
            EXPECT_EQ(item->getSelectedImage(), item->getNormalImage());
            EXPECT_FLOAT_EQ(item->getScale(), 0.7f);
            EXPECT_EQ(item->getAnchorPoint(), engine::Vec2(0, 0));
            EXPECT_EQ(item->getPosition(), engine::Vec2(87.0f * slot + 10, 10));
            EXPECT_EQ(item->getParent()->getPosition(), engine::Vec2(0, 0));
            EXPECT_TRUE(item->getParent()->isVisible());
            EXPECT_EQ(layer->promoIconShown.count(std::to_string(expected[slot])), 1u);
            EXPECT_EQ(layer->promoIconUrls[std::to_string(slot)].asString(), urlOf(expected[slot]));
        }
        EXPECT_EQ(expected[1], 3) << "slot 1 shows icon 3 unless slot 0 took it";
        EXPECT_EQ(layer->promoIconShown.size(), 4u);
        target->removeFromParent();
    }
}

TEST_F(PromoIconsTest, WhenSlotZeroTakesIconThreeSlotOneDrawsLikeTheOthers) {
    const uint32_t deviceNumber = deviceNumberWithFirstIcon(3);
    engine::Layer* target = iconLayer();
    showRow(target, deviceNumber);

    const std::vector<MenuItemSprite*> items = itemsOn(target);
    ASSERT_EQ(items.size(), 4u);
    std::set<int> icons;
    for (MenuItemSprite* item : items)
        icons.insert(iconOf(item));
    EXPECT_EQ(iconOf(items[0]), 3);
    EXPECT_NE(iconOf(items[1]), 3);
    EXPECT_EQ(icons.size(), 4u);
    EXPECT_EQ(iconOf(items[1]), expectedRow(deviceNumber)[1]);
}

TEST_F(PromoIconsTest, RowsOnOneLayerNeverRepeatAnIconAndStopWhenAllArePlaced) {
    engine::Layer* target = iconLayer();
    showRow(target, 5);
    showRow(target, 6);
    EXPECT_EQ(itemsOn(target).size(), 8u);
    EXPECT_EQ(layer->promoIconShown.size(), 8u);

    // Only three icons are left for four slots: the last slot stays empty
    // instead of drawing for ever.
    showRow(target, 7);
    const std::vector<MenuItemSprite*> items = itemsOn(target);
    ASSERT_EQ(items.size(), 11u);
    std::set<int> icons;
    for (MenuItemSprite* item : items)
        icons.insert(iconOf(item));
    EXPECT_EQ(icons.size(), 11u);
    EXPECT_EQ(logged("Common::showQuilIcon: all 11 icons are placed").size(), 1u);
}

TEST_F(PromoIconsTest, ATapOnAnIconOpensTheAddressOfItsSlot) {
    engine::Layer* target = iconLayer();
    showRow(target, 42);
    const std::vector<int> expected = expectedRow(42);
    const std::vector<MenuItemSprite*> items = itemsOn(target);
    ASSERT_EQ(items.size(), 4u);

    tapItem(items[2]);
    tapItem(items[0]);
    EXPECT_EQ(pages(), (std::vector<std::string>{urlOf(expected[2]), urlOf(expected[0])}));
}

TEST_F(PromoIconsTest, AnIconWithoutAnAddressLogsAndItsTapOpensNothing) {
    // A first row with every address; then a second row on the same layer,
    // read from an address list that has only icon 3's, which the first row
    // has already placed.
    engine::Layer* target = iconLayer();
    showRow(target, 9);
    ASSERT_EQ(layer->promoIconUrls.size(), 4u);
    test_common::ScratchFolder folder("promo-icons");
    folder.write("iconUrl.plist",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                 "<key>3</key><string>https://apps.example.com/promo/03</string></dict></plist>\n");
    auto& files = engine::FileUtils::getInstance();
    const std::string assets = files.getAssetRoot();
    files.setAssetRoot(folder.path());
    engine::Layer* second = iconLayer();
    showRow(second, 10);
    files.setAssetRoot(assets);

    const std::vector<MenuItemSprite*> items = itemsOn(second);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(logged("iconUrl.plist has no address for icon").size(), 4u);
    // No address of the first row stays behind under another icon.
    EXPECT_TRUE(layer->promoIconUrls.empty());
    for (MenuItemSprite* item : items)
        tapItem(item);
    EXPECT_TRUE(pages().empty());
    EXPECT_EQ(logged("has no address; nothing opens").size(), 4u);
}

TEST_F(PromoIconsTest, ATapFromASlotWithNoAddressOrFromNoIconOpensNothing) {
    engine::Node* stray = engine::Node::create();
    stray->setTag(2);
    layer->tapIcon(stray);
    layer->tapIcon(nullptr);
    EXPECT_TRUE(pages().empty());
    EXPECT_EQ(logged("Common::tapIcon:").size(), 2u);
}

}  // namespace
