/*
 * Checks the asset files against what the game's code asks of them: sheets, frames, the loading
 * animation and the widgets of two layouts. The first two tests launch the game through
 * GameHarness and then load through the engine's own singletons, so a lookup there takes the same
 * road as in play. The last test runs no game. It walks the assets folder, parses the property
 * lists, and compares each sheet's frame rectangles with one another and with the page size that
 * pngSize reads from the picture.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "GameHarness.h"
#include "app/LoadingScene.h"
#include "core/IndexedName.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Value.h"
#include "engine/files/PropertyList.h"
#include "engine/render/GeometryText.h"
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
        // EXPECT rather than ASSERT, so one sheet that fails to load does not hide the others; the
        // path is printed to tell them apart.
        EXPECT_TRUE(cache.addSpriteFramesWithFile(sheet)) << sheet;
    }
    EXPECT_NE(cache.findSpriteFrame("big_unit.png"), nullptr);
    // The number is padded to two digits: n = 1 asks for "01chara_a.png", n = 10 for
    // "10chara_a.png".
    for (int n = 1; n <= 10; ++n) {
        EXPECT_NE(cache.findSpriteFrame(indexedName("%02dchara_a.png", n)), nullptr) << n;
        EXPECT_NE(cache.findSpriteFrame(indexedName("%02dchara_b.png", n)), nullptr) << n;
    }
}

TEST(BootAssets, LayoutsAndTheLoadingAnimationHoldWhatTheCodeLooksUp) {
    GameHarness game;
    game.launch();
    EXPECT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(LoadingScene::EXPORT));
    // The data is looked up by armature name, so the export file has to be added first.
    auto loading = engine::ArmatureDataManager::getInstance()->getArmatureData(LoadingScene::ARMATURE);
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->movements.empty());

    engine::ui::Widget* header =
        engine::ui::LayoutReader::getInstance()->widgetFromJsonFile("layoutdata/Header.json");
    EXPECT_EQ(header->getContentSize(), engine::Size(640, 110));
    engine::ui::Widget* layoutHeader = engine::ui::Helper::seekWidgetByName(header, "layoutHeader");
    // Must end the test on null, because the next line reads the widget's size. The buttons below
    // are only compared with null, so EXPECT is enough for them.
    ASSERT_NE(layoutHeader, nullptr);
    EXPECT_EQ(layoutHeader->getContentSize(), header->getContentSize());
    EXPECT_NE(engine::ui::Helper::seekWidgetByName(header, "btnHelp"), nullptr);
    EXPECT_NE(engine::ui::Helper::seekWidgetByName(header, "btnSetting"), nullptr);

    engine::ui::Widget* interstitial =
        engine::ui::LayoutReader::getInstance()->widgetFromJsonFile("layoutdata/InterstitialLayer.json");
    EXPECT_NE(engine::ui::Helper::seekWidgetByName(interstitial, "btnClose"), nullptr);
}

namespace {

// Width and height from a PNG's header, or (0, 0) when the file is no PNG.
engine::Size pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A PNG opens with 8 signature bytes, then the first chunk's length and type (4 each), its
    // width and its height: 24 bytes in all.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // A file shorter than 24 bytes leaves the stream failed, and so does one that could not be
    // opened; both give (0, 0).
    if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G')
        return {};
    // PNG numbers are stored highest byte first. The bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
    auto word = [&](int at) {
        return static_cast<float>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                                  header[at + 3]);
    };
    return {word(16), word(20)};
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one ending at
// x = 10 and one starting at x = 10 pass.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.origin.x < b.getMaxX() && b.origin.x < a.getMaxX() && a.origin.y < b.getMaxY() &&
           b.origin.y < a.getMaxY();
}

}  // namespace

// Every sheet of the pack gives each frame a rectangle of its own inside the
// page, as large as the frame, so that a sprite never shows a neighbour's pixels.
TEST(BootAssets, EverySheetFrameHasARectangleOfItsOwnOnItsPage) {
    // Counted so that the test cannot pass by finding nothing to check.
    int sheets = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GameHarness::assetsDir())) {
        if (entry.path().extension() != ".plist")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first iterator are needed; without them the line would
        // declare a function instead of a string.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::Value root;
        std::string error;
        ASSERT_TRUE(engine::PropertyList::parse(bytes, root, error)) << entry.path() << ": " << error;
        const engine::ValueMap& top = root.asValueMap();
        // Property lists of other kinds have no "frames" and are neither checked nor counted.
        if (top.count("frames") == 0)
            continue;
        ++sheets;
        const std::string sheet = entry.path().string();
        const std::string texture = top.at("metadata").asValueMap().at("textureFileName").asString();
        // The page's name is taken relative to the sheet's own folder, not to the assets folder.
        const engine::Size page = pngSize((entry.path().parent_path() / texture).string());
        ASSERT_GT(page.width, 0) << sheet << " has no page " << texture;

        // Starts empty for each sheet, since rectangles on different pages may well have the same
        // coordinates.
        std::vector<std::pair<std::string, engine::Rect>> placed;
        for (const auto& [name, value] : top.at("frames").asValueMap()) {
            const engine::ValueMap& frame = value.asValueMap();
            engine::Rect rect;
            engine::Size source;
            ASSERT_TRUE(engine::parseRectText(frame.at("frame").asString(), rect)) << sheet << " " << name;
            ASSERT_TRUE(engine::parseSizeText(frame.at("sourceSize").asString(), source))
                << sheet << " " << name;
            // With no frame turned on its side, the rectangle's width and height can be compared
            // directly with those of the source.
            EXPECT_FALSE(frame.at("rotated").asBool()) << sheet << " " << name;
            EXPECT_EQ(rect.size, source) << sheet << " " << name;
            EXPECT_TRUE(rect.origin.x >= 0 && rect.origin.y >= 0 && rect.getMaxX() <= page.width &&
                        rect.getMaxY() <= page.height)
                << sheet << " " << name << " lies outside its page";
            // Comparing only with the frames placed before checks each pair once and never a frame
            // with itself: four frames make 0 + 1 + 2 + 3 = 6 comparisons.
            for (const auto& [other, otherRect] : placed)
                EXPECT_FALSE(overlap(rect, otherRect)) << sheet << ": " << name << " overlaps " << other;
            placed.emplace_back(name, rect);
        }
    }
    // A lower bound, so new sheets may be added without touching the test.
    EXPECT_GE(sheets, 28);
}
