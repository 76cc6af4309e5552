/*
 * Checks how figures behave on the home scene: walkers that enter the square, stay and leave,
 * their depth and size by height, the queue figures of a class line and the stage character's
 * wink. Random choices are fixed by queueing numbers in engine::Random, which the scene takes in
 * order, so a test queues them in the order of the draws, right before the call that uses them.
 * Loops and walks that would take a queued number or move a figure are stopped first. Time is
 * advanced to just before and just after an expected moment, so both sides of it are checked.
 */
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ScrollView.h"

namespace {

// The draws of one walker: side, target x (until outside the middle band),
// target y, walk time, then exit y, exit side, stay, exit walk.
struct WalkerDraws {
    // May hold several draws: one that lands in the middle band is thrown away and the next is
    // tried, so the last is the one used.
    std::vector<uint32_t> targetX;
    uint32_t targetY;
    uint32_t walk;
    // The expected values follow from the draws: x = 20 + draw % 600, y = 10 + draw % 150, time =
    // 3 + (draw % 50) / 10 s. So 350 + 600 * 7 gives x = 370, 155 gives y = 15 and 52 gives 3.2 s.
    float expectedX;
    float expectedY;
    float expectedWalk;
};

// Lines the numbers up in the order a walker draws them; one number too many or too few would
// shift the meaning of those after it.
std::vector<uint32_t> drawsFor(uint32_t side, const WalkerDraws& w, uint32_t exitY, uint32_t exitSide,
                               uint32_t stay, uint32_t exitWalk) {
    std::vector<uint32_t> draws{side};
    draws.insert(draws.end(), w.targetX.begin(), w.targetX.end());
    draws.insert(draws.end(), {w.targetY, w.walk, exitY, exitSide, stay, exitWalk});
    return draws;
}

}  // namespace

class WalkerSpotTest : public HomeTest, public ::testing::WithParamInterface<WalkerDraws> {};

// The target is reached exactly when the walk time ends, and never lies in the middle band.
TEST_P(WalkerSpotTest, WalksToTheDrawnSpotInTheDrawnTime) {
    MainScene* home = enterHome();
    const WalkerDraws& w = GetParam();
    const int serial = GameManager::getInstance()->squareGuestCounter;
    // Queued after the scene is entered, because its own five walkers draw numbers too.
    engine::Random::queue(drawsFor(0, w, 0, 0, 0, 0));
    home->addSquareAnimation();
    engine::Node* walker = home->square->getChildByTag(TAG_WALKER_BASE + serial);
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->getPosition(), engine::Vec2(740, 5)) << "an even draw enters from the right";
    // An empty queue shows that the walker takes all its draws on entry, those for its exit
    // included, and that the refused x draws were taken as well.
    EXPECT_EQ(engine::Random::queued(), 0u);

    // The two checks fall 0.05 s before and 0.05 s after the end of the walk.
    game.advance(w.expectedWalk - 0.05);
    EXPECT_NE(walker->getPosition(), engine::Vec2(w.expectedX, w.expectedY));
    game.advance(0.1);
    EXPECT_EQ(walker->getPosition(), engine::Vec2(w.expectedX, w.expectedY));
}

// The edges of the middle band are allowed: draw 250 gives x = 270 and draw 350 gives x = 370,
// while 271 and 369, just inside, are refused.
INSTANTIATE_TEST_SUITE_P(
    Spots, WalkerSpotTest,
    ::testing::Values(WalkerDraws{{0}, 0, 0, 20, 10, 3.0f},                 // the lowest spot
                      WalkerDraws{{599}, 149, 49, 619, 159, 7.9f},          // the highest spot
                      WalkerDraws{{251, 349, 250}, 20, 10, 270, 30, 4.0f},  // 271 and 369 are drawn again
                      WalkerDraws{
                          {350 + 600 * 7}, 150 + 5, 50 + 2, 370, 15, 3.2f}));  // remainders of big draws

TEST_F(HomeTest, WalkerSerialsRunOnAcrossSceneBuilds) {
    // The counter belongs to the GameManager and outlives the scene. Starting from 1, the first
    // scene's walkers get the tags 6001 to 6005 and the second scene's 6006 to 6010.
    GameManager::getInstance()->squareGuestCounter = 1;
    MainScene* home = enterHome();
    ASSERT_EQ(GameManager::getInstance()->squareGuestCounter, 6) << "five walkers enter with the scene";
    EXPECT_NE(home->square->getChildByTag(6001), nullptr);
    EXPECT_NE(home->square->getChildByTag(6005), nullptr);

    home = enterHome();
    EXPECT_EQ(GameManager::getInstance()->squareGuestCounter, 11);
    EXPECT_EQ(home->square->getChildByTag(6001), nullptr);
    EXPECT_NE(home->square->getChildByTag(6006), nullptr);
    EXPECT_NE(home->square->getChildByTag(6010), nullptr);
    game.advance(0.5);
    EXPECT_TRUE(home->isScheduled("updateZorder"));
}

// A walker stays 50 to 59 s from its entry, then walks off and is removed.
TEST_F(HomeTest, AWalkerStaysThenLeavesAndIsRemoved) {
    MainScene* home = enterHome();
    // Read before the walker is added, since adding it moves the counter on.
    const int tag = TAG_WALKER_BASE + GameManager::getInstance()->squareGuestCounter;
    // Left side (odd), spot (100, 10) in 3 s; exit at y 7 to the left (odd) after 59 s, walking 9.9 s.
    engine::Random::queue({1, 80, 0, 0, 7, 1, 9, 49});
    home->addSquareAnimation();
    ASSERT_NE(home->square->getChildByTag(tag), nullptr);
    EXPECT_EQ(home->square->getChildByTag(tag)->getPositionX(), -100);
    // Leaving starts at 59 s and ends at 59 + 9.9 = 68.9 s. The checks fall at 58.9 s, still on
    // the spot, at 68.7 s, still walking off, and at 69.0 s, removed.
    game.advance(58.9);
    EXPECT_EQ(home->square->getChildByTag(tag)->getPosition(), engine::Vec2(100, 10));
    game.advance(9.8);
    ASSERT_NE(home->square->getChildByTag(tag), nullptr);
    game.advance(0.3);
    EXPECT_EQ(home->square->getChildByTag(tag), nullptr);
}

