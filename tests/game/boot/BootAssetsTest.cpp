#include <gtest/gtest.h>

#include <cstdio>

#include "GameHarness.h"
#include "app/LoadingScene.h"
#include "core/IndexedName.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"

// The sheets the scenes preload, and the frames the base layer asks for.
TEST(BootAssets, EverySheetLoadsAndHoldsTheFramesTheCodeNames) {
    GameHarness game;
    game.launch();
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    for (const char* sheet :
         {LoadingScene::SHEET, "layoutdata/classes/classes.plist", "layoutdata/classes/class_icon.plist",
          "layoutdata/common/memo.plist", "layoutdata/common/memories.plist",
          "layoutdata/common/namelist_chara.plist", "layoutdata/common/namelist_lamp.plist",
          "layoutdata/common/button_box.plist", "layoutdata/item/item_dialog.plist",
          "layoutdata/common/namelist_item.plist", "layoutdata/common/namelist_t_item.plist"}) {
        EXPECT_TRUE(cache.addSpriteFramesWithFile(sheet)) << sheet;
    }
    EXPECT_NE(cache.findSpriteFrame("big_unit.png"), nullptr);
    for (int n = 1; n <= 10; ++n) {
        EXPECT_NE(cache.findSpriteFrame(indexedName("%02dchara_a.png", n)), nullptr) << n;
        EXPECT_NE(cache.findSpriteFrame(indexedName("%02dchara_b.png", n)), nullptr) << n;
    }
}

TEST(BootAssets, LayoutsAndTheLoadingAnimationHoldWhatTheCodeLooksUp) {
    GameHarness game;
    game.launch();
    EXPECT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(LoadingScene::EXPORT));
    auto loading = engine::ArmatureDataManager::getInstance()->getArmatureData(LoadingScene::ARMATURE);
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->movements.empty());

    engine::ui::Widget* header =
        engine::ui::LayoutReader::getInstance()->widgetFromJsonFile("layoutdata/Header.json");
    EXPECT_EQ(header->getContentSize(), engine::Size(640, 110));
    engine::ui::Widget* layoutHeader = engine::ui::Helper::seekWidgetByName(header, "layoutHeader");
    ASSERT_NE(layoutHeader, nullptr);
    EXPECT_EQ(layoutHeader->getContentSize(), header->getContentSize());
    EXPECT_NE(engine::ui::Helper::seekWidgetByName(header, "btnHelp"), nullptr);
    EXPECT_NE(engine::ui::Helper::seekWidgetByName(header, "btnSetting"), nullptr);

    engine::ui::Widget* interstitial =
        engine::ui::LayoutReader::getInstance()->widgetFromJsonFile("layoutdata/InterstitialLayer.json");
    EXPECT_NE(engine::ui::Helper::seekWidgetByName(interstitial, "btnClose"), nullptr);
}
