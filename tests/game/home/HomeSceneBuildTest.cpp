/*
 * Builds the home scene from a saved state and checks what the build puts there: the scroll view
 * and its lines, the figures, the tap target, the walkers and the stories that run at entry. Tests
 * that need a special save write and flush it before enterHome, because the build reads it. Some
 * call enterHome twice to see what one entry leaves for the next; each call gives a new scene, so
 * the pointer from the earlier one is dropped.
 */
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/armature/Armature.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ScrollView.h"

TEST_F(HomeTest, TheScrollViewHoldsTheSquareOverTenStackedLines) {
    MainScene* home = enterHome();
    ASSERT_EQ(home->getChildByTag(TAG_SCROLL_VIEW), home->scrollView);
    EXPECT_EQ(home->scrollView->getLocalZOrder(), Z_CONTENT);
    EXPECT_EQ(home->scrollView->getContentSize(), engine::Size(640, 1036));
    EXPECT_EQ(home->scrollView->getInnerContainerSize(), engine::Size(640, 3336));
    EXPECT_EQ(home->scrollView->getAnchorPoint(), engine::Vec2(0, 1));
    // Anchored at its top left corner, the view hangs from y = 1136 down to 1136 - 1036 = 100 and
    // leaves the lowest 100 units free.
    EXPECT_EQ(home->scrollView->getPosition(), engine::Vec2(0, 1136));

    EXPECT_EQ(home->square->getPositionY(), 3336);
    EXPECT_EQ(home->square->getLocalZOrder(), Z_BAR);
    const float squareHeight = home->square->getContentSize().height;
    float bottom = 0;
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        engine::Node* line = home->scrollView->getChildByName(indexedName("imgClass%02d", n));
        ASSERT_NE(line, nullptr) << n;
        const float height = line->getContentSize().height;
        EXPECT_EQ(line->getPositionY(), 3336 - squareHeight - (n - 1) * height) << n;
        bottom = line->getPositionY() - height;
    }
    EXPECT_EQ(bottom, 0) << "the lines fill the container to its bottom";
    ASSERT_NE(home->boostTimeImage, nullptr);
    EXPECT_EQ(home->boostTimeImage->getLocalZOrder(), 550);
    EXPECT_FALSE(home->boostTimeImage->isVisible());
}

TEST_F(HomeTest, ReleasedClassesShowTheirFigureAndOthersTheirPicture) {
    store().setBoolForKey("class1_release", true);
    // Classes 1 and 4 are not neighbours, so a build that went by the number of released classes
    // instead of their own flags would fail.
    store().setBoolForKey("class4_release", true);
    store().flush();
    MainScene* home = enterHome();
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        engine::Node* line = home->scrollView->getChildByName(indexedName("imgClass%02d", n));
        engine::Node* picture =
            engine::ui::Helper::seekWidgetByName(line, "imgClass")->getChildByTag(TAG_LINE_CHARACTER);
        ASSERT_NE(picture, nullptr) << n;
        EXPECT_EQ(picture->getPosition(), engine::Vec2(320, 10));
        EXPECT_EQ(picture->getLocalZOrder(), 1);
        // Both kinds stand under the same tag, place and order, so only the cast tells them apart:
        // a figure is an armature, while a picture gives null here and must be a sprite.
        auto* figure = dynamic_cast<engine::Armature*>(picture);
        if (n == 1 || n == 4) {
            ASSERT_NE(figure, nullptr) << n;
            EXPECT_TRUE(figure->hasData());
            EXPECT_EQ(figure->getAnimation()->getCurrentMovementID(), indexedName("line_chara%02d", n));
        } else {
            EXPECT_EQ(figure, nullptr) << n;
            EXPECT_NE(dynamic_cast<engine::Sprite*>(picture), nullptr) << n;
        }
    }
}

