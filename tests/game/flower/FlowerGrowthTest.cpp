// The flower's growth: the gauge shows the level's share of experience, a
// collected guest that meets the need levels the flower up behind a white
// flash, and the fifth level-up is the bloom.

#include <gtest/gtest.h>

#include "FlowerFixture.h"
#include "core/SoundEffects.h"

namespace {

// Finds the flash among the scene's direct children by its name. The result is null once the flash
// has been removed, so the tests use a null here as the sign that the flash is over.
engine::Node* flash(const FlowerScene* flower) {
    return flower->getChildByName(FLOWER_FLASH_NAME);
}

}  // namespace

// Nine of ten points fill the gauge to 90 %, and the one collected guest brings the tenth. The
// level and the experience are saved at once, while the picture and the gauge wait for the peak of
// the flash.
TEST_F(FlowerTest, ALevelUpFlashesChangesThePictureAtItsPeakAndBlocksTheTabs) {
    setNeed(1, 10);
    setInt("flower_exp", 9);
    setInt("flower_guest_count", 2);
    FlowerScene* flower = enterFlower();
    EXPECT_FLOAT_EQ(gauge(flower)->getPercentage(), 90);

    collect(flower, 0);
    EXPECT_EQ(savedInt("flower_level"), 2);
    EXPECT_EQ(savedInt("flower_exp"), 0);
    EXPECT_EQ(flower->pendingScenarioId, PENDING_FLOWER_LEVEL_UP);
    EXPECT_EQ(audioCalls(engine::AudioCall::Kind::PlayEffect, SE_FLOWER_LEVEL_UP), 1);
    ASSERT_NE(flash(flower), nullptr);
    EXPECT_EQ(flash(flower)->getLocalZOrder(), Z_FADE);
    EXPECT_EQ(flowerPicture(flower), "syera_1.png") << "the old picture until the peak";

    game.advance(0.55);
    EXPECT_EQ(flowerPicture(flower), "syera_2.png");
    EXPECT_FLOAT_EQ(gauge(flower)->getPercentage(), 0);
    // A frame runs after each tap so that a scene change would show in sceneId. The tabs are tried
    // in one go, which keeps all four taps well inside the flash.
    for (const char* tab : {"btnFlower", "btnChara", "btnShop", "btnRecord"}) {
        game.tap(tab);
        game.advance(1.0 / 60);
        EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Flower) << tab;
    }

    // Together with the 0.55 s and the four frames above, this reaches about 2.4 s after the
    // swipe, when the flash has gone and pendingScenarioId is back at 0.
    game.advance(1.8);
    EXPECT_EQ(flash(flower), nullptr);
    EXPECT_EQ(flower->pendingScenarioId, 0);
    const auto& record = engine::AudioEngine::getRecord();
    // enterFlower clears the audio record, so a stop call found here was made after the scene was
    // entered.
    EXPECT_TRUE(std::any_of(record.begin(), record.end(), [](const engine::AudioCall& call) {
        return call.kind == engine::AudioCall::Kind::StopEffect;
    })) << "the level-up effect is stopped";
    EXPECT_EQ(flower->getChildByName("dialogFlowerBloom"), nullptr);
    EXPECT_TRUE(flower->gaugeFrame->isVisible());
}

// No guest is collected here: five saved points already meet the need of level 1 when the scene is
// built, so the flash starts on entry. The home tab is the exception to the blocked tabs of the
// test above.
TEST_F(FlowerTest, TheHomeTabStillWorksDuringTheFlash) {
    setInt("flower_exp", 5);
    enterFlower();
    ASSERT_EQ(savedInt("flower_level"), 2) << "the need of level 1 was met at build";
    game.advance(0.6);
    ASSERT_TRUE(game.tap("btnHome"));
    game.advance(0.1);
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Home);
}

// Two saved points and one guest make the three that level 5 needs. With show_ending left unset,
// the bloom ends in a dialog and the scene stays.
TEST_F(FlowerTest, TheBloomBeforeTheEndingOpensTheBloomDialogAndNoGlow) {
    setInt("flower_level", 5);
    setNeed(5, 3);
    setInt("flower_exp", 2);
    setInt("flower_guest_count", 1);
    FlowerScene* flower = enterFlower();
    collect(flower, 0);
    EXPECT_EQ(savedInt("flower_level"), FLOWER_BLOOM_LEVEL);
    game.advance(0.55);
    EXPECT_EQ(flowerPicture(flower), "syera_6.png");
    game.advance(1.8);
    EXPECT_FALSE(flower->gaugeFrame->isVisible());
    EXPECT_FALSE(widget(flower, "imgGaugeText")->isVisible());
    EXPECT_NE(flower->getChildByName("dialogFlowerBloom"), nullptr);
    // Three seconds is longer than the 2 s between a glow and its scene change, so a glow started
    // by mistake would have shown itself by now.
    game.advance(3);
    EXPECT_FALSE(hasGlow(flower));
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Flower);
}

