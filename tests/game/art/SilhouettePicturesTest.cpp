// Pictures the game colours black stand for something not yet had: a lamp
// not bought, a power-up not owned, a troupe not yet invited, a memo page not
// bought. Black over an opaque tile is a black square; only a shape on a
// transparent ground reads as the lamp, the gift or the figure. The screens
// are built on the saved state that makes them colour pictures black, every
// black picture on them is looked up in its sheet, and each must be a shape:
// much of its rectangle transparent, much of it opaque.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "GameTest.h"
#include "PngFile.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "scenes/ClassScene.h"
#include "scenes/MainScene.h"
#include "scenes/ShopScene.h"

namespace {

// Shares of a picture's rectangle: what a silhouette needs of each.
constexpr double LEAST_TRANSPARENT = 0.2;
constexpr double LEAST_OPAQUE = 0.15;

bool isBlack(const engine::Color3B& c) {
    return c.r == 0 && c.g == 0 && c.b == 0;
}

// Every sprite under `node` coloured black itself, shown or not (a hidden
// page still shows once it opens); labels colour their text, not pictures.
void collectBlackPictures(engine::Node* node, std::vector<engine::Sprite*>& out) {
    if (dynamic_cast<engine::Label*>(node) != nullptr) {
        return;
    }
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node);
        sprite != nullptr && isBlack(sprite->getColor()) && !sprite->isPlaceholder()) {
        out.push_back(sprite);
    }
    for (engine::Node* child : node->getChildren()) {
        collectBlackPictures(child, out);
    }
}

struct Coverage {
    double transparent = 0;
    double opaque = 0;
};

// How much of the sprite's rectangle on its page lets the ground show, and how much hides it.
bool coverageOf(const engine::Sprite& sprite, Coverage& out, std::string& problem) {
    const engine::SpriteFrame* frame = sprite.getSpriteFrame();
    const std::string file = frame != nullptr ? frame->getTexturePath() : sprite.getTextureName();
    test_common::PngPicture page;
    if (!test_common::readPng(GameHarness::assetsDir() + "/" + file, page)) {
        problem = "cannot read " + file;
        return false;
    }
    const engine::Rect rect = frame != nullptr ? frame->getRect()
                                               : engine::Rect(0, 0, static_cast<float>(page.width),
                                                              static_cast<float>(page.height));
    const int x0 = static_cast<int>(rect.getMinX()), y0 = static_cast<int>(rect.getMinY());
    const int x1 = static_cast<int>(rect.getMaxX()), y1 = static_cast<int>(rect.getMaxY());
    if (x0 < 0 || y0 < 0 || x1 > page.width || y1 > page.height || x1 <= x0 || y1 <= y0) {
        problem = "the rectangle lies outside " + file;
        return false;
    }
    int transparent = 0, opaque = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint8_t alpha = page.at(x, y).a;
            transparent += alpha < 8;
            opaque += alpha > 200;
        }
    }
    const double area = static_cast<double>(x1 - x0) * (y1 - y0);
    out.transparent = transparent / area;
    out.opaque = opaque / area;
    return true;
}

class SilhouettePicturesTest : public GameTest {
protected:
    void SetUp() override {
        launchGame();
        // No pop-up of a first visit or a pending story covers the screens.
        for (const char* key : {"show_twitter_dialog", "show_line_dress_dialog", "show_app_release_dialog",
                                "is_roulette_help_dialog", "show_ending"}) {
            setBool(key, true);
        }
    }

    // The black pictures of the running scene, by picture name.
    std::map<std::string, engine::Sprite*> blackPictures() const {
        std::vector<engine::Sprite*> found;
        collectBlackPictures(engine::Director::getInstance()->getRunningScene(), found);
        std::map<std::string, engine::Sprite*> byName;
        for (engine::Sprite* sprite : found) {
            byName.emplace(sprite->getImageName(), sprite);
        }
        return byName;
    }
};

struct Screen {
    const char* name;
    std::function<void(SilhouettePicturesTest&)> build;
    std::set<std::string> mustShowBlack;  // so that the screen tests what it means to
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

// Friend-free access to the fixture's helpers for the table below.
class ScreenBuilder : public SilhouettePicturesTest {
public:
    using SilhouettePicturesTest::enterScene;
    using SilhouettePicturesTest::setBool;
    using SilhouettePicturesTest::setInt;
    using SilhouettePicturesTest::setText;
};

ScreenBuilder& as(SilhouettePicturesTest& t) {
    return static_cast<ScreenBuilder&>(t);
}

const Screen SCREENS[] = {
    {"lamps not bought",
     [](SilhouettePicturesTest& t) {
         as(t).setText("tap_count", "100000000");
         as(t).setInt("fecundity_level", 1);
         as(t).enterScene<ClassScene>(SceneId::Class)->createLampDialog(3);
     },
     {"tapup_icon02.png", "tapup_icon08.png", "tapup_icon_03.png"}},
    {"locked lamp",
     [](SilhouettePicturesTest& t) {
         as(t).setText("tap_count", "0");
         as(t).enterScene<ClassScene>(SceneId::Class)->createLampDialog(8);
     },
     {"tapup_icon_08.png"}},
    {"power-ups not owned",
     [](SilhouettePicturesTest& t) {
         as(t).setInt("reincarnation", 1);
         as(t).enterScene<ShopScene>(SceneId::Shop)->createPowerItemDialog(4);
     },
     {"01item.png", "10item.png", "dialog_item_4.png"}},
    {"troupe not yet invited",
     [](SilhouettePicturesTest& t) {
         as(t).setBool("show_opening_talk", true);
         as(t).enterScene<MainScene>(SceneId::Home)->createClassesDialog(1);
     },
     {"chara01_on.png"}},
    {"memo page not bought",
     [](SilhouettePicturesTest& t) { as(t).enterScene<ClassScene>(SceneId::Class)->createMemoDialog(2); },
     {"02_memo01.png"}},
};

class SilhouetteScreenTest : public SilhouettePicturesTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(SilhouetteScreenTest, EveryBlackPictureIsAShapeOnATransparentGround) {
    GetParam().build(*this);
    game.advance(0.5);
    const std::map<std::string, engine::Sprite*> black = blackPictures();
    for (const std::string& name : GetParam().mustShowBlack) {
        EXPECT_TRUE(black.count(name)) << name << " is not shown black";
    }
    for (const auto& [name, sprite] : black) {
        SCOPED_TRACE(name);
        Coverage coverage;
        std::string problem;
        ASSERT_TRUE(coverageOf(*sprite, coverage, problem)) << problem;
        EXPECT_GE(coverage.transparent, LEAST_TRANSPARENT) << "coloured black, it shows as a filled tile";
        EXPECT_GE(coverage.opaque, LEAST_OPAQUE) << "coloured black, it shows almost nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SilhouetteScreenTest, ::testing::ValuesIn(SCREENS), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += name.empty() || c[-1] == ' ' ? static_cast<char>(std::toupper(*c)) : *c;
        }
    }
    return name;
});

}  // namespace