TEST_F(HomeTest, TheTapTargetShowsTheProductionLevelAndTheStageCharactersStand) {
    store().setIntegerForKey("fecundity_level", 6);
    store().flush();
    MainScene* home = enterHome();
    ASSERT_NE(home->tapButton, nullptr);
    EXPECT_EQ(home->tapButton->getNormalImageName(), "tap_06.png");
    // The button sits inside a holder, and it is the holder that is placed on the square, so
    // position and order are read from the parent.
    engine::Node* target = home->tapButton->getParent();
    EXPECT_EQ(target->getParent(), home->square);
    EXPECT_EQ(target->getLocalZOrder(), Z_SQUARE_BUTTON);
    EXPECT_EQ(target->getPosition(), engine::Vec2(320, 20));

    auto* left = dynamic_cast<engine::Armature*>(home->stageChara00);
    auto* right = dynamic_cast<engine::Armature*>(home->stageChara01);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(left->hasData());
    EXPECT_TRUE(right->hasData());
    // The two characters stand 50 units to either side of x = 320, where the tap target is.
    EXPECT_EQ(left->getPosition(), engine::Vec2(270, 110));
    EXPECT_EQ(right->getPosition(), engine::Vec2(370, 110));
    EXPECT_EQ(left->getAnimation()->getCurrentMovementID(), "0");
    EXPECT_EQ(right->getAnimation()->getCurrentMovementID(), "wink") << "the first wink comes with the build";
}

// One way of entering home: the two story flags and the number of walkers expected at the first
// build.
struct EntryCase {
    const char* name;
    bool openingTalkSeen;
    bool recollectionFinished;
    int walkers;
};

class HomeEntryTest : public HomeTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(HomeEntryTest, WalkersEnterOnlyWithoutTheOpeningOrRecollectionStory) {
    store().setBoolForKey("show_opening_talk", GetParam().openingTalkSeen);
    store().flush();
    // Lives in the shared manager and not in the save, so it has to be set before the build. Entry
    // uses it up, which is why it reads false afterwards.
    GameManager::getInstance()->recollectionFinished = GetParam().recollectionFinished;
    MainScene* home = enterHome();
    EXPECT_EQ(walkers(home).size(), static_cast<size_t>(GetParam().walkers));
    EXPECT_FALSE(GameManager::getInstance()->recollectionFinished);
    home = enterHome();
    // The recollection flag is gone by the second build, so that case now gets its 5 walkers. The
    // opening talk is still unseen in the save, so that case stays at 0.
    EXPECT_EQ(walkers(home).size(), GetParam().openingTalkSeen ? 5u : 0u)
        << "the next build takes the usual path";
}

INSTANTIATE_TEST_SUITE_P(Stories, HomeEntryTest,
                         ::testing::Values(EntryCase{"OpeningTalk", false, false, 0},
                                           EntryCase{"AfterRecollection", true, true, 0},
                                           EntryCase{"Usual", true, false, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeTest, TheLinePromotionIsOfferedOnceAfterAReincarnation) {
    store().setIntegerForKey("reincarnation", 1);
    store().flush();
    enterHome();
    // Read with false as default, so true shows that entering home saved the mark that the offer
    // was made.
    EXPECT_TRUE(store().getBoolForKey("show_line_dress_dialog", false));
}

TEST_F(HomeTest, AllPicturesCollectedRunsTheEndingFadeAtEveryEntry) {
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        store().setBoolForKey(indexedName("class%02d_picture", n).c_str(), true);
    }
    store().flush();
    // The fade does not save show_ending itself, so a second entry with the same pictures runs it
    // again.
    for (int entry = 0; entry < 2; ++entry) {
        MainScene* home = enterHome();
        engine::Node* cover = home->getChildByName("endingFade");
        ASSERT_NE(cover, nullptr) << entry;
        EXPECT_EQ(cover->getLocalZOrder(), Z_FADE);
        // The three parts add up to 2.2 s, so 2.3 s ends just after the cover is removed.
        game.advance(2.3);
        EXPECT_EQ(home->getChildByName("endingFade"), nullptr) << "removed after 0.5 + 1.3 + 0.4 s";
    }
    // All pictures are still collected; the saved flag alone is enough to keep the fade away.
    store().setBoolForKey("show_ending", true);
    store().flush();
    EXPECT_EQ(enterHome()->getChildByName("endingFade"), nullptr);
}
