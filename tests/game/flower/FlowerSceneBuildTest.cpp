// The flower scene as built: the layout, the flower picture of the level, the
// gauge and its fill, the waiting guests, and the bloomed flower without gauge.

#include <gtest/gtest.h>

#include "FlowerFixture.h"
#include "engine/scene/Director.h"

// One point of the four that level 3 needs gives the 25 % checked below. The three waiting guests
// carry their slot numbers 0 to 2 as tags, so an empty slot 3 shows that no extra guest was
// placed.
TEST_F(FlowerTest, TheSceneShowsTheLevelsPictureTheGaugeAndTheWaitingGuests) {
    setInt("flower_level", 3);
    setInt("flower_exp", 1);
    setNeed(3, 4);
    setInt("flower_guest_count", 3);
    FlowerScene* flower = enterFlower();

    ASSERT_NE(flower->flowerLayout, nullptr);
    EXPECT_EQ(flower->getChildByTag(TAG_FLOWER_LAYOUT), flower->flowerLayout);
    EXPECT_EQ(flower->flowerLayout->getLocalZOrder(), Z_CONTENT);
    // An anchor at the top left and a y equal to the window height hang the layout from the top
    // edge, whatever the height of the window.
    EXPECT_EQ(flower->flowerLayout->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(flower->flowerLayout->getPositionY(), engine::Director::getInstance()->getWinSize().height);
    ASSERT_NE(flower->crystalImage, nullptr);
    EXPECT_EQ(flowerPicture(flower), "syera_3.png");
    EXPECT_NE(flower->getChildByTag(TAG_FOOTER), nullptr) << "the tab bar";

    engine::ProgressTimer* bar = gauge(flower);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), flower->gaugeFrame);
    EXPECT_EQ(bar->getSprite()->getSpriteFrameName(), "lifegauge.png");
    EXPECT_FALSE(bar->getSprite()->isPlaceholder());
    EXPECT_EQ(bar->getType(), engine::ProgressTimerType::BAR);
    // A change rate of (1, 0) lets the bar grow in width alone, and a midpoint at x 0 makes it
    // fill from the left edge to the right.
    EXPECT_EQ(bar->getBarChangeRate(), engine::Vec2(1, 0));
    EXPECT_EQ(bar->getMidpoint(), engine::Vec2(0, 0));
    const engine::Size frame = flower->gaugeFrame->getContentSize();
    EXPECT_EQ(bar->getPosition(), engine::Vec2(frame.width / 2, frame.height / 2));
    EXPECT_FLOAT_EQ(bar->getPercentage(), 25);
    EXPECT_TRUE(widget(flower, "imgGaugeText")->isVisible());

    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_NE(flower->flowerLayout->getChildByTag(slot), nullptr) << slot;
    }
    EXPECT_EQ(flower->flowerLayout->getChildByTag(3), nullptr);
    EXPECT_EQ(scenariosStarted(ScenarioId::FlowerTutorial), 0) << "the tutorial is over";
}

// Without a gauge flowerGauge is null, so code that updates the fill must allow for that once the
// flower has bloomed. The three seconds outlast the 2 s after which a glow would change the scene.
TEST_F(FlowerTest, ABloomedFlowerWhoseEndingIsNotSeenShowsNoGaugeAndNoGlow) {
    setInt("flower_level", FLOWER_BLOOM_LEVEL);
    FlowerScene* flower = enterFlower();
    EXPECT_EQ(flowerPicture(flower), "syera_6.png");
    EXPECT_EQ(flower->flowerGauge, nullptr);
    EXPECT_FALSE(flower->gaugeFrame->isVisible());
    EXPECT_FALSE(widget(flower, "imgGaugeText")->isVisible());
    game.advance(3);
    EXPECT_FALSE(hasGlow(flower));
    EXPECT_EQ(GameManager::getInstance()->sceneId, SceneId::Flower);
}

// The count rises from 2 to 5 while the scene stands. The saved number alone places nobody; the
// notification makes the scene fill slots 2 to 4 beside the guests already there.
TEST_F(FlowerTest, GuestsAddedWhileAwayComeOnInitGuest) {
    setInt("flower_guest_count", 2);
    FlowerScene* flower = enterFlower();
    setInt("flower_guest_count", 5);
    engine::NotificationCenter::getInstance()->postNotification("init_guest");
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_NE(flower->flowerLayout->getChildByTag(slot), nullptr) << slot;
    }
}

// Covers the two ways a message can be cut short: the glow starting over it, and the player
// leaving the scene. In both cases the listener has to go, since it belongs to a scene that is
// moving on.
TEST_F(FlowerTest, TheGlowAndTheSceneEndRemoveTheTapToCloseListener) {
    FlowerScene* flower = enterFlower();
    flower->createModalDialog("message", 30);
    game.advance(0.4);
    ASSERT_TRUE(flower->touchListener) << "the message listens for its closing tap";
    flower->flowerLuminescence(nullptr);
    EXPECT_FALSE(flower->touchListener);

    flower = enterFlower();
    flower->createModalDialog("message", 30);
    game.advance(0.4);
    ASSERT_TRUE(flower->touchListener);
    // From here on the flower pointer must not be used, because its scene is being replaced. The
    // touch at the end has no expectation of its own: the test passes by getting through it
    // without calling into the old scene.
    ASSERT_TRUE(game.tap("btnHome"));
    game.advance(0.2);
    ASSERT_EQ(GameManager::getInstance()->sceneId, SceneId::Home);
    // A touch after the flower scene has gone reaches no listener of it.
    game.touch(320, 568);
    game.advance(0.1);
}