// z = 550 - y and scale = 1 + (150 - y) / 750, with y cut to a whole number: 159.9 counts as 159
// and gives z = 391. Height 150 is the one with scale 1.
struct DepthCase {
    float y;
    int z;
    float scale;
};

class WalkerDepthTest : public HomeTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(WalkerDepthTest, LowerWalkersStandInFrontAndLookLarger) {
    MainScene* home = enterHome();
    const int tag = TAG_WALKER_BASE + GameManager::getInstance()->squareGuestCounter;
    home->addSquareAnimation();
    engine::Node* walker = home->square->getChildByTag(tag);
    ASSERT_NE(walker, nullptr);
    walker->stopAllActions();
    walker->setPosition(320, GetParam().y);
    home->updateZorder(0);
    EXPECT_EQ(walker->getLocalZOrder(), GetParam().z);
    EXPECT_FLOAT_EQ(walker->getScale(), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Heights, WalkerDepthTest,
                         ::testing::Values(DepthCase{5, 545, 145 * (1.0f / 750) + 1},
                                           DepthCase{150, 400, 1.0f},
                                           DepthCase{159, 391, -9 * (1.0f / 750) + 1},
                                           DepthCase{159.9f, 391, -9 * (1.0f / 750) + 1},
                                           DepthCase{600, -50, -450 * (1.0f / 750) + 1}));

TEST_F(HomeTest, TheDepthTimerOrdersTheSquareByHeight) {
    MainScene* home = enterHome();
    std::vector<engine::Node*> all = walkers(home);
    ASSERT_EQ(all.size(), 5u);
    for (size_t i = 0; i < all.size(); ++i) {
        // Without their walks the figures keep these heights while the timer runs: 0 to 40 in
        // steps of 10, which gives z from 550 down to 510.
        all[i]->stopAllActions();
        all[i]->setPosition(100, 10.0f * static_cast<float>(i));
    }
    game.advance(0.5);
    // The lowest walker is drawn last, in front of the others.
    std::vector<engine::Node*> drawOrder;
    for (engine::Node* child : home->square->getChildren()) {
        // The square can hold other children, so the walkers are picked by their tags, which lie
        // above the base.
        if (child->getTag() > TAG_WALKER_BASE) {
            drawOrder.push_back(child);
        }
    }
    ASSERT_EQ(drawOrder.size(), 5u);
    for (size_t i = 0; i < drawOrder.size(); ++i) {
        EXPECT_EQ(drawOrder[i], all[all.size() - 1 - i]);
    }
}

TEST_F(HomeTest, QueueFiguresArriveAfterTheirDelayOnTheirLine) {
    MainScene* home = enterHome();
    engine::Node* line = home->scrollView->getChildByName("imgClass03");
    ASSERT_NE(line, nullptr);
    const size_t before = line->getChildrenCount();
    home->stopAllActions();  // the wink loop draws too
    // Delay 0.29 s, x from the draw 0 (20), depth 29.
    engine::Random::queue({29, 0, 29});
    home->addLineChara(3);
    // 0.27 s is short of the 0.29 s delay; with 0.04 s more, 0.31 s is past it.
    game.advance(0.27);
    EXPECT_EQ(line->getChildrenCount(), before);
    game.advance(0.04);
    ASSERT_EQ(line->getChildrenCount(), before + 1);
    engine::Node* figure = line->getChildren().front();
    // The line can hold children of other kinds, so the figure is found by its type.
    for (engine::Node* child : line->getChildren()) {
        if (dynamic_cast<engine::Armature*>(child) != nullptr) {
            figure = child;
        }
    }
    EXPECT_EQ(figure->getPosition(), engine::Vec2(20, 34));
    EXPECT_EQ(figure->getLocalZOrder(), 116);
    EXPECT_EQ(dynamic_cast<engine::Armature*>(figure)->getAnimation()->getCurrentMovementID(), "1");
}

TEST_F(HomeTest, TheRightStageCharacterWinksAgainAfterTheDrawnPause) {
    MainScene* home = enterHome();
    auto* chara = dynamic_cast<engine::Armature*>(home->stageChara01);
    ASSERT_NE(chara, nullptr);
    home->stopAllActions();
    // Replaces the movement now playing, so that "wink" seen next comes from the call below.
    chara->getAnimation()->play("stand");
    // Pause (29 + 19) / 10 = 4.8 s.
    engine::Random::queue({29, 19});
    home->winkAnimation();
    EXPECT_EQ(chara->getAnimation()->getCurrentMovementID(), "wink");
    chara->getAnimation()->play("stand");
    // The next wink draws its own pause, so it needs two numbers ready as well.
    engine::Random::queue({0, 0});
    // 4.75 s is short of the 4.8 s pause; 4.85 s is past it.
    game.advance(4.75);
    EXPECT_EQ(chara->getAnimation()->getCurrentMovementID(), "stand");
    game.advance(0.1);
    EXPECT_EQ(chara->getAnimation()->getCurrentMovementID(), "wink");
}