// The same step to the bloom as above, but with show_ending set beforehand, which replaces the
// dialog with the glow and the move to the story.
TEST_F(FlowerTest, TheBloomAfterTheEndingGlowsAndFadesThroughWhiteIntoTheEpilogue) {
    setBool("show_ending", true);
    setBool("show_recollection", true);
    setBool("flower_help_dialog", true);
    setInt("flower_level", 5);
    setNeed(5, 1);
    setInt("flower_guest_count", 1);
    FlowerScene* flower = enterFlower();
    collect(flower, 0);
    game.advance(2.3);
    EXPECT_EQ(flash(flower), nullptr);
    EXPECT_EQ(flower->getChildByName("dialogFlowerBloom"), nullptr);
    ASSERT_TRUE(hasGlow(flower)) << "\"flower_luminescence\" starts the glow";

    // The move comes 2 s after the glow's start, which was at most 0.1 s ago.
    game.advance(1.85);
    GameManager* manager = GameManager::getInstance();
    EXPECT_EQ(manager->sceneId, SceneId::Flower);
    // The wait goes on frame by frame from 1.85 s, for up to 12 frames or 0.2 s, and so passes the
    // 2 s mark. Stopping on the very frame of the change matters, because the checks below must
    // find the fade still running.
    for (int frame = 0; frame < 12 && manager->sceneId != SceneId::Story; ++frame) {
        game.advance(1.0 / 60);
    }
    ASSERT_EQ(manager->sceneId, SceneId::Story);
    game.advance(1.0 / 60);
    EXPECT_EQ(manager->storyReturnSceneId, SceneId::Flower);
    engine::Director* director = engine::Director::getInstance();
    EXPECT_TRUE(director->isTransitioning()) << "a fade leads into the Epilogue";
    game.advance(EPILOGUE_FADE_SECONDS + 0.05);
    EXPECT_FALSE(director->isTransitioning());
    engine::Scene* epilogue = director->getRunningScene();
    ASSERT_FALSE(epilogue->getChildren().empty());
    // The cast gives null for a layer of another type, which shows that the flower scene is no
    // longer the one running.
    EXPECT_EQ(dynamic_cast<FlowerScene*>(epilogue->getChildren().front()), nullptr);
}

// The test posts the notification once; the other request is the entry itself, with a bloomed
// flower and show_ending set. The armatures are counted because hasGlow would also be true for two
// of them.
TEST_F(FlowerTest, AGlowAskedForTwiceMovesOnOnce) {
    setBool("show_ending", true);
    setInt("flower_level", FLOWER_BLOOM_LEVEL);
    FlowerScene* flower = enterFlower();
    engine::NotificationCenter::getInstance()->postNotification("flower_luminescence");
    int glows = 0;
    for (engine::Node* child : flower->crystalImage->getChildren()) {
        glows += child->getDescriptionType() == "Armature" ? 1 : 0;
    }
    EXPECT_EQ(glows, 1);
}

TEST_F(FlowerTest, GuestsCollectedDuringTheFlashCountWhenItEnds) {
    setNeed(1, 1);
    setNeed(2, 2);
    setInt("flower_guest_count", 3);
    FlowerScene* flower = enterFlower();
    collect(flower, 0);
    ASSERT_EQ(savedInt("flower_level"), 2);
    // Both swipes last 0.1 s each and fall within the first flash. They bring the experience to 2,
    // which meets the need of level 2, yet the level has to wait until the flash ends.
    collect(flower, 1);
    collect(flower, 2);
    EXPECT_EQ(savedInt("flower_level"), 2) << "one level-up at a time";
    EXPECT_EQ(savedInt("flower_exp"), 2);
    game.advance(2.3);
    EXPECT_EQ(savedInt("flower_level"), 3) << "the need met during the flash levels up after it";
    EXPECT_EQ(flower->pendingScenarioId, PENDING_FLOWER_LEVEL_UP);
    // The second level-up has a flash of its own, so the picture of level 3 and the cleared
    // pendingScenarioId need the same wait again.
    game.advance(2.3);
    EXPECT_EQ(flowerPicture(flower), "syera_3.png");
    EXPECT_EQ(flower->pendingScenarioId, 0);
}

// A need of 0 would be met by an experience of 0 and level the flower up on entry. Counted as 1,
// it takes one guest, and the setting is logged once.
TEST_F(FlowerTest, ANeedBelowOneInTheSettingsCountsAsOne) {
    setNeed(1, 0);
    setInt("flower_guest_count", 1);
    FlowerScene* flower = enterFlower();
    EXPECT_EQ(savedInt("flower_level", 1), 1) << "no experience, no level-up";
    EXPECT_EQ(logged("flower/1/exp is 0"), 1);
    collect(flower, 0);
    EXPECT_EQ(savedInt("flower_level"), 2);
}
